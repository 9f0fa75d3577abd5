// A data form made with Tabulo in the real IDE beside the C++ builder, as a
// new user makes it: the builder's hello project open, Tools > "Database C++
// form wizard", a simple form over the SQLite fixture's Customers, Finish.
// The builder, told of the form with event 16, writes its FORM and FORMDATA
// lines into the resource script, and the project, the generated form with
// it, builds with MinGW from the Project menu.
#include "BuilderBuildFixture.h"
#include "ChildWindows.h"
#include "SqliteFixture.h"

#include "clsAddIns.h"

#include "DialogResponder.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

namespace velkast::shell::testing {
namespace {

using tabulo::testing::FindChild;
using tabulo::testing::WaitFor;

constexpr long kWizardId = -32767;
constexpr wchar_t kWindowCaption[] = L"Velkast Database wizard";

// The user's walk: a FORM with the simple layout over Customers, Finish with
// the names the wizard proposes.
void FinishSimpleForm(const std::wstring& database, std::atomic<bool>& finished)
{
    HWND wizard = nullptr;
    if (!WaitFor([&] { return (wizard = FindWindowW(nullptr, kWindowCaption)) && IsWindowVisible(wizard); }))
        return;
    HWND next = FindChild(wizard, nullptr, L"Next &>>");
    SendMessageW(FindChild(wizard, nullptr, L"I would like to insert a &FORM representing a recordset"), BM_CLICK, 0, 0);
    SendMessageW(next, BM_CLICK, 0, 0);
    SendMessageW(next, BM_CLICK, 0, 0);
    HWND edit = FindChild(wizard, L"Edit", nullptr);
    HWND list = FindChild(wizard, L"ComboBox", nullptr);
    if (!WaitFor([&] { return IsWindowVisible(edit) != FALSE; }))
        return;
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(database.c_str()));
    SendMessageW(next, BM_CLICK, 0, 0);
    if (!WaitFor([&] { return IsWindowVisible(list) != FALSE; }))
        return;
    const LRESULT customers = SendMessageW(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(L"Customers"));
    SendMessageW(list, CB_SETCURSEL, WPARAM(customers), 0);
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), LPARAM(list));
    SendMessageW(next, BM_CLICK, 0, 0);
    SendMessageW(next, BM_CLICK, 0, 0);
    SendMessageW(FindChild(wizard, nullptr, L"&Finish"), BM_CLICK, 0, 0);
    finished = WaitFor([] { return FindWindowW(nullptr, kWindowCaption) == nullptr; });
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WizardBuildInIde : public BuilderBuildTest {
protected:
    static void SetUpTestSuite()
    {
        BuilderBuildTest::SetUpTestSuite();
        ASSERT_EQ(velkast::testing::RunProgram(std::wstring(L"\"") + TABULO_EXE + L"\" /RegServer"), 0);
        database_ = tabulo::testing::TestFolder(L"ide-build") + L"\\fixture.db";
        tabulo::testing::MakeSqliteFixture(database_);
    }
    static void TearDownTestSuite()
    {
        velkast::testing::RunProgram(std::wstring(L"\"") + TABULO_EXE + L"\" /UnregServer");
        BuilderBuildTest::TearDownTestSuite();
    }

    // The builder's MinGW options, and both add-ins listed.
    void SetUp() override
    {
        std::ofstream(BuilderFolder() / L"CBUILDER.INI", std::ios::binary)
            << "[General]\r\nCompiler=MINGW\r\nExePath=" << CBUILDER_TOOLS_DIR << "\r\nLibPath="
            << CBUILDER_MINGW_LIB_DIR << "\r\nIncludePath=" << CBUILDER_MINGW_INCLUDE_DIR << "\r\n";
        AddInTest::SetUp();
        WriteList({L"VelkCBuilder.Builder", L"Tabulo.Wizard"});
        LoadIde();
        output.Load();
    }

    // A small program's project, saved and closed: a precompiled header
    // that brings the class library, as a form program's does, and WinMain.
    fs::path FormProject()
    {
        std::ofstream(folder / L"stdafx.h", std::ios::binary)
            << "#ifndef PROJECT_STDAFX_FILE\r\n#define PROJECT_STDAFX_FILE\r\n#include <velkast.h>\r\n#endif\r\n";
        std::ofstream(folder / L"stdafx.cpp", std::ios::binary) << "#include \"stdafx.h\"\r\n";
        std::ofstream(folder / L"main.cpp", std::ios::binary)
            << "#include \"stdafx.h\"\r\n\r\nint WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)\r\n{\r\n\treturn 0;\r\n}\r\n";
        const fs::path project = folder / L"shop.vkp";
        CallMember(Tree(), L"NewProject", {com::Variant(project.wstring()), com::Variant(0L), com::Variant(0L)});
        const com::Variant filesValue = GetMember(Tree(), L"files");
        IDispatch* files = ObjectOf(filesValue);
        const struct { const wchar_t* name; short type; } added[] = {
            {L"stdafx.cpp", 1}, {L"main.cpp", 1}, {L"stdafx.h", 2}};
        for (const auto& file : added)
            CallMember(files, L"Add", {com::Variant((folder / file.name).wstring()), com::Variant(file.type)});
        CallMember(Tree(), L"Save");
        CallMember(Tree(), L"CloseProject");
        return project;
    }

    static std::wstring database_;
};

