// CDlg as its clients drive it: the recent list written to and read from a
// real recent_files.ini through SetLastFile and RemoveFromMRU (through the
// dual interface: they take ANSI strings), and the dialog itself, opened
// late-bound and driven by messages as a user's clicks would send them.
#include "ClientValues.h"
#include "ScanrepFixture.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "scanrep.h"

#include <commctrl.h>

#include <filesystem>
#include <fstream>

using velkast::com::AnsiFromWide;
using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace {

// Checks the recent list by its effect on a real INI file, and the open dialog by working its
// controls from inside its own message loop. The fixture points a new CDlg at an INI file in the
// test's folder, and its helpers change the list through the dual interface and read all 30 keys
// back. For the dialog test, a timer set before the blocking GetOpenFile call finds the window,
// records what it shows and double-clicks an entry, which lets the call return. The recorded
// values are compared only after that.
const char section[] = "UserFiles";

class CDlgClient : public ScanrepTest {
protected:
    void SetUp() override
    {
        dialog_ = Create(L"Scanrep.CDlg");
        ASSERT_TRUE(dialog_.Object());
        // dual_ is a second interface on the object that dialog_ drives, so properties put through
        // one hold for calls through the other.
        ASSERT_EQ(dialog_.Object()->QueryInterface(IID_ICDlg, dual_.ReceiveVoid()), S_OK);
        iniFile_ = TemporaryPath(L"recent_files.ini");
        // A list left by an earlier run would otherwise show up in the keys; that there may be no
        // such file does not matter.
        DeleteFileW(iniFile_.c_str());
        ASSERT_EQ(dialog_.Put(L"INIFileName", {iniFile_}), S_OK);
        ASSERT_EQ(dialog_.Put(L"Section", {L"UserFiles"}), S_OK);
    }

    // A real file in the test's folder; answers its path.
    std::string MakeFile(const std::wstring& name)
    {
        const std::wstring path = TemporaryPath(name);
        std::ofstream(std::filesystem::path(path)) << "content\n";
        return AnsiFromWide(path);
    }

    // Takes the path by value because the method wants a writable char pointer, which data() of a
    // const string would not give.
    void SetLastFile(std::string path) { ASSERT_EQ(dual_->SetLastFile(path.data()), S_OK); }
    void RemoveFromMRU(std::string path) { ASSERT_EQ(dual_->RemoveFromMRU(path.data()), S_OK); }

    // File0 to File29 as the INI file holds them; "<none>" for a key that is not there.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> values;
        const std::string ini = AnsiFromWide(iniFile_);
        for (int slot = 0; slot < 30; ++slot) {
            char value[300];
            // The default tells a missing key from an empty one: a key written without a value
            // reads back as "", so comparing with Expected also proves that all 30 keys were
            // written.
            GetPrivateProfileStringA(section, ("File" + std::to_string(slot)).c_str(), "<none>", value,
                                     sizeof value, ini.c_str());
            values.push_back(value);
        }
        return values;
    }

    // The keys expected: the entries, then empty values up to File29.
    static std::vector<std::string> Expected(std::vector<std::string> entries)
    {
        entries.resize(30);
        return entries;
    }

    static std::string Upper(std::string text)
    {
        // Converts in place, on the by-value copy, so the caller's string keeps its case.
        CharUpperA(text.data());
        return text;
    }

    DispatchDriver dialog_;
    ComPtr<ICDlg> dual_;
    std::wstring iniFile_;
};

TEST_F(CDlgClient, PropertiesStartEmptyAndHoldWhatIsPut)
{
    // A separate object, because SetUp has already put INIFileName and Section on dialog_.
    DispatchDriver fresh = Create(L"Scanrep.CDlg");
    for (const wchar_t* name : {L"INIFileName", L"Section", L"Filter", L"Title"}) {
        Variant value;
        ASSERT_EQ(fresh.Get(name, value), S_OK) << name;
        EXPECT_EQ(TextOf(value), L"") << name;
        ASSERT_EQ(fresh.Put(name, {L"Set to something"}), S_OK);
        ASSERT_EQ(fresh.Get(name, value), S_OK);
        EXPECT_EQ(TextOf(value), L"Set to something") << name;
    }
}

TEST_F(CDlgClient, SetLastFilePutsFilesOnTopAndWritesTheKeysGapless)
{
    const std::string a = MakeFile(L"a.txt"), b = MakeFile(L"b.txt"), c = MakeFile(L"c.txt");
    SetLastFile(a);
    SetLastFile(b);
    SetLastFile(c);
    EXPECT_EQ(Keys(), Expected({c, b, a}));

    // Choosing again an entry that stands further down moves it up.
    SetLastFile(a);
    EXPECT_EQ(Keys(), Expected({a, c, b}));
    // Another letter case names the same file.
    SetLastFile(Upper(b));
    // The entry takes the spelling given last, and the older spelling must not remain as a second
    // entry.
    EXPECT_EQ(Keys(), Expected({Upper(b), a, c}));

    RemoveFromMRU(a);
    EXPECT_EQ(Keys(), Expected({Upper(b), c}));
}

