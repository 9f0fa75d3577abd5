// File names and folders on the real file system.
#include "FileHelpers.h"

#include "BrowseFolder.h"
#include "CFileInfo.h"
#include "PathHelpers.h"
#include "Procedure.h"
#include "ProjectModel.h"

#include "Bstr.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

namespace velkast::shell {

// Resolves, tests and creates file names and folders for the IDE. The process's current folder is
// state shared by these functions: GetFullFileName moves it to the project's folder, while
// CurrentFolder, FullWindowsPath and the starting folder of GetFolder read it. The result for a
// relative name can therefore depend on earlier calls. MakePathAux also changes the current
// folder, but puts it back before it returns.
std::wstring CurrentFolder()
{
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return folder;
}

namespace {

// Wine's own mapping of a Linux path to a drive path; null on Windows.
std::wstring WineDosPath(const std::wstring& unixName)
{
    using DosName = wchar_t*(CDECL*)(const char*);
    const auto dosName = reinterpret_cast<DosName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (!dosName)
        return {};
    wchar_t* mapped = dosName(com::AnsiFromWide(unixName).c_str());
    if (!mapped)
        return {};
    // The text is copied before the buffer goes back to the process heap.
    std::wstring path = mapped;
    HeapFree(GetProcessHeap(), 0, mapped);
    return path;
}

}

std::wstring FullWindowsPath(const std::wstring& name)
{
    std::wstring path = name;
    // On Windows "/x" is a folder of the current drive, which GetFullPathName
    // completes as it stands.
    if (!name.empty() && name[0] == L'/') {
        if (const std::wstring mapped = WineDosPath(name); !mapped.empty())
            path = mapped;
    }
    // The first call returns the length with the terminating null, the second the length without
    // it. For "C:\a" that is 5 and then 4, so the resize drops the null.
    const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return path;
    std::wstring full(length, L'\0');
    full.resize(GetFullPathNameW(path.c_str(), length, full.data(), nullptr));
    return full;
}

std::wstring GetFullFileName(const std::wstring& FileName)
{
    std::wstring full = FileName;
    if (!IsFullFileName(com::AnsiFromWide(FileName))) {
        // A relative name is taken in the open project's folder, which stays
        // the current folder; the file facts give the full path.
        const std::wstring folder = com::WideFromAnsi(ExtractPath(com::AnsiFromWide(documents::ProjectFileName())));
        if (!folder.empty())
            SetCurrentDirectoryW(folder.c_str());
        documents::CFileInfo facts;
        facts.SetFullPathName(FileName);
        full = facts.FullPathName();
    }
    // Windows file names ignore case, so upper case lets two spellings of one file compare equal.
    std::transform(full.begin(), full.end(), full.begin(), towupper);
    return full;
}

bool IsFileReadOnly(const std::wstring& FileName)
{
    const DWORD attributes = GetFileAttributesW(FileName.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set and would pass the read-only test, so it is ruled
    // out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool IsProjectFileName(const std::wstring& FileName)
{
    std::wstring upper = FileName;
    std::transform(upper.begin(), upper.end(), upper.begin(), towupper);
    // The length test keeps size() - 4 from wrapping round on short names. For "a.vkp" the
    // comparison starts at index 1.
    return upper.size() >= 4 && upper.compare(upper.size() - 4, 4, L".VKP") == 0;
}

bool MakePathAux(const std::wstring& strDirName)
{
    std::wstring path = strDirName;
    if (path.empty() || path.back() != L'\\')
        path += L'\\';
    const std::wstring remembered = CurrentFolder();
    // The search starts at the second backslash, which skips the drive root. "C:\a\b\" yields
    // "C:\a" and then "C:\a\b", so each parent is made before its child.
    for (size_t slash = path.find(L'\\', path.find(L'\\') + 1); slash != std::wstring::npos;
         slash = path.find(L'\\', slash + 1)) {
        const std::wstring folder = path.substr(0, slash);
        // Entering the folder serves as the test for its existence; the folder is created only
        // when that fails.
        if (!SetCurrentDirectoryW(folder.c_str()))
            CreateDirectoryW(folder.c_str(), nullptr);
    }
    SetCurrentDirectoryW(remembered.c_str());
    return true;
}

std::wstring GetFolder(const std::wstring& szInitDir)
{
    std::wstring folder;
    errors::Procedure proc(L"mdlUtils", L"GetFolder", szInitDir);
    proc.Step(1, [&] {
        folder = BrowseFolder().GetFolder(L"Selected directory...", szInitDir.empty() ? CurrentFolder() : szInitDir);
    });
    return folder;
}

}
