/*
 * Lays out the folder the tests start their programs from, with a decoy beside it that would run
 * if a path went unquoted, and looks a running program up by file name in the system's process
 * list.
 */
#include "FixturePrograms.h"

#include "Programs.h"

#include <windows.h>
#include <tlhelp32.h>

#include <filesystem>

namespace tracewin::testing {

std::wstring CopyFixtures(const std::wstring& testName)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(velkast::testing::MakeTemporaryFolder(testName)) / L"with blank";
    std::error_code ignored;
    // With an error code this does not throw when an old file cannot be removed; the copying below
    // throws if it cannot replace it.
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(FIXTURE_DIR)) {
        if (entry.path().extension() == L".exe")
            fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    // A program started by an unquoted path would be this one, "with.exe"
    // beside the folder "with blank".
    const fs::path decoy = folder.parent_path() / L"with.exe";
    // The copy below has no overwrite option and throws when its target exists.
    fs::remove(decoy, ignored);
    fs::copy_file(folder / kMarker, decoy);
    return folder.wstring() + L"\\";
}

bool ProgramRuns(const std::wstring& fileName)
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry))
        found = _wcsicmp(entry.szExeFile, fileName.c_str()) == 0;
    CloseHandle(snapshot);
    return found;
}

} // namespace tracewin::testing