TEST_F(CDlgClient, TheLongAndShortPathsOfAFileAreOneEntry)
{
    const std::string longPath = MakeFile(L"A file with a long name.text");
    char shortPath[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameA(longPath.c_str(), shortPath, MAX_PATH), 0u);
    // The test needs a volume that makes short names; without them both paths would be the same
    // and nothing would be tested.
    ASSERT_NE(longPath, shortPath);
    SetLastFile(longPath);
    SetLastFile(shortPath);
    // The short spelling replaces the long one, and the removal below finds it by the long one
    // again.
    EXPECT_EQ(Keys(), Expected({shortPath}));
    RemoveFromMRU(longPath);
    EXPECT_EQ(Keys(), Expected({}));
}

TEST_F(CDlgClient, AVanishedFileIsDroppedAndTheLaterEntriesMoveUp)
{
    std::vector<std::string> files;
    for (int i = 0; i < 30; ++i)
        files.push_back(MakeFile(L"full" + std::to_wstring(i) + L".txt"));
    // A full list, as another program sharing the file left it.
    const std::string ini = AnsiFromWide(iniFile_);
    // Written straight to the INI file, past the object, so the next call has to read the keys
    // afresh to see them.
    for (int slot = 0; slot < 30; ++slot)
        WritePrivateProfileStringA(section, ("File" + std::to_string(slot)).c_str(),
                                   files[static_cast<std::size_t>(slot)].c_str(), ini.c_str());

    // A new file pushes the oldest out of a full list.
    const std::string newest = MakeFile(L"newest.txt");
    SetLastFile(newest);
    std::vector<std::string> expected = files;
    expected.insert(expected.begin(), newest);
    // The new entry made 31, and the one that falls off is files[29].
    expected.pop_back();
    EXPECT_EQ(Keys(), expected);

    // File3 names a file that is gone: the list closes up, File29 empty.
    ASSERT_TRUE(DeleteFileA(expected[3].c_str()));
    // This path matches no entry, so the change in the keys comes from the vanished file alone.
    RemoveFromMRU(MakeFile(L"never-listed.txt"));
    // With newest in front, index 3 is files[2]; the entries behind it move up one and an empty
    // value fills File29.
    expected.erase(expected.begin() + 3);
    expected.push_back("");
    EXPECT_EQ(Keys(), expected);
}

// Drives the open-file dialog from a timer on the test's thread, which the
// dialog's own message loop dispatches.
class DialogDriver {
public:
    // A timer callback gets no pointer of the caller's, so Tick reaches the driver through this.
    // It has to be set before the timer can fire.
    static DialogDriver* active;

    std::vector<std::string> tabNames;
    // This and the next flag start as the opposite of what the test expects, so a driver that
    // never reached the dialog fails the test.
    bool listShownOnExisting = true;
    bool listShownOnRecent = false;
    std::vector<std::string> firstRow;
    std::string nameAfterVisit;
    std::string nameAfterClick;

    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD)
    {
        HWND dialog = nullptr;
        // The timer starts before the dialog exists, so early ticks may find nothing; they return
        // with the timer still running and the next tick looks again.
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
        if (!dialog)
            return;
        // Stopped before Drive, whose messages may run code that dispatches timers; another tick
        // must not start a second drive.
        KillTimer(nullptr, timer);
        active->Drive(dialog);
        // With no window, the system picks a new timer id and hands it to the callback, which uses
        // it to stop the timer.
        SetTimer(nullptr, 0, 2000, CancelIfStillOpen);
    }

