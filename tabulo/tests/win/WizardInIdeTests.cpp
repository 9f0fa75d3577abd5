// Tabulo in the real IDE: listed in the add-in list, it puts its item into
// the Tools menu, enabled by 130; choosing it (131) runs the wizard over
// the disabled main window, where a user walks to the recordsets of a
// SQLite database and cancels; unloading the add-ins (251) takes the item
// away again.
#include "AddInFixture.h"
#include "ChildWindows.h"
#include "SqliteFixture.h"

#include "clsAddIns.h"

#include "LateBound.h"
#include "Programs.h"
#include "PumpUntil.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

using namespace velkast::shell;
using namespace velkast::shell::testing;

namespace {

using tabulo::testing::FindChild;
using tabulo::testing::WaitFor;

constexpr long kWizardId = -32767;
constexpr wchar_t kWindowCaption[] = L"Velkast Database wizard";

// What the user saw while walking the wizard from another thread.
struct Walk {
    std::atomic<bool> mainDisabled{false};
    // Starts at -1 so that a walk that never reached the list differs from a list with no entries.
    std::atomic<long> recordsets{-1};
    std::atomic<bool> cancelled{false};
};

// Runs on a second thread while the main one is inside the menu click. If the wizard does not
// appear, walk keeps its starting values and the test's expectations fail.
void WalkToRecordsets(HWND main, const std::wstring& database, Walk& walk)
{
    HWND wizard = nullptr;
    if (!WaitFor([&] { return (wizard = FindWindowW(nullptr, kWindowCaption)) && IsWindowVisible(wizard); }))
        return;
    walk.mainDisabled = !IsWindowEnabled(main);
    // The edit box and the list are looked up while still hidden; their becoming visible later
    // tells that their step has been reached.
    HWND next = FindChild(wizard, nullptr, L"Next &>>");
    HWND edit = FindChild(wizard, L"Edit", nullptr);
    HWND list = FindChild(wizard, L"ComboBox", nullptr);
    // SendMessageW returns after the click has been handled, so the second click meets the next
    // step. Two are needed with the wizard's preset choice, where FinishClass, having chosen a
    // class, needs one.
    for (int step = 0; step < 2; ++step) {
        SendMessageW(next, BM_CLICK, 0, 0);
    }
    if (WaitFor([&] { return IsWindowVisible(edit) != FALSE; })) {
        // The wizard is another process, but Windows itself copies the text of WM_SETTEXT across,
        // so a pointer of this process will do.
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(database.c_str()));
        SendMessageW(next, BM_CLICK, 0, 0);
        if (WaitFor([&] { return IsWindowVisible(list) != FALSE; }))
            walk.recordsets = long(SendMessageW(list, CB_GETCOUNT, 0, 0));
    }
    // Pressed even when one of the waits ran out, because the main thread stays in the menu click
    // until the wizard closes.
    SendMessageW(FindChild(wizard, nullptr, L"Cancel"), BM_CLICK, 0, 0);
    walk.cancelled = true;
}

// A user who makes a recordset class over the fixture's Customers table and
// presses "&Finish" on step 10 with the names the wizard proposes.
void FinishClass(const std::wstring& database, std::atomic<bool>& finished)
{
    HWND wizard = nullptr;
    if (!WaitFor([&] { return (wizard = FindWindowW(nullptr, kWindowCaption)) && IsWindowVisible(wizard); }))
        return;
    HWND next = FindChild(wizard, nullptr, L"Next &>>");
    SendMessageW(FindChild(wizard, nullptr, L"I would like to insert a &class representing a recordset"), BM_CLICK, 0, 0);
    SendMessageW(next, BM_CLICK, 0, 0);
    HWND edit = FindChild(wizard, L"Edit", nullptr);
    HWND list = FindChild(wizard, L"ComboBox", nullptr);
    if (!WaitFor([&] { return IsWindowVisible(edit) != FALSE; }))
        return;
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(database.c_str()));
    SendMessageW(next, BM_CLICK, 0, 0);
    if (!WaitFor([&] { return IsWindowVisible(list) != FALSE; }))
        return;
    // Starting from -1 searches the whole list, and only a full match counts.
    const LRESULT customers = SendMessageW(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(L"Customers"));
    SendMessageW(list, CB_SETCURSEL, WPARAM(customers), 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notice is sent by hand to the list's parent,
    // with the control's id in the low word and the code in the high word. Without it the wizard
    // would not learn of the choice.
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), LPARAM(list));
    SendMessageW(next, BM_CLICK, 0, 0);
    SendMessageW(next, BM_CLICK, 0, 0);
    SendMessageW(FindChild(wizard, nullptr, L"&Finish"), BM_CLICK, 0, 0);
    // The window's disappearance is the sign of success. A return before this point leaves
    // finished false.
    finished = WaitFor([] { return FindWindowW(nullptr, kWindowCaption) == nullptr; });
}

