/*
 * Finds the folders and temporary files the tests work with, and changes PATH and the current
 * folder for an object's lifetime. Both belong to the whole process, so nested objects must end in
 * reverse order, each putting back what its constructor read.
 */
#include "ImportFolders.h"

#include "InstallDir.h"

#include <windows.h>

#include <algorithm>

std::string Narrow(const std::wstring& text)
{
    // Cuts each wide character to one char, so only ASCII text comes through unchanged.
    return std::string(text.begin(), text.end());
}

std::string WithBackslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string TestDataFolder()
{
    return WithBackslashes(RESIMPORT_TEST_DATA);
}

std::string ProgramFolder()
{
    return GetInstallDir();
}

std::vector<std::string> TemporaryFiles()
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::vector<std::string> names;
    for (const char* pattern : {"RC_*.tmp", "ER_*.tmp", "IDLG*.tmp"}) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((std::string(folder) + pattern).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            continue;
        do
            names.push_back(found.cFileName);
        while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // Sorted so that two listings compare equal whatever order the searches gave.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

std::string PathVariable()
{
    // Without a buffer the call counts the terminating null, with one it does not: "C:\a" gives 5,
    // then 4, and the resize drops the null.
    const DWORD size = GetEnvironmentVariableA("PATH", 0, 0);
    std::string path(size, '\0');
    path.resize(GetEnvironmentVariableA("PATH", &path[0], size));
    return path;
}

} // namespace

PathWithTools::PathWithTools() : m_original(PathVariable())
{
    SetEnvironmentVariableA("PATH", (WithBackslashes(RESIMPORT_TEST_TOOLS) + ";" + m_original).c_str());
}

PathWithTools::~PathWithTools()
{
    RemoveTools();
}

void PathWithTools::RemoveTools()
{
    // May run before the destructor, which then sets the same value again.
    SetEnvironmentVariableA("PATH", m_original.c_str());
}

CurrentFolder::CurrentFolder(const std::string& folder)
{
    char previous[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, previous);
    m_previous = previous;
    SetCurrentDirectoryA(folder.c_str());
}

CurrentFolder::~CurrentFolder()
{
    SetCurrentDirectoryA(m_previous.c_str());
}
