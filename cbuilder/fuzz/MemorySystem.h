// An operating system whose files live in memory, for the fuzzers: every
// input is handed over without touching the disk. Profile files are read and
// written by ProfileFile, as in the native build; the last file used stays
// parsed while its text is unchanged, and a write changes that parsed file
// (its values keep trailing blanks until the file is parsed again). The text
// of a written profile is made only when the file itself is next used, not
// at every write.
#pragma once

#include "OperatingSystem.h"
#include "ProfileFile.h"

#include <map>

namespace cbuilder::fuzzing {

class MemorySystem : public OperatingSystem {
public:
    std::map<std::string, std::string> files;

    std::optional<std::string> ReadFile(const std::string& name) override
    {
        WriteBackProfile();
        auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool WriteFile(const std::string& name, std::string_view bytes) override
    {
        WriteBackProfile();
        files[name] = std::string(bytes);
        return true;
    }
    bool MoveFileReplacing(const std::string& from, const std::string& to) override
    {
        WriteBackProfile();
        auto found = files.find(from);
        if (found == files.end())
            return false;
        files[to] = std::move(found->second);
        files.erase(from);
        return true;
    }
    bool RemoveFile(const std::string& name) override
    {
        WriteBackProfile();
        return files.erase(name) != 0;
    }
    bool TouchFile(const std::string& name) override
    {
        WriteBackProfile();
        return files.count(name) != 0;
    }
    std::optional<std::uint64_t> FileLength(const std::string& name) override
    {
        WriteBackProfile();
        auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional<std::uint64_t>(found->second.size());
    }
    // Every file is as old as the others.
    std::optional<std::int64_t> LastWriteTime(const std::string& name) override
    {
        WriteBackProfile();
        return files.count(name) ? std::optional<std::int64_t>(0) : std::nullopt;
    }
    bool SetFileTimes(const std::string& name, std::int64_t) override { return TouchFile(name); }
    bool FolderExists(const std::string&) override { return true; }
    bool CreateFolder(const std::string&) override { return true; }
    std::vector<FolderEntry> ListFolder(const std::string&) override { return {}; }
    std::string CurrentFolder() override { return "C:\\"; }
    bool SetCurrentFolder(const std::string&) override { return true; }

    std::string ProfileString(const std::string& file, const std::string& section, const std::string& key,
                                 const std::string& defaultValue, std::uint32_t bufferSize) override
    {
        return Parsed(file).GetString(section, key, defaultValue, bufferSize);
    }
    std::int32_t ProfileInt(const std::string& file, const std::string& section, const std::string& key,
                               std::int32_t defaultValue) override
    {
        return Parsed(file).GetInt(section, key, defaultValue);
    }
    bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& value) override
    {
        if (Parsed(file).Write(section, key, value))
            profileWritten_ = true;
        return true;
    }

    std::optional<std::string> GetEnvironment(const std::string&, std::size_t) override { return std::nullopt; }
    bool SetEnvironment(const std::string&, const std::string&) override { return true; }
    std::optional<std::string> ReadSystemDebuggerValue(std::uint32_t) override { return std::nullopt; }
    std::optional<std::string> LoadCustomResource(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> LoadStringResource(std::uint32_t) override { return std::nullopt; }

private:
    ProfileFile& Parsed(const std::string& file)
    {
        if (profileWritten_ && parsedName_ == file)
            return *parsed_;
        std::optional<std::string> content = ReadFile(file);
        if (!parsed_ || parsedName_ != file || parsedContent_ != content) {
            parsed_.emplace(content);
            parsedName_ = file;
            parsedContent_ = std::move(content);
        }
        return *parsed_;
    }

    // The written profile's text, into its file.
    void WriteBackProfile()
    {
        if (!profileWritten_)
            return;
        profileWritten_ = false;
        parsedContent_ = parsed_->Serialize();
        files[parsedName_] = *parsedContent_;
    }

    std::optional<ProfileFile> parsed_;
    bool profileWritten_ = false;
    std::string parsedName_;
    std::optional<std::string> parsedContent_;
};

} // namespace cbuilder::fuzzing
