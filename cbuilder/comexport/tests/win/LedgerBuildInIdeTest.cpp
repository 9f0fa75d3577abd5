// The ledger built from the real IDE's Project menu under Wine: the build
// step runs between saving the files and make, writes what the golden files
// hold and the library the server embeds; a build after one header changed
// regenerates every class but saves no unchanged source, and a build with
// nothing newer changes no byte and no time.
#include "BuilderBuildFixture.h"
#include "clsAddIns.h"

#include "ManifestProject.h"

#include "FileTimes.h"

#include <map>

namespace velkast::shell::testing {
namespace {

const fs::path data = COMEXPORT_TEST_DATA;
const char* const builtFiles[] = {"Account.cpp", "Account.h", "Clerk.cpp", "Clerk.h", "Ledger.cpp",
                                  "Token.cpp",   "Token.h",   "Vault.cpp", "Vault.h", "resource.rc"};

std::string Text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

FILETIME WriteTimeOf(const fs::path& file)
{
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &attributes);
    return attributes.ftLastWriteTime;
}

ULONGLONG Ticks(const FILETIME& time)
{
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

void SetWriteTime(const fs::path& file, ULONGLONG ticks)
{
    const HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE) << file;
    const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SetFileTime(handle, nullptr, nullptr, &time);
    CloseHandle(handle);
}

class LedgerBuildInIde : public BuilderBuildTest {
protected:
    // The ledger as its project.txt describes it, with the library an earlier
    // build left, older than its sources but those of CAccount's header and
    // CClerk's implementation, which were edited since.
    fs::path LedgerProject()
    {
        fs::copy(data / "ledger", folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const fs::path project = folder / L"ledger.vkp";
        cbuilder::comexport::testing::MakeManifestProject(Tree(), com::AnsiFromWide(project.wstring()),
                                                          com::AnsiFromWide(folder.wstring()) + "\\",
                                                          Text(folder / L"project.txt"));
        CallMember(Tree(), L"CloseProject");
        fs::copy_file(EARLIER_LEDGER_LIBRARY, folder / L"ledger.tlb", fs::copy_options::overwrite_existing);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            velkast::testing::SetLastWriteTime(com::AnsiFromWide(entry.path().wstring()), -3);
        velkast::testing::SetLastWriteTime(com::AnsiFromWide((folder / L"ledger.tlb").wstring()), -2);
        for (const wchar_t* edited : {L"Account.h", L"Clerk.cpp"})
            velkast::testing::SetLastWriteTime(com::AnsiFromWide((folder / edited).wstring()), -1);
        return project;
    }

    // The makefile, as the builder writes it for a file added to the project.
    void WriteMakefile()
    {
        IDispatch* builder = AddIns().GetAddinById(0);
        ASSERT_TRUE(builder);
        CallMember(builder, L"OnEvent", {com::Variant(16L), com::Variant((folder / L"resource.rc").wstring()),
                                         com::Variant(4L), com::Variant(L"")});
        ASSERT_TRUE(fs::exists(folder / L"MingwMakefile"));
    }

    // The write times of the folder's files and of the built server.
    std::map<fs::path, ULONGLONG> Times()
    {
        std::map<fs::path, ULONGLONG> times;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename() != L"MingwMakefile")
                times[entry.path().filename()] = Ticks(WriteTimeOf(entry.path()));
        times[L"Debug\\ledger.dll"] = Ticks(WriteTimeOf(folder / L"Debug" / L"ledger.dll"));
        return times;
    }

    void ExpectRowsInOrder(const std::vector<std::wstring>& inOrder)
    {
        const std::wstring all = com::WideFromAnsi(BuildText());
        size_t at = 0;
        for (const std::wstring& expected : inOrder) {
            const size_t found = all.find(expected + L"\n", at);
            ASSERT_NE(found, std::wstring::npos) << com::AnsiFromWide(expected) << " in\n" << BuildText();
            at = found + expected.size();
        }
    }
};

TEST_F(LedgerBuildInIde, BuildRegeneratesTheClassesAndMakeBuildsTheServerThenNothingChangesWhatIsUnchanged)
{
    ASSERT_TRUE(main.OpenProject(LedgerProject().wstring()));
    WriteMakefile();

    ASSERT_TRUE(RunToTheEnd(1));
    ExpectRowsInOrder({L"Saving all files...", L"Creating OLE types...", L"Updating 2 COM classes",
                       L"--------------- MINGW32-Debug ---------------",
                       L"---> Executing make -f MingwMakefile cfg=\"MINGW32-Debug\" <---",
                       L"g++ -g -fvtable-thunks -Wunused -Wsign-compare -Wshadow -c Account.cpp -o Debug/Account.o",
                       L"Finish."});
    EXPECT_EQ(RowsHolding(L"error"), 0) << BuildText();
    for (const char* file : builtFiles)
        EXPECT_EQ(Text(folder / file), Text(data / "ledger-built" / file)) << file;
    EXPECT_TRUE(fs::exists(folder / L"Debug" / L"ledger.dll")) << BuildText();

    // A header newer than the library: every class is regenerated, none of
    // whose blocks changed is saved. It is a millisecond newer, not dated
    // ahead of the clock: a header from the future would still be newer than
    // the library this build writes, when the builds come quickly.
    SetWriteTime(folder / L"Clerk.h", Ticks(WriteTimeOf(folder / L"ledger.tlb")) + 10'000);
    std::map<fs::path, ULONGLONG> before = Times();
    ASSERT_TRUE(RunToTheEnd(1));
    EXPECT_EQ(RowsHolding(L"Updating 1 COM classes"), 1) << BuildText();
    for (const char* file : builtFiles)
        if (std::string(file) != "resource.rc")
            EXPECT_EQ(Ticks(WriteTimeOf(folder / file)), before[file]) << file;
    EXPECT_GT(Ticks(WriteTimeOf(folder / L"ledger.tlb")), before[L"ledger.tlb"]);

    // Nothing newer: no byte and no time changes, and make finds the server
    // up to date.
    before = Times();
    std::map<fs::path, std::string> bytes;
    for (const auto& [file, time] : before)
        bytes[file] = Text(folder / file);
    ASSERT_TRUE(RunToTheEnd(1));
    EXPECT_EQ(RowsHolding(L"Updating 0 COM classes"), 1) << BuildText();
    EXPECT_EQ(RowsHolding(L"g++"), 0) << BuildText();
    EXPECT_EQ(Times(), before);
    for (const auto& [file, content] : bytes)
        EXPECT_EQ(Text(folder / file), content) << file;
}

} // namespace
} // namespace velkast::shell::testing
