// The file system as the core uses it.
#include "FileAccess.h"

#include "PathRules.h"
#include "TextRules.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace codescan {

namespace fs = std::filesystem;

namespace {

// Reads, replaces, backs up and looks up files by name, passing names through NativePath on their
// way to the system. Failures come back as false or an empty text, or are dropped where the
// function returns nothing. FilePtr closes a stream on every early return. ReplaceFileContent
// relies on WriteAll to report a complete write before it renames anything.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr OpenFile(const std::string& name, const char* mode)
{
    return FilePtr(std::fopen(NativePath(name).c_str(), mode));
}

bool WriteAll(const std::string& name, const std::string& content)
{
    FilePtr file = OpenFile(name, "wb");
    if (!file)
        return false;
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file.get()) != content.size())
        return false;
    // fclose writes out what is still buffered, so its result can be the first sign of a full
    // disk. release() keeps FilePtr from closing the stream a second time.
    return std::fclose(file.release()) == 0;
}

} // namespace

std::string NativePath(const std::string& name)
{
#ifdef _WIN32
    return name;
#else
    std::string path = name;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
#endif
}

bool ReadWholeFile(const std::string& name, std::string& content)
{
    content.clear();
    std::error_code error;
    // Some systems let fopen open a folder for reading, so folders are turned away first.
    if (!fs::is_regular_file(NativePath(name), error))
        return false;
    FilePtr file = OpenFile(name, "rb");
    if (!file)
        return false;
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, count);
    // fread returns 0 at the end and on an error alike, and ferror tells them apart. After an
    // error, content keeps the part already read.
    return std::ferror(file.get()) == 0;
}

bool ReplaceFileContent(const std::string& name, const std::string& content)
{
    // Staying in the target's folder lets the rename work within one volume.
    const std::string temporary = name + ".tmp";
    std::error_code error;
    if (!WriteAll(temporary, content)) {
        fs::remove(NativePath(temporary), error);
        return false;
    }
    fs::rename(NativePath(temporary), NativePath(name), error);
    if (error) {
        fs::remove(NativePath(temporary), error);
        return false;
    }
    return true;
}

bool FileExists(const std::string& name)
{
    std::error_code error;
    return fs::is_regular_file(NativePath(name), error);
}

void CopyToBackup(const std::string& name, const std::string& backupName)
{
    std::error_code error;
    fs::remove(NativePath(backupName), error);
    fs::copy_file(NativePath(name), NativePath(backupName), fs::copy_options::overwrite_existing, error);
}

std::string DirectoryEntryName(const std::string& name)
{
    const fs::path path(NativePath(name));
    const std::string wanted = FileNamePart(name);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    // File names compare without regard to case, as on Windows, also where the
    // file system itself tells letter cases apart.
    std::string caseBlindMatch;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string entry = it->path().filename().string();
        if (entry == wanted)
            return entry;
        // The walk goes on after a case-blind match because an exact one may follow: for "a.cpp",
        // an entry "A.CPP" is only remembered and a later "a.cpp" wins.
        if (caseBlindMatch.empty() && EqualsNoCase(entry, wanted))
            caseBlindMatch = entry;
    }
    // A folder may refuse to be listed and still let a known name be reached, so the file is asked
    // for directly.
    if (caseBlindMatch.empty() && fs::is_regular_file(path, error))
        return wanted;
    return caseBlindMatch;
}

std::string CurrentDirectory()
{
    std::error_code error;
    std::string folder = fs::current_path(error).string();
    // A root folder already ends in a separator and must not get a second one.
    if (!folder.empty() && !IsPathSeparator(folder.back()))
        folder += static_cast<char>(fs::path::preferred_separator);
    return folder;
}

void ChangeDirectory(const std::string& folder)
{
    std::error_code error;
    fs::current_path(NativePath(folder), error);
}

} // namespace codescan
