// File facts from FindFirstFile, the path functions and the shell.
#include "CFileInfo.h"

#include "DialogText.h"
#include "FileFacts.h"
#include "TextCase.h"

#include "Bstr.h"

#include <shellapi.h>

namespace velkast::documents {

namespace {

using com::AnsiFromWide;
using com::WideFromAnsi;

// A path function's answer, with the buffer grown to a longer answer than
// it first held (a path beyond 260 characters).
template <class PathFunction>
std::wstring PathAnswer(PathFunction function, const std::wstring& path)
{
    std::wstring buffer(MAX_PATH, L'\0');
    DWORD length = function(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    // Both path functions answer the length without the NUL when the text fits, and the needed
    // size including the NUL when it does not. A path of 300 characters first answers 301, the
    // buffer grows to 302, and the second call answers 300.
    if (length >= buffer.size()) {
        buffer.assign(length + 1, L'\0');
        length = function(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        // The answer can grow between the two calls, for instance when the current folder changes,
        // so a second misfit gives up with an empty text.
        if (length >= buffer.size())
            return {};
    }
    // A failed call answers 0, so the result is empty; both callers test for that.
    buffer.resize(length);
    return buffer;
}

// This wrapper and ShortPathCall bring two system functions with different argument orders into
// the one shape that PathAnswer calls.
DWORD FullPathCall(const wchar_t* name, wchar_t* buffer, DWORD size)
{
    return GetFullPathNameW(name, size, buffer, nullptr);
}

DWORD ShortPathCall(const wchar_t* name, wchar_t* buffer, DWORD size)
{
    return GetShortPathNameW(name, buffer, size);
}

// A time of the find data as a local time to whole seconds.
DATE LocalDate(const FILETIME& time)
{
    FILETIME local{};
    SYSTEMTIME parts{};
    DATE date = 0;
    // If either conversion fails, the date stays 0, which as a DATE is 30 December 1899.
    if (FileTimeToLocalFileTime(&time, &local) && FileTimeToSystemTime(&local, &parts)) {
        parts.wMilliseconds = 0;
        SystemTimeToVariantTime(&parts, &date);
    }
    return date;
}

// A fixed text buffer of the system read up to its first NUL.
std::wstring BufferText(const wchar_t* buffer, size_t size)
{
    return WideFromAnsi(shell::TextBeforeNul(AnsiFromWide(std::wstring_view(buffer, size))));
}

// Handed to ProperCasedFolder as its view of the disk: it answers an entry's name as stored there
// and whether it is a folder, or none when nothing is found.
std::optional<FoundEntry> LookUp(const std::string& path)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(WideFromAnsi(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(search);
    return FoundEntry{AnsiFromWide(found.cFileName), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}

std::wstring LocaleText(LCTYPE type, const wchar_t* fallback)
{
    wchar_t text[16] = {};
    // The buffer takes 15 characters and the NUL; a longer answer makes the call fail with 0, and
    // the fallback is used. The text is copied into the returned string before the buffer goes.
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 16) > 0 ? text : fallback;
}

}

CFileInfo::~CFileInfo()
{
    if (icon_)
        DestroyIcon(icon_);
}

void CFileInfo::SetFullPathName(const std::wstring& value)
{
    const std::wstring full = PathAnswer(FullPathCall, value);
    if (full.empty())
        return;
    // Must be stored before Refresh, which reads the path from this member.
    fullPathName_ = full;
    Refresh();
}

void CFileInfo::Refresh()
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(fullPathName_.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        fileExists_ = false;
        return;
    }
    FindClose(search);
    fileExists_ = pathExists_ = true;
    fileSize_ = found.nFileSizeLow;
    fileSizeHigh_ = found.nFileSizeHigh;
    attributes_ = found.dwFileAttributes;
    creationTime_ = LocalDate(found.ftCreationTime);
    lastAccessTime_ = LocalDate(found.ftLastAccessTime);
    modifyTime_ = LocalDate(found.ftLastWriteTime);
    fileName_ = BufferText(found.cFileName, MAX_PATH);

    const size_t slash = fullPathName_.rfind(L'\\');
    // The folder keeps its last backslash: in "C:\Src\a.txt" it is found at 6, and the first 7
    // characters give "C:\Src\".
    const std::string folder = AnsiFromWide(fullPathName_.substr(0, slash == std::wstring::npos ? 0 : slash + 1));
    filePath_ = WideFromAnsi(ProperCasedFolder(folder, LookUp));
    if (filePath_.empty() || filePath_.back() != L'\\')
        filePath_ += L'\\';
    // From here on the path has the case stored on disk, and the short path, compressed size and
    // shell calls below use it.
    fullPathName_ = filePath_ + fileName_;

    fileExtension_ = WideFromAnsi(FileExtensionOf(AnsiFromWide(fileName_)));
    // The alternate name is empty when the file has no separate short name; the upper-cased file
    // name then stands in. It must be settled before ShortPathOf takes it below.
    shortName_ = BufferText(found.cAlternateFileName, 14);
    if (shortName_.empty())
        shortName_ = WideFromAnsi(UpperCase(AnsiFromWide(fileName_)));

    if (const std::wstring shortPath = PathAnswer(ShortPathCall, fullPathName_); !shortPath.empty()) {
        shortPathName_ = shortPath;
        shortPath_ = WideFromAnsi(documents::ShortPathOf(AnsiFromWide(shortPathName_), AnsiFromWide(shortName_)));
    }
    // The low part is kept as reported, also when the call fails.
    compressedFileSize_ = GetCompressedFileSizeW(fullPathName_.c_str(), &compressedFileSizeHigh_);
    // Comes last because it needs the rebuilt path and the extension set above.
    ReadShellFacts();
}

void CFileInfo::ReadShellFacts()
{
    // The object owns the icon of the previous Refresh; the shell hands out a new one each time,
    // so the old one would leak if it were not destroyed here.
    if (icon_)
        DestroyIcon(icon_);
    icon_ = nullptr;
    // Zeroed so that a failed shell call yields a null icon and empty names, not stray memory.
    SHFILEINFOW info{};
    SHGetFileInfoW(fullPathName_.c_str(), 0, &info, sizeof(info), SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME);
    icon_ = info.hIcon;
    displayName_ = BufferText(info.szDisplayName, MAX_PATH);
    typeName_ = WideFromAnsi(TypeNameOrFallback(AnsiFromWide(BufferText(info.szTypeName, 80)),
                                                AnsiFromWide(fileExtension_)));
}

std::wstring CFileInfo::FormatFileDate(DATE dt)
{
    SYSTEMTIME parts{};
    // A date outside the range the system can convert gives an empty text.
    if (!VariantTimeToSystemTime(dt, &parts))
        return {};
    wchar_t date[128] = {}, time[128] = {};
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, &parts, nullptr, date, 128);
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &parts, nullptr, time, 128);
    return std::wstring(date) + L" " + time;
}

std::wstring CFileInfo::FormatFileSize(std::int32_t size)
{
    // Read on each call, so a change of the user's locale settings shows in the next formatted
    // size.
    const NumberSeparators separators{AnsiFromWide(LocaleText(LOCALE_SDECIMAL, L".")),
                                      AnsiFromWide(LocaleText(LOCALE_STHOUSAND, L","))};
    return WideFromAnsi(documents::FormatFileSize(size, separators));
}

}