private:
    static BOOL CALLBACK FindDialog(HWND window, LPARAM found)
    {
        char className[16] = {};
        GetClassNameA(window, className, sizeof className);
        // "#32770" is the window class of standard Windows dialogs. Returning TRUE goes on to the
        // next window, FALSE ends the search with the first visible one.
        if (lstrcmpA(className, "#32770") != 0 || !IsWindowVisible(window))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    static BOOL CALLBACK FindChild(HWND window, LPARAM found)
    {
        // The child is known by a window property, not by its class or position. The enumeration
        // also descends into nested children.
        if (!GetPropA(window, "ClassID"))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    // A double click that went astray must not leave the test waiting.
    static void CALLBACK CancelIfStillOpen(HWND, UINT, UINT_PTR timer, DWORD)
    {
        KillTimer(nullptr, timer);
        HWND dialog = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
        // Posted rather than sent, so the callback returns before the dialog handles the cancel.
        if (dialog)
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }

    static std::string Text(HWND window)
    {
        char text[MAX_PATH] = {};
        GetWindowTextA(window, text, sizeof text);
        return text;
    }

    static std::string ItemText(HWND list, int index, int column)
    {
        char text[MAX_PATH] = {};
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        // The row goes in the message's first parameter and the column in the item; the control
        // copies the text into the buffer.
        SendMessageA(list, LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(&item));
        return text;
    }

    static void Notify(HWND child, HWND from, UINT code)
    {
        // Builds the notification that the control would send its parent on a real click, with the
        // control's own id in both the header and the message.
        NMHDR header{from, static_cast<UINT_PTR>(GetDlgCtrlID(from)), code};
        SendMessageA(child, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }

    static void ChoosePage(HWND child, HWND tabs, int page)
    {
        // Setting the selection by message raises no notification from the tab control, so the
        // click has to be reported separately. The order matters: the page must already be current
        // when the handler asks for it.
        SendMessageA(tabs, TCM_SETCURSEL, page, 0);
        Notify(child, tabs, NM_CLICK);
    }

    void Drive(HWND dialog)
    {
        HWND child = nullptr;
        EnumChildWindows(dialog, FindChild, reinterpret_cast<LPARAM>(&child));
        // Leaves the recorded values at their defaults, so the test fails on them; the cancel
        // timer that Tick sets next closes the dialog.
        if (!child)
            return;
        const HWND tabs = GetDlgItem(child, 1001);
        const HWND list = GetDlgItem(child, 1003);
        // The name box belongs to the dialog itself, while the tabs and the list sit on the child
        // window.
        const HWND nameBox = GetDlgItem(dialog, 1152);
        const auto pages = SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0);
        for (int page = 0; page < pages; ++page) {
            char name[32] = {};
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = name;
            item.cchTextMax = sizeof name;
            SendMessageA(tabs, TCM_GETITEMA, page, reinterpret_cast<LPARAM>(&item));
            tabNames.push_back(name);
        }
        // Read before any page is chosen, so it shows the state in which the dialog opens.
        listShownOnExisting = IsWindowVisible(list);

        // Visiting the recent page and coming back without choosing a file must leave this typed
        // name alone; nameAfterVisit records it.
        SetWindowTextA(nameBox, "typed by hand.txt");
        ChoosePage(child, tabs, 1);
        listShownOnRecent = IsWindowVisible(list);
        if (SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > 0)
            firstRow = {ItemText(list, 0, 0), ItemText(list, 0, 1)};
        ChoosePage(child, tabs, 0);
        nameAfterVisit = Text(nameBox);

        ChoosePage(child, tabs, 1);
        LVITEMA selection{};
        // Only the bits named in the mask are changed, so both are needed in mask and state to
        // select and focus the row.
        selection.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        selection.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&selection));
        // The single click comes first so that the name it puts into the box can be read before
        // the double click closes the dialog.
        Notify(child, list, NM_CLICK);
        nameAfterClick = Text(nameBox);
        Notify(child, list, NM_DBLCLK);
    }
};

DialogDriver* DialogDriver::active = nullptr;

TEST_F(CDlgClient, TheDialogOpensARecentFileChosenOnItsRecentPage)
{
    const std::string chosen = MakeFile(L"chosen.txt");
    const std::string other = MakeFile(L"other.txt");
    SetLastFile(other);
    // Set last, so it stands in File0 and is row 0 of the list, the row that Drive reads and
    // clicks.
    SetLastFile(chosen);
    ASSERT_EQ(dialog_.Put(L"Title", {L"Choose a test file"}), S_OK);
    ASSERT_EQ(dialog_.Put(L"Filter", {L"Text files (*.txt)|*.txt|All files (*.*)|*.*"}), S_OK);

    DialogDriver driver;
    DialogDriver::active = &driver;
    // A timer without a window fires only while this thread dispatches messages, which the
    // dialog's loop does during the call below.
    SetTimer(nullptr, 0, 100, DialogDriver::Tick);
    Variant result;
    ASSERT_EQ(dialog_.Call(L"GetOpenFile", {0L}, &result), S_OK);
    DialogDriver::active = nullptr;

    EXPECT_EQ(driver.tabNames, (std::vector<std::string>{"Existing", "Recent"}));
    EXPECT_FALSE(driver.listShownOnExisting);
    EXPECT_TRUE(driver.listShownOnRecent);
    const std::size_t split = chosen.rfind('\\');
    // The first column holds the file name and the second its folder without the trailing
    // backslash.
    EXPECT_EQ(driver.firstRow, (std::vector<std::string>{chosen.substr(split + 1), chosen.substr(0, split)}));
    EXPECT_EQ(driver.nameAfterVisit, "typed by hand.txt");
    EXPECT_EQ(driver.nameAfterClick, chosen);
    EXPECT_EQ(AnsiFromWide(TextOf(result)), chosen);
    // The chosen file was already on top, so opening it leaves the order as it was and adds no
    // second entry.
    EXPECT_EQ(Keys(), Expected({chosen, other}));
}

} // namespace
