// The operating system of the Windows build: the Win32 functions on ANSI
// names, the real profile functions, the process environment, the registry,
// and the resources of the module that holds this code (the builder library).
#pragma once

#include "OperatingSystem.h"

namespace cbuilder::win {

// Carries out the operating system interface directly on Win32, adding no data members of its own.
// What its calls share is therefore state of the process or the machine: the current folder, which
// decides where relative names lead, the environment, and the files themselves. Failures mostly
// come back as false or as an optional without a value, so callers have to look at the results.
class WindowsSystem : public OperatingSystem {
public:
    std::optional<std::string> ReadFile(const std::string& name) override;
    bool WriteFile(const std::string& name, std::string_view bytes) override;
    bool MoveFileReplacing(const std::string& from, const std::string& to) override;
    bool RemoveFile(const std::string& name) override;
    bool TouchFile(const std::string& name) override;
    std::optional<std::uint64_t> FileLength(const std::string& name) override;
    std::optional<std::int64_t> LastWriteTime(const std::string& name) override;
    bool SetFileTimes(const std::string& name, std::int64_t time) override;
    bool FolderExists(const std::string& name) override;
    bool CreateFolder(const std::string& name) override;
    // The folder is joined to the names as it stands and must end in its separator.
    std::vector<FolderEntry> ListFolder(const std::string& folder) override;
    std::string CurrentFolder() override;
    bool SetCurrentFolder(const std::string& folder) override;

    // The result holds at most bufferSize - 1 characters; longer values are cut.
    std::string ProfileString(const std::string& file, const std::string& section, const std::string& key,
                                 const std::string& defaultValue, std::uint32_t bufferSize) override;
    std::int32_t ProfileInt(const std::string& file, const std::string& section, const std::string& key,
                               std::int32_t defaultValue) override;
    bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& value) override;

    std::optional<std::string> GetEnvironment(const std::string& name, std::size_t maxLength) override;
    bool SetEnvironment(const std::string& name, const std::string& value) override;

    // Gives a value only when it fits bufferSize as stored, with its ending zero if it has one.
    std::optional<std::string> ReadSystemDebuggerValue(std::uint32_t bufferSize) override;

    std::optional<std::string> LoadCustomResource(const std::string& name, const std::string& type) override;
    std::optional<std::string> LoadStringResource(std::uint32_t id) override;
};

} // namespace cbuilder::win
