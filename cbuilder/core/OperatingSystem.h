// What the builder asks of the operating system: files, profile (INI) files,
// environment variables, the registry value of the system debugger, and the
// library's own resources. File names are ANSI texts in the Windows form
// ("C:\work\demo.vkp"); the Windows build passes them to the system as they
// stand, the native build maps them onto its own file system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder {

class OperatingSystem {
public:
    virtual ~OperatingSystem() = default;

    // The whole content of a file; nothing when it cannot be opened or read.
    virtual std::optional<std::string> ReadFile(const std::string& name) = 0;
    // Creates or truncates the file and writes the bytes; false on failure.
    virtual bool WriteFile(const std::string& name, std::string_view bytes) = 0;
    // Puts the file `from` in the place of `to`, replacing it; false on failure.
    virtual bool MoveFileReplacing(const std::string& from, const std::string& to) = 0;
    virtual bool RemoveFile(const std::string& name) = 0;
    // Sets an existing file's creation, access and write times to now; false
    // when it cannot be opened for writing.
    virtual bool TouchFile(const std::string& name) = 0;
    // The length of an existing ordinary file; nothing for a missing file or
    // a folder.
    virtual std::optional<std::uint64_t> FileLength(const std::string& name) = 0;
    // File times are counted as the system's FILETIME: units of 100 ns since
    // 1 January 1601 (UTC).
    // The last-write time of an existing file; nothing when there is none.
    virtual std::optional<std::int64_t> LastWriteTime(const std::string& name) = 0;
    // Sets an existing file's creation, access and write times all to time,
    // the file opened for reading and writing only if it exists; false when
    // it cannot be opened.
    virtual bool SetFileTimes(const std::string& name, std::int64_t time) = 0;
    virtual bool FolderExists(const std::string& name) = 0;
    virtual bool CreateFolder(const std::string& name) = 0;
    // The names of the entries of a folder ("folder\"), without "." and "..",
    // in the order the system delivers them, each with whether it is a folder.
    struct FolderEntry {
        std::string name;
        bool isFolder = false;
    };
    virtual std::vector<FolderEntry> ListFolder(const std::string& folder) = 0;
    virtual std::string CurrentFolder() = 0;
    virtual bool SetCurrentFolder(const std::string& folder) = 0;

    // The profile functions (GetPrivateProfileString, GetPrivateProfileInt,
    // WritePrivateProfileString) on the named file.
    virtual std::string ProfileString(const std::string& file, const std::string& section,
                                         const std::string& key, const std::string& defaultValue,
                                         std::uint32_t bufferSize) = 0;
    virtual std::int32_t ProfileInt(const std::string& file, const std::string& section,
                                       const std::string& key, std::int32_t defaultValue) = 0;
    virtual bool WriteProfileValue(const std::string& file, const std::string& section,
                                    const std::string& key, const std::string& value) = 0;

    // An environment variable of this process, cut to maxLength characters;
    // nothing when it is not set.
    virtual std::optional<std::string> GetEnvironment(const std::string& name, std::size_t maxLength) = 0;
    virtual bool SetEnvironment(const std::string& name, const std::string& value) = 0;

    // HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug,
    // value "Debugger", read into a buffer of bufferSize characters; nothing
    // when the key or the value cannot be read.
    virtual std::optional<std::string> ReadSystemDebuggerValue(std::uint32_t bufferSize) = 0;

    // A custom resource of the library (by name and type) and a string
    // resource (by number); nothing when there is none.
    virtual std::optional<std::string> LoadCustomResource(const std::string& name, const std::string& type) = 0;
    virtual std::optional<std::string> LoadStringResource(std::uint32_t id) = 0;
};

} // namespace cbuilder
