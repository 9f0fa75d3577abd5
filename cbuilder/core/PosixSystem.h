// The operating system of the native build: Windows-form names are mapped
// onto the Linux file system the way Wine's drive Z: maps them ("Z:\tmp\a"
// is /tmp/a; any drive letter is taken as Z:; trailing full stops and blanks
// of names are dropped as Windows drops them), profile files are read and
// written by ProfileFile, and the library's resources are files of a folder.
// There is no registry: the system debugger is whatever value was set.
#pragma once

#include "OperatingSystem.h"

namespace cbuilder {

class PosixSystem : public OperatingSystem {
public:
    // resourceFolder holds <name>.txt for each custom resource and
    // string<id>.txt for each string resource.
    explicit PosixSystem(std::string resourceFolder);

    // The Linux path of a Windows-form name.
    static std::string NativePath(const std::string& name);
    // The Windows form of a Linux path (on drive Z:).
    static std::string WindowsPath(const std::string& path);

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
    std::vector<FolderEntry> ListFolder(const std::string& folder) override;
    std::string CurrentFolder() override;
    bool SetCurrentFolder(const std::string& folder) override;

    std::string ProfileString(const std::string& file, const std::string& section, const std::string& key,
                                 const std::string& defaultValue, std::uint32_t bufferSize) override;
    std::int32_t ProfileInt(const std::string& file, const std::string& section, const std::string& key,
                               std::int32_t defaultValue) override;
    bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& value) override;

    std::optional<std::string> GetEnvironment(const std::string& name, std::size_t maxLength) override;
    bool SetEnvironment(const std::string& name, const std::string& value) override;

    std::optional<std::string> ReadSystemDebuggerValue(std::uint32_t bufferSize) override;
    void SetSystemDebuggerValue(std::optional<std::string> value) { systemDebugger_ = std::move(value); }

    std::optional<std::string> LoadCustomResource(const std::string& name, const std::string& type) override;
    std::optional<std::string> LoadStringResource(std::uint32_t id) override;

private:
    std::string resourceFolder_;
    std::optional<std::string> systemDebugger_;
};

} // namespace cbuilder
