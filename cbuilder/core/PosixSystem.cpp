// The operating system of the native build.
#include "PosixSystem.h"

#include "ProfileFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace cbuilder {

namespace {

// Takes a Linux path as it stands; names in Windows form must go through NativePath first. Folders
// and devices give nullopt, as does a missing file.
std::optional<std::string> ReadNativeFile(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    // For an empty file this sets the fail state of content, not of in, so the result is an empty
    // string and stays distinct from nullopt.
    content << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return content.str();
}

} // namespace

// The folder is a Linux path: the resource loaders hand it to ReadNativeFile without NativePath.
PosixSystem::PosixSystem(std::string resourceFolder) : resourceFolder_(std::move(resourceFolder)) {}

std::string PosixSystem::NativePath(const std::string& name)
{
    // As on Windows, every part of a path loses its trailing full stops and
    // blanks ("GNUMakefile." is the file GNUMakefile); "." and ".." stay.
    const std::string windowsPath = name.size() >= 2 && name[1] == ':' ? name.substr(2) : name;
    std::string path;
    std::size_t start = 0;
    // The bound is <= so that a name ending in a separator gets one more, empty part and keeps its
    // final slash: "C:\a\" becomes "/a/". A drive without a separator after it, as in "Z:a", gives
    // the relative path "a".
    while (start <= windowsPath.size()) {
        std::size_t end = windowsPath.find_first_of("\\/", start);
        std::string part = windowsPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A part made only of full stops and blanks, other than "." and "..", shrinks to nothing
        // and leaves two slashes in a row, which Linux reads as one.
        if (part != "." && part != "..")
            while (!part.empty() && (part.back() == '.' || part.back() == ' '))
                part.pop_back();
        path += part;
        if (end == std::string::npos)
            break;
        path += '/';
        start = end + 1;
    }
    return path;
}

// NativePath undoes this mapping, except for parts that contain a backslash or end in a full stop
// or blank.
std::string PosixSystem::WindowsPath(const std::string& path)
{
    std::string name = "Z:" + path;
    for (char& c : name)
        if (c == '/')
            c = '\\';
    return name;
}

std::optional<std::string> PosixSystem::ReadFile(const std::string& name)
{
    return ReadNativeFile(NativePath(name));
}