class WizardInIde : public AddInTest {
protected:
    static void SetUpTestSuite()
    {
        AddInTest::SetUpTestSuite();
        // The program must be registered before a test loads the IDE with Tabulo.Wizard in its
        // list. The database is made once and shared by the tests of the suite.
        ASSERT_EQ(velkast::testing::RunProgram(std::wstring(L"\"") + TABULO_EXE + L"\" /RegServer"), 0);
        database_ = tabulo::testing::TestFolder(L"ide") + L"\\fixture.db";
        tabulo::testing::MakeSqliteFixture(database_);
    }
    static void TearDownTestSuite() { velkast::testing::RunProgram(std::wstring(L"\"") + TABULO_EXE + L"\" /UnregServer"); }

    // The wizard's window belongs to another process: the activation that
    // its closing hands back reaches the main window as messages.
    bool ActivatedAgain() const
    {
        // GetActiveWindow sees only the calling thread's windows, so this has to run on the thread
        // that owns the main window, and that thread must pump for the activation to arrive.
        return velkast::testing::PumpUntil([this] { return GetActiveWindow() == main.hWnd(); });
    }

    static std::wstring database_;
};

std::wstring WizardInIde::database_;

TEST_F(WizardInIde, FinishAddsTheFilesToTheProjectAndTellsEveryAddIn)
{
    WriteList({L"Tabulo.Wizard", kLogger});
    LoadIde();
    const fs::path project = MakeProject(L"shop", kLoggerId);
    AddIns().SetCurrentAddIn(kWizardId);
    main.mnuToolsMenu.Click();

    // Both runs accept the same proposed names, so the second meets its own files on disk and in
    // the project; it must finish all the same and add nothing twice.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        std::atomic<bool> finished{false};
        // Started before the click, which returns only after the wizard has closed.
        std::thread user([&] { FinishClass(database_, finished); });
        main.mnuTools(1).Click();
        // Joined ahead of the assertion: leaving the test with a thread still joinable would end
        // the whole program.
        user.join();
        ASSERT_TRUE(finished);
        EXPECT_TRUE(IsWindowEnabled(main.hWnd()));
        EXPECT_TRUE(ActivatedAgain()) << "the main window is active again";
    }
    EXPECT_TRUE(fs::exists(project.parent_path() / L"CCustomers.h"));
    EXPECT_TRUE(fs::exists(project.parent_path() / L"CCustomers.cpp"));

    // Announced once each, the second run finding them in the project.
    std::vector<std::wstring> announced;
    // The logger add-in has recorded the events it was sent. Event 16 carries the file name and
    // its kind, 2 for the header and 1 for the implementation; a second announcement would
    // lengthen the list and fail the comparison.
    for (const AddInCall& call : Events(L"Logger"))
        if (call.event == 16)
            announced.push_back(call.texts[0] + L"|" + call.texts[1]);
    EXPECT_EQ(announced, (std::vector<std::wstring>{L"CCustomers.h|2", L"CCustomers.cpp|1"}));
    const velkast::com::Variant files = CallMember(Tree(), L"files");
    EXPECT_EQ(CallMember(V_DISPATCH(&files.Get()), L"Count").Get().lVal, 2);
    std::ifstream saved(project, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(saved), {}};
    // The project is searched both as bytes and as UTF-16, so the check holds in either encoding.
    // The division drops an odd last byte.
    const std::wstring wide(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    EXPECT_TRUE(bytes.find("CCustomers.cpp") != std::string::npos || wide.find(L"CCustomers.cpp") != std::wstring::npos)
        << "the project was saved: " << bytes.substr(0, 200);
}

TEST_F(WizardInIde, ToolsItemRunsTheWizardOverTheIde)
{
    WriteList({L"Tabulo.Wizard"});
    LoadIde();
    ASSERT_EQ(AddIns().count(), 1);
    ASSERT_NE(AddIns().GetAddinById(kWizardId), nullptr);
    ASSERT_TRUE(main.mnuTools.Exists(1));
    EXPECT_EQ(main.mnuTools(1).Caption(), L"Database C++ form wizard");

    AddIns().SetCurrentAddIn(kWizardId);
    // Opening the Tools menu makes the IDE ask the add-in with event 130, so this click has to
    // come before the item's state is checked.
    main.mnuToolsMenu.Click();
    EXPECT_TRUE(main.mnuTools(1).Enabled()) << "its answer to 130 enables it";

    Walk walk;
    std::thread user([&] { WalkToRecordsets(main.hWnd(), database_, walk); });
    main.mnuTools(1).Click();
    user.join();
    EXPECT_TRUE(walk.mainDisabled);
    // The fixture makes two tables and one view. SQLite also keeps an internal sqlite_sequence
    // table for the AUTOINCREMENT key, and a count of 3 means that the wizard does not offer it.
    EXPECT_EQ(walk.recordsets, 3) << "Customers, the odd table and the view";
    EXPECT_TRUE(walk.cancelled);
    EXPECT_TRUE(IsWindowEnabled(main.hWnd()));
    EXPECT_TRUE(ActivatedAgain()) << "the main window is active again";
    EXPECT_EQ(FindWindowW(nullptr, kWindowCaption), nullptr);

    AddIns().UnloadAddins();
    EXPECT_FALSE(main.mnuTools.Exists(1)) << "251 removes the item";
}

} // namespace
