// Reading class registrations out of the real registry.
#include "RegistryClassKey.h"

namespace velkast::documents {

// Opens, enumerates and reads registry keys through the ANSI calls, turning a failed call into
// null or an empty optional.
std::unique_ptr<ClassKey> RegistryClassKey::Open(HKEY parent, const std::string& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<RegistryClassKey>(key);
}

std::optional<std::string> RegistryClassKey::SubKeyName(unsigned long index) const
{
    char name[kClassNameBuffer];
    DWORD length = sizeof name;
    // On entry length is the buffer's size, on return the character count without the terminator,
    // so the string takes exactly that many.
    if (RegEnumKeyExA(key_, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(name, length);
}

std::optional<std::string> RegistryClassKey::DefaultValueBytes(std::size_t limit) const
{
    std::string bytes(limit, '\0');
    DWORD size = static_cast<DWORD>(limit);
    if (RegQueryValueExA(key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(bytes.data()), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // Cuts the buffer to the stored bytes, which may include a terminating zero.
    bytes.resize(size);
    return bytes;
}

}