bool PosixSystem::WriteFile(const std::string& name, std::string_view bytes)
{
    // Opening already empties an existing file, so a write that fails later does not leave the old
    // content behind.
    std::ofstream out(NativePath(name), std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer; only after it does the stream's state tell whether the last
    // bytes were written.
    out.close();
    return static_cast<bool>(out);
}

bool PosixSystem::MoveFileReplacing(const std::string& from, const std::string& to)
{
    // rename replaces an existing target in one step, but fails when the two paths lie on
    // different file systems.
    return std::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

bool PosixSystem::RemoveFile(const std::string& name)
{
    return unlink(NativePath(name).c_str()) == 0;
}

bool PosixSystem::TouchFile(const std::string& name)
{
    // The system keeps no creation time; access and write time become now.
    const std::string path = NativePath(name);
    // The null times argument means "now". The access check makes the call fail for a file that
    // can't be both read and written, even where its owner could still change the times.
    return access(path.c_str(), R_OK | W_OK) == 0 && utimensat(AT_FDCWD, path.c_str(), nullptr, 0) == 0;
}

std::optional<std::uint64_t> PosixSystem::FileLength(const std::string& name)
{
    struct stat info {};
    if (stat(NativePath(name).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

namespace {

// From 1 January 1601 to 1 January 1970, in 100 ns units.
constexpr std::int64_t kUnixEpochFileTime = 116444736000000000;

} // namespace

std::optional<std::int64_t> PosixSystem::LastWriteTime(const std::string& name)
{
    struct stat info {};
    if (stat(NativePath(name).c_str(), &info) != 0)
        return std::nullopt;
    // Seconds become 100 ns units and nanoseconds are cut to them: one second after the start of
    // 1970 gives 116444736010000000. Folders have a time as well, since only stat has to succeed.
    return kUnixEpochFileTime + static_cast<std::int64_t>(info.st_mtim.tv_sec) * 10000000 +
           info.st_mtim.tv_nsec / 100;
}

bool PosixSystem::SetFileTimes(const std::string& name, std::int64_t time)
{
    // The system keeps no creation time; access and write time are set.
    const std::string path = NativePath(name);
    const std::int64_t sinceUnixEpoch = time - kUnixEpochFileTime;
    std::int64_t seconds = sinceUnixEpoch / 10000000;
    std::int64_t remainder = sinceUnixEpoch % 10000000;
    // Division rounds toward zero, so times before 1970 can leave a negative remainder, while the
    // nanoseconds must lie within 0 to 999999999. One unit before 1970 gives 0 and -1, which
    // becomes -1 second and 9999999 units, that is 999999900 ns.
    if (remainder < 0) {
        remainder += 10000000;
        --seconds;
    }
    const timespec stamp{static_cast<time_t>(seconds), static_cast<long>(remainder * 100)};
    const timespec times[2] = {stamp, stamp};
    return access(path.c_str(), R_OK | W_OK) == 0 && utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

bool PosixSystem::FolderExists(const std::string& name)
{
    struct stat info {};
    return stat(NativePath(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool PosixSystem::CreateFolder(const std::string& name)
{
    // Makes one level only: the parent must exist, and a folder that is already there gives false.
    // The process's umask narrows the 0777 mode.
    return mkdir(NativePath(name).c_str(), 0777) == 0;
}

std::vector<OperatingSystem::FolderEntry> PosixSystem::ListFolder(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    const std::string path = NativePath(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(path.c_str()), closedir);
    // A folder that can't be opened gives the same empty list as one without entries.
    if (!directory)
        return entries;
    while (dirent* entry = readdir(directory.get())) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info {};
        // stat follows symbolic links, so a link to a folder counts as a folder; a link whose
        // target is gone is still listed, as a non-folder.
        bool isFolder = stat((path + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        entries.push_back({name, isFolder});
    }
    return entries;
}

std::string PosixSystem::CurrentFolder()
{
    // With a null buffer getcwd allocates the result itself by malloc, hence std::free as the
    // deleter.
    std::unique_ptr<char, void (*)(void*)> folder(getcwd(nullptr, 0), std::free);
    return folder ? WindowsPath(folder.get()) : std::string();
}

bool PosixSystem::SetCurrentFolder(const std::string& folder)
{
    // The current folder belongs to the whole process, so relative names in the other methods
    // resolve against the new one from here on.
    return chdir(NativePath(folder).c_str()) == 0;
}

std::string PosixSystem::ProfileString(const std::string& file, const std::string& section,
                                          const std::string& key, const std::string& defaultValue,
                                          std::uint32_t bufferSize)
{
    // The file is read and parsed anew on each call, through this object's ReadFile, so the name
    // is mapped there.
    return ProfileFileString(*this, file, section, key, defaultValue, bufferSize);
}

std::int32_t PosixSystem::ProfileInt(const std::string& file, const std::string& section, const std::string& key,
                                        std::int32_t defaultValue)
{
    return ProfileFileInt(*this, file, section, key, defaultValue);
}

bool PosixSystem::WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                                     const std::string& value)
{
    return WriteProfileFileValue(*this, file, section, key, value);
}

std::optional<std::string> PosixSystem::GetEnvironment(const std::string& name, std::size_t maxLength)
{
    const char* value = std::getenv(name.c_str());
    // An unset variable gives nullopt, one set to nothing an empty string.
    if (!value)
        return std::nullopt;
    return std::string(value).substr(0, maxLength);
}

bool PosixSystem::SetEnvironment(const std::string& name, const std::string& value)
{
    return setenv(name.c_str(), value.c_str(), 1) == 0;
}

std::optional<std::string> PosixSystem::ReadSystemDebuggerValue(std::uint32_t bufferSize)
{
    if (!systemDebugger_)
        return std::nullopt;
    // One place of the buffer is kept for the closing null: a bufferSize of 10 gives at most 9
    // characters.
    return systemDebugger_->substr(0, bufferSize - 1);
}

std::optional<std::string> PosixSystem::LoadCustomResource(const std::string& name, const std::string&)
{
    // The resource type plays no part in the file name, so resources of different types share one
    // set of names.
    return ReadNativeFile(resourceFolder_ + "/" + name + ".txt");
}

std::optional<std::string> PosixSystem::LoadStringResource(std::uint32_t id)
{
    return ReadNativeFile(resourceFolder_ + "/string" + std::to_string(id) + ".txt");
}

} // namespace cbuilder
