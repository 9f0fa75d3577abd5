/*
 * Starts formport.exe with a quoted command line and captures the run, gives the paths of the
 * fixture forms, and lists the RC_ files in the temporary folder. The build's own paths have their
 * slashes turned to backslashes first.
 */
#include "FormportRuns.h"

#include <windows.h>

#include <algorithm>

namespace formport::test {

namespace {

std::wstring WithBackslashes(std::wstring path)
{
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

} // namespace

velkast::testing::CapturedRun RunFormport(std::initializer_list<std::wstring> arguments)
{
    std::wstring commandLine = velkast::testing::QuoteArgument(WithBackslashes(FORMPORT_EXE));
    for (const std::wstring& argument : arguments)
        commandLine += L" " + velkast::testing::QuoteArgument(argument);
    return velkast::testing::RunCapturingOutput(commandLine);
}

std::wstring FixtureFolder()
{
    return WithBackslashes(FORMPORT_TEST_DATA) + L"\\";
}

std::wstring FixturePath(const std::wstring& name)
{
    return FixtureFolder() + name;
}

std::set<std::wstring> TemporaryXmlFiles()
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    // GetTempPathW ends its path with a backslash, so the pattern follows directly.
    HANDLE search = FindFirstFileW((std::wstring(folder) + L"RC_*.tmp").c_str(), &found);
    // No matching file also ends here, giving an empty set.
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.insert(found.cFileName);
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

} // namespace formport::test
