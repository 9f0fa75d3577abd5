// A registry key opened for reading, as the catalogue walk reads keys: the
// ANSI texts of the registry, a name buffer of 1024 characters and default
// values of at most 1023 bytes.
#pragma once

#include "ActiveXCatalogue.h"

#include <windows.h>

namespace velkast::documents {

class RegistryClassKey final : public ClassKey {
public:
    // The subkey of parent opened with read access, or null.
    static std::unique_ptr<ClassKey> Open(HKEY parent, const std::string& name);
    explicit RegistryClassKey(HKEY key) : key_(key) {}
    ~RegistryClassKey() override { RegCloseKey(key_); }
    RegistryClassKey(const RegistryClassKey&) = delete;
    RegistryClassKey& operator=(const RegistryClassKey&) = delete;

    std::unique_ptr<ClassKey> OpenSubKey(const std::string& name) const override { return Open(key_, name); }
    std::optional<std::string> SubKeyName(unsigned long index) const override;
    std::optional<std::string> DefaultValueBytes(std::size_t limit) const override;

private:
    HKEY key_;
};

}