std::wstring WizardBuildInIde::database_;

TEST_F(WizardBuildInIde, GeneratedFormGetsItsResourceLinesAndTheProjectBuilds)
{
    const fs::path project = FormProject();
    ASSERT_TRUE(main.OpenProject(project.wstring()));
    AddIns().SetCurrentAddIn(kWizardId);
    main.mnuToolsMenu.Click();
    ASSERT_TRUE(main.mnuTools.Exists(1));
    ASSERT_EQ(main.mnuTools(1).Caption(), L"Database C++ form wizard");

    std::atomic<bool> finished{false};
    std::thread user([&] { FinishSimpleForm(database_, finished); });
    main.mnuTools(1).Click();
    user.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(IsWindowEnabled(main.hWnd()));
    // The header, the implementation and the form are in the project once
    // each, with their kinds.
    const com::Variant files = GetMember(Tree(), L"files");
    std::map<std::wstring, std::wstring> kinds;
    const long count = CallMember(ObjectOf(files), L"Count").Get().lVal;
    for (long i = 1; i <= count; ++i) {
        const com::Variant entry = CallMember(ObjectOf(files), L"Item", {com::Variant(i)});
        const std::wstring name = fs::path(TextOf(GetMember(ObjectOf(entry), L"FileName"))).filename().wstring();
        kinds[name] += TextOf(GetMember(ObjectOf(entry), L"FileType"));
    }
    EXPECT_EQ(kinds[L"CCustomers.h"], L"2");
    EXPECT_EQ(kinds[L"CCustomers.cpp"], L"1");
    EXPECT_EQ(kinds[L"CCustomers.form"], L"3");

    const std::string resources = ReadText(folder / L"resource.rc");
    EXPECT_NE(resources.find("//[[ Form\r\nCCUSTOMERS\tFORM PRELOAD DISCARDABLE \t\"CCustomers.form\"\r\n\r\n"
                             "CCUSTOMERS\tFORMDATA PRELOAD DISCARDABLE \t\"CCustomers.dtx\"\r\n"),
              std::string::npos)
        << resources;

    velkast::testing::DialogResponder responder(L"");
    ASSERT_TRUE(RunToTheEnd(1)) << BuildText();
    EXPECT_TRUE(fs::exists(folder / L"Debug" / L"shop.EXE")) << BuildText() << ReadText(folder / L"stdafx.h");
    EXPECT_NE(RowHolding(L"-c CCustomers.cpp"), 0) << BuildText();
}

} // namespace
} // namespace velkast::shell::testing
