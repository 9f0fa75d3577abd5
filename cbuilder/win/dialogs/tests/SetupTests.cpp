// The "Setup C++ Builder" dialog on a builder's folder of the test's own,
// driven by window messages: what InitDialog shows, what OK writes to
// CBUILDER.INI (read back), the folder lists' edits and moves, the help-file
// rows with their properties dialog answered from a thread, and Cancel
// writing nothing.
#include "DialogDriver.h"

#include "BuilderFixture.h"
#include "frmSetup.h"

#include "clsHelpFiles.h"
#include "mdlINIFile.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "PumpUntil.h"
#include "SceneHold.h"

#include <atomic>
#include <thread>

namespace cbuilder::win::testing {
namespace {

using velkast::testing::DialogResponder;
using velkast::testing::PumpUntil;
using Strings = std::vector<std::wstring>;

// Answers the next "Help File Properties" dialog of this process from a
// thread of its own: the two fields get the texts given, then OK or Cancel
// is pressed. It records what the fields held when the dialog came up.
class HelpPropertiesAnswer {
public:
    // An object of this class has to exist before the click that opens the dialog, because that
    // click returns only after the modal dialog has closed. The texts are copied into the lambda,
    // as the parameters are gone once the constructor returns.
    HelpPropertiesAnswer(std::wstring category, std::wstring file, bool ok)
        : thread_([this, category, file, ok] { Answer(category, file, ok); })
    {
    }
    ~HelpPropertiesAnswer()
    {
        // If the dialog never comes up, the flag ends the search, and join does not wait for ever.
        // Joining also keeps the thread from using members that are being destroyed.
        stop_ = true;
        thread_.join();
    }
    // Filled by the thread before it presses the button, and read by the tests after the dialog
    // has closed.
    Strings shown;

private:
    void Answer(const std::wstring& category, const std::wstring& file, bool ok)
    {
        HWND dialog = nullptr;
        while (!stop_ && !dialog) {
            HWND found = FindWindowW(nullptr, L"Help File Properties");
            DWORD process = 0;
            if (found)
                GetWindowThreadProcessId(found, &process);
            // Another process may have a window with the same title, so the process number is
            // compared. A window that is not visible yet is left for the next round, 10 ms later,
            // because its fields may not be filled.
            if (found && process == GetCurrentProcessId() && IsWindowVisible(found))
                dialog = found;
            else
                Sleep(10);
        }
        if (!dialog)
            return;
        std::vector<HWND> fields;
        HWND button = nullptr;
        // The fields are collected in the order of the child windows, and the code below relies on
        // it: the category comes first, then the file.
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t className[32] = {}, text[260] = {};
            GetClassNameW(child, className, 32);
            GetWindowTextW(child, text, 260);
            if (_wcsicmp(className, L"Edit") == 0)
                fields.push_back(child);
            else if (std::wstring(text) == (ok ? L"OK" : L"Cancel"))
                button = child;
        }
        // The old texts are read before the new ones replace them.
        for (HWND field : fields) {
            wchar_t text[260] = {};
            GetWindowTextW(field, text, 260);
            shown.push_back(text);
        }
        // With an unexpected number of fields no text is set, but the button is still pressed, so
        // the dialog can close and the test fails on its checks.
        if (fields.size() == 2) {
            SendMessageW(fields[0], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(category.c_str()));
            SendMessageW(fields[1], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
        }
        // The texts above were sent, so they are in place by now. The click is posted: the
        // dialog's own message loop handles it, and this thread does not wait for the closing.
        PostMessageW(button, BM_CLICK, 0, 0);
    }

    // Written by the test's thread and read by the other one, hence atomic.
    std::atomic<bool> stop_{false};
    // Declared last, so that stop_ and shown are constructed before the thread starts to use them.
    std::thread thread_;
};

class Setup : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        // The values differ on purpose in form: one list ends with a separator, one has none and
        // one is empty, and the compiler is in small letters. There is no [Help Files] section.
        WriteFile(OptionsFile(), "[General]\r\nIncludePath=c:\\a;c:\\b;\r\nLibPath=c:\\lib\r\nExePath=\r\n"
                                 "Compiler=gnu\r\nAutoAX=0\r\nEventWizard=1\r\nCloseOnSuccess=0\r\n"
                                 "Debugger=C:\\dbg\\dbg.exe\r\nDebuggerArgs=-p %prg%\r\n");
        helpFiles_.LoadHelpFiles();
    }
    std::string OptionsFile() const { return BuilderOptionsFile(library_); }
    std::string Option(const char* key) const
    {
        return library_.os->ProfileString(OptionsFile(), "General", key, "<none>", 1024);
    }
    static Strings Rows(const controls::editListBox& list)
    {
        Strings rows;
        for (short row = 0; row < list.ListCount(); ++row)
            rows.push_back(list.List(row));
        return rows;
    }
    static Strings HelpRows(velkast::forms::ListView& list)
    {
        Strings rows;
        // Rows of a list view count from 1, unlike those of the list boxes. Each becomes
        // "category|file".
        for (long row = 1; row <= list.ItemCount(); ++row)
            rows.push_back(list.ListItems(row).Text() + L"|" + list.ListItems(row).SubItems(1));
        return rows;
    }
    void Open()
    {
        dialog_.InitDialog();
        dialog_.Show();
        // EditRow later waits for the keyboard focus, which GetFocus reports only while this
        // thread's window has it, so the dialog has to be active first.
        SetForegroundWindow(dialog_.hWnd());
        ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == dialog_.hWnd(); })) << "the dialog is active";
    }
    void ChooseTab(long tab)
    {
        // Tabs count from 1 and the frames from 0: tab 2 shows fraSetup[1].
        dialog_.tbsSetup.SetSelectedItem(tab);
        velkast::forms::DoEvents();
    }
    void ChooseList(long list)
    {
        SendMessageW(dialog_.cmbForDir.hWnd(), CB_SETCURSEL, static_cast<WPARAM>(list), 0);
        // CB_SETCURSEL does not notify the parent, so the message that a user's choice would cause
        // is sent by hand. Without it the dialog would not change the rows.
        SendMessageW(GetParent(dialog_.cmbForDir.hWnd()), WM_COMMAND,
                     MAKEWPARAM(dialog_.cmbForDir.ControlId(), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(dialog_.cmbForDir.hWnd()));
        velkast::forms::DoEvents();
    }
    // Edits a row of lstDir as the user does: a double-click, the text, Enter.
    void EditRow(short row, const std::wstring& text)
    {
        controls::editListBox& list = dialog_.lstDir;
        list.SetListIndex(row);
        // The double click goes to the window of the editListBox, which is the parent of the inner
        // list box and opens the edit box.
        SendMessageW(list.Control::hWnd(), WM_COMMAND, MAKEWPARAM(list.lstBox.ControlId(), LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(list.lstBox.hWnd()));
        ASSERT_TRUE(PumpUntil([&] { return GetFocus() == list.txtEdit.hWnd(); })) << "the edit box has the focus";
        velkast::forms::DoEvents();
        SendMessageW(list.txtEdit.hWnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // Enter is posted, so it passes through the message loop like a real key. The loop runs
        // inside PumpUntil below, and so does any question about the new text; a responder must
        // therefore exist before EditRow is called.
        PostMessageW(list.txtEdit.hWnd(), WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(list.txtEdit.hWnd(), WM_KEYUP, VK_RETURN, 0xC0000001);
        ASSERT_TRUE(PumpUntil([&] { return !list.txtEdit.Visible(); })) << "the edit ended";
    }
    void SelectHelpRow(long row)
    {
        dialog_.lstHelpFile.ListItems(row).SetSelected(true);
    }
    void TearDown() override
    {
        // Cancel has already unloaded the dialog in one of the tests, so it is unloaded here only
        // if it is still loaded, and before the base fixture cleans up.
        if (dialog_.Loaded())
            dialog_.Unload();
        BuilderTest::TearDown();
    }

    // Declared before dialog_, which keeps a reference to it: members are destroyed in reverse
    // order, so the dialog goes first.
    clsHelpFiles helpFiles_{library_};
    frmSetup dialog_{library_, helpFiles_};
};

TEST_F(Setup, ShowsTheOptionsAndOkWritesThem)
{
    Open();
    EXPECT_EQ(dialog_.Caption(), L"Setup C++ Builder");
    ASSERT_EQ(dialog_.tbsSetup.TabCount(), 5);
    Strings tabs;
    for (long tab = 1; tab <= 5; ++tab)
        tabs.push_back(dialog_.tbsSetup.Tabs(tab).Caption());
    EXPECT_EQ(tabs, (Strings{L"General", L"Directories", L"Compiler", L"Help files", L"Debugger"}));
    EXPECT_TRUE(dialog_.fraSetup[0].Visible());
    EXPECT_FALSE(dialog_.fraSetup[1].Visible());
    EXPECT_EQ(dialog_.cbAutoClass.Value(), velkast::forms::vbUnchecked);
    EXPECT_EQ(dialog_.cbWiz[0].Value(), velkast::forms::vbChecked);
    EXPECT_EQ(dialog_.cbWiz[1].Value(), velkast::forms::vbUnchecked);
    EXPECT_TRUE(dialog_.rbCompiler[1].Value()) << "gnu chooses the GCC button";
    EXPECT_EQ(dialog_.cmbForDir.Text(), L"Include files");
    // The separator at the end of "c:\a;c:\b;" adds no folder. The empty last row belongs to the
    // dialog and is where a new folder is typed.
    EXPECT_EQ(Rows(dialog_.lstDir), (Strings{L"c:\\a", L"c:\\b", L""}));
    // These two entries appear although the options file has no [Help Files] section.
    EXPECT_EQ(HelpRows(dialog_.lstHelpFile),
              (Strings{L"Velkast Library Reference|" + velkast::com::WideFromAnsi(helpFiles_.HelpFile(1)),
                       L"Win32 Help|"}));
    EXPECT_EQ(dialog_.selectDebugger.Text(), L"C:\\dbg\\dbg.exe");
    EXPECT_EQ(dialog_.txtDebuggerArgs.Text(), L"-p %prg%");

    ChooseTab(2);
    EXPECT_TRUE(dialog_.fraSetup[1].Visible());
    EXPECT_FALSE(dialog_.fraSetup[0].Visible());
    velkast::testing::HoldSceneOnScreen();
    Click(dialog_.cmdHelp);
    ASSERT_FALSE(documents_.calls.empty());
    EXPECT_EQ(documents_.calls.back(), L"PresentHelpFile|" + std::to_wstring(dialog_.HelpContextID) + L"|");

    Click(dialog_.cbAutoClass);
    Click(dialog_.cbWiz[0]);
    SetText(dialog_.txtDebuggerArgs, L"%prg% -x");
    Click(dialog_.cmdOK);
    EXPECT_FALSE(dialog_.Visible());
    // The list was shown but not edited, so its text stays as it was. A saved list would have the
    // form "c:\a\;c:\b\;".
    EXPECT_EQ(Option("IncludePath"), "c:\\a;c:\\b;") << "an untouched list is not saved";
    // No compiler button was clicked, yet OK writes the value of the chosen one, which turns "gnu"
    // into capitals.
    EXPECT_EQ(Option("Compiler"), "GNU");
    EXPECT_EQ(Option("AutoAX"), "1");
    EXPECT_EQ(Option("EventWizard"), "0");
    EXPECT_EQ(Option("CloseOnSuccess"), "0");
    EXPECT_EQ(Option("Debugger"), "C:\\dbg\\dbg.exe");
    EXPECT_EQ(Option("DebuggerArgs"), "%prg% -x");
    // A new object reads the list back from the file, so the checks do not rest on what helpFiles_
    // holds in memory.
    clsHelpFiles saved(library_);
    saved.LoadHelpFiles();
    EXPECT_EQ(saved.HelpFileCount(), 2);
    EXPECT_EQ(saved.HelpFileCategory(2), "Win32 Help");
    EXPECT_NE(ReadFile(OptionsFile()).find("[Help Files]\r\nCount=2\r\n"), std::string::npos);
}

TEST_F(Setup, CompilerValuesAndTheirButtons)
{
    struct Case {
        const char* stored;
        int button;  // -1 none
        const char* saved;
    };
    // The stored name is matched without regard to case and saved in capitals. An unknown name
    // chooses no button, and OK then replaces it with an empty value.
    const Case cases[] = {{"CL", 0, "CL"}, {"Mingw", 2, "MINGW"}, {"borland", 3, "BORLAND"}, {"XYZ", -1, ""}};
    for (const Case& c : cases) {
        SaveOption(library_, OPTION_COMPILER, std::string(c.stored));
        frmSetup dialog(library_, helpFiles_);
        dialog.InitDialog();
        for (int button = 0; button < 4; ++button)
            EXPECT_EQ(dialog.rbCompiler[static_cast<std::size_t>(button)].Value(), button == c.button) << c.stored;
        // The dialog is loaded but never shown; the button takes the click message all the same.
        Click(dialog.cmdOK);
        EXPECT_EQ(Option("Compiler"), c.saved) << c.stored;
        dialog.Unload();
    }
}

TEST_F(Setup, AnEditedListIsKeptAcrossListsAndSavedAlone)
{
    Open();
    ChooseTab(2);
    const std::wstring existing = velkast::com::WideFromAnsi(folder_ + "builder");
    // Row 2 is the empty one at the end. Filling it makes a third folder, and a new empty row
    // follows it. The folder exists, so no question is asked.
    EditRow(2, existing);
    EXPECT_EQ(Rows(dialog_.lstDir), (Strings{L"c:\\a", L"c:\\b", existing, L""})) << "a new empty row at the end";
    {
        DialogResponder responder(L"", IDNO);
        // The folder does not exist, so the question comes up before the edit is accepted, and No
        // drops the new text.
        EditRow(0, L"C:\\nowhere");
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].title, L"VelkCBuilder");
        EXPECT_EQ(responder.Boxes()[0].text, L"\"C:\\nowhere\" is not a valid path. Add this anyway?");
    }
    EXPECT_EQ(dialog_.lstDir.List(0), L"c:\\a") << "No keeps the row";
    {
        DialogResponder responder(L"", IDYES);
        EditRow(1, L"C:\\nowhere");
        EXPECT_EQ(responder.Boxes().size(), 1u);
    }
    // Going to the library list and back shows that the edited rows are kept in memory for each
    // list and not read from the file again.
    ChooseList(1);
    EXPECT_EQ(Rows(dialog_.lstDir), (Strings{L"c:\\lib", L""}));
    ChooseList(0);
    EXPECT_EQ(Rows(dialog_.lstDir), (Strings{L"c:\\a", L"C:\\nowhere", existing, L""}));
    Click(dialog_.cmdOK);
    // Saving adds a backslash and a semicolon to each folder, so "c:\a" becomes "c:\a\;", and
    // leaves out the empty row. The path accepted with Yes is saved like the others.
    EXPECT_EQ(Option("IncludePath"), "c:\\a\\;C:\\nowhere\\;" + velkast::com::AnsiFromWide(existing) + "\\;");
    EXPECT_EQ(Option("LibPath"), "c:\\lib");
    EXPECT_EQ(Option("ExePath"), "");
}

TEST_F(Setup, MovedRowsAndRepeatedFoldersAreSavedOnce)
{
    // Both entries name the same folder; they differ only in case and in the closing backslash.
    SaveOption(library_, OPTION_INCLUDEPATH, std::string("c:\\x;C:\\X\\;"));
    Open();
    ChooseTab(2);
    dialog_.lstDir.SetListIndex(0);
    Click(dialog_.cmdUp);
    EXPECT_EQ(Rows(dialog_.lstDir), (Strings{L"c:\\x", L"C:\\X\\", L""})) << "the first row cannot go up";
    dialog_.lstDir.SetListIndex(2);
    Click(dialog_.cmdDown);
    EXPECT_EQ(Rows(dialog_.lstDir), (Strings{L"c:\\x", L"C:\\X\\", L""})) << "the last row cannot go down";
    dialog_.lstDir.SetListIndex(1);
    // Row 1 changes places with the empty row 2. The last row is then no longer empty, so another
    // empty one is added and the list grows from three rows to four.
    Click(dialog_.cmdDown);
    EXPECT_EQ(Rows(dialog_.lstDir), (Strings{L"c:\\x", L"", L"C:\\X\\", L""}));
    // The selection follows the moved row, so the next click on Up moves the same folder back.
    EXPECT_EQ(dialog_.lstDir.ListIndex(), 2);
    Click(dialog_.cmdUp);
    EXPECT_EQ(Rows(dialog_.lstDir), (Strings{L"c:\\x", L"C:\\X\\", L"", L""}));
    Click(dialog_.cmdOK);
    // Both empty rows are left out. With its backslash added, "c:\x" equals "C:\X\" apart from
    // case, so only the first is saved, in its own spelling.
    EXPECT_EQ(Option("IncludePath"), "c:\\x\\;");
}

TEST_F(Setup, HelpFileRowsAreAddedEditedAndProtected)
{
    Open();
    ChooseTab(4);
    {
        DialogResponder responder(L"");
        // Row 2 is one of the entries that are there from the start. Delete refuses it with a
        // message and leaves the row.
        SelectHelpRow(2);
        Click(dialog_.cmdDelete);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Can not remove this help file!");
    }
    EXPECT_EQ(dialog_.lstHelpFile.ItemCount(), 2);
    {
        HelpPropertiesAnswer answer(L"Mine", L"C:\\help\\mine.chm", true);
        Click(dialog_.cmdAdd);
        EXPECT_EQ(answer.shown, (Strings{L"<new>", L""}));
    }
    {
        // A category without a file adds no row, even after OK.
        HelpPropertiesAnswer answer(L"Nothing", L"", true);
        Click(dialog_.cmdAdd);
    }
    EXPECT_EQ(dialog_.lstHelpFile.ItemCount(), 3) << "a row needs a file";
    {
        // The texts are typed into the fields and Cancel is pressed after that, so the row must
        // keep its old values in spite of them.
        HelpPropertiesAnswer answer(L"Changed", L"C:\\changed.chm", false);
        SelectHelpRow(3);
        Click(dialog_.cmdEdit);
        EXPECT_EQ(answer.shown, (Strings{L"Mine", L"C:\\help\\mine.chm"}));
    }
    EXPECT_EQ(HelpRows(dialog_.lstHelpFile)[2], L"Mine|C:\\help\\mine.chm") << "Cancel keeps the row";
    {
        // The entry that cannot be removed can still be given a file.
        HelpPropertiesAnswer answer(L"Win32 Help", L"C:\\win32.hlp", true);
        SelectHelpRow(2);
        Click(dialog_.cmdEdit);
    }
    EXPECT_EQ(HelpRows(dialog_.lstHelpFile)[1], L"Win32 Help|C:\\win32.hlp");
    // A row the user added can be deleted. The next one added takes its place, so "Other" is entry
    // 3 in the saved list.
    SelectHelpRow(3);
    Click(dialog_.cmdDelete);
    {
        HelpPropertiesAnswer answer(L"Other", L"C:\\other.chm", true);
        Click(dialog_.cmdAdd);
    }
    Click(dialog_.cmdOK);

    clsHelpFiles saved(library_);
    saved.LoadHelpFiles();
    ASSERT_EQ(saved.HelpFileCount(), 3);
    EXPECT_EQ(saved.HelpFile(2), "C:\\win32.hlp");
    EXPECT_EQ(saved.HelpFileCategory(3), "Other");
    EXPECT_EQ(saved.HelpFile(3), "C:\\other.chm");
    // The file set for Win32 Help is also the one found for "Globals" after the list has been read
    // back.
    EXPECT_EQ(saved.GetHelpFileForClass("Globals"), "C:\\win32.hlp");
}

TEST_F(Setup, CancelWritesNothing)
{
    // Read before the dialog is opened, so a write made while opening it would be noticed too.
    const std::string before = ReadFile(OptionsFile());
    Open();
    Click(dialog_.cbAutoClass);
    Click(dialog_.rbCompiler[3]);
    ChooseTab(2);
    // The folder exists, so the edit raises no question and needs no responder. This edit and the
    // move below both change the include list.
    EditRow(2, velkast::com::WideFromAnsi(folder_));
    dialog_.lstDir.SetListIndex(0);
    Click(dialog_.cmdDown);
    ChooseTab(4);
    {
        HelpPropertiesAnswer answer(L"Mine", L"C:\\mine.chm", true);
        Click(dialog_.cmdAdd);
    }
    SetText(dialog_.txtDebuggerArgs, L"changed");
    Click(dialog_.cmdCancel);
    // Cancel unloads the dialog, which drops the edited rows along with it.
    EXPECT_FALSE(dialog_.Loaded());
    EXPECT_EQ(ReadFile(OptionsFile()), before);
    // The added row was held only by the dialog's list: helpFiles_, which the dialog shares with
    // its owner, still has its two entries.
    EXPECT_EQ(helpFiles_.HelpFileCount(), 2);
}

} // namespace
} // namespace cbuilder::win::testing
