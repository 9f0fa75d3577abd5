// The path box on a real form: its "..." button answered in the system's
// file dialogs by the dialog responder and in "Choose folder" by message,
// and its stored properties.
#include "ControlsTestForm.h"

#include "DialogResponder.h"
#include "OwnDialogs.h"
#include "frmBrowseForFolder.h"

#include <commdlg.h>
#include <dlgs.h>

#include <filesystem>
#include <fstream>

using namespace cbuilder::controls;
using namespace cbuilder::controls::testing;

namespace {

// Presses the path box's "..." button on a real form and checks the text, the events and the
// stored properties that come of it. The press is synchronous: it runs a modal dialog and returns
// when that dialog has closed. A test therefore arms its answer first, a DialogResponder for the
// system's file dialogs or a WhenShown timer for the folder picker, and makes its checks after the
// press. Settings on the form carry over from one loop pass to the next within a test.
std::wstring TempFolder()
{
    // The system returns this path with its closing backslash, so a bare file name can be appended
    // to it.
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return folder;
}

// A real file for the open-file dialog to find.
std::wstring MakeFile(const std::wstring& name)
{
    const std::wstring path = TempFolder() + name;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a dialog looks for it.
    std::ofstream(std::filesystem::path(path)) << "x";
    return path;
}

// Sent, not posted: the call comes back after the click's handler and its modal dialog have ended.
// Whatever answers the dialog must already be in place, or the test hangs here.
void PressSelect(selectFolderBox& box)
{
    SendMessageW(box.cmdSelect.hWnd(), BM_CLICK, 0, 0);
}

// Runs act once on the window of a shown dialog found by find(), from
// this thread's message loop (the dialog's modal one).
class WhenShown {
public:
    // The timer belongs to the thread and not to a window, so its ticks are dispatched by
    // whichever message loop is running, including the one inside the modal dialog that blocks the
    // test.
    WhenShown(std::function<bool()> act)
    {
        Act() = std::move(act);
        // With no window the system ignores the id passed in and makes its own; KillTimer needs
        // the returned one.
        timer_ = SetTimer(nullptr, 0, 20, &Tick);
    }
    // A copy would kill the same timer twice and clear the shared act while the other object still
    // waits for it.
    WhenShown(const WhenShown&) = delete;
    WhenShown& operator=(const WhenShown&) = delete;
    ~WhenShown()
    {
        // A tick already in the queue can still arrive after KillTimer. The emptied act makes it
        // do nothing, so it can't touch locals of a test that has ended.
        KillTimer(nullptr, timer_);
        Act() = nullptr;
    }

private:
    // The act answers false while its dialog is not up yet.
    static std::function<bool()>& Act()
    {
        // A timer callback gets no pointer of ours, so the act sits in a static shared by all
        // WhenShown objects. Keep one alive at a time: a second would replace the first one's act.
        static std::function<bool()> act;
        return act;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        // An act that answers false is kept and tried again about 20 ms later. Once it answers
        // true it is dropped, and further ticks pass without effect until the destructor stops the
        // timer.
        if (Act() && Act()())
            Act() = nullptr;
    }

    UINT_PTR timer_ = 0;
};

// "Choose folder" answered with OK once shown; the folder it started on is kept.
std::function<bool()> AnswerFolderPicker(std::wstring& start, std::wstring& title)
{
    // Both strings are captured by reference, so they must outlive the WhenShown that holds this
    // act. The picker is created inside the box, which is why it is looked up among the open
    // forms.
    return [&start, &title] {
        for (velkast::forms::Form* shown : velkast::forms::Forms()) {
            auto* dialog = dynamic_cast<velkast::shell::frmBrowseForFolder*>(shown);
            // A picker that is loaded but not yet visible is passed over; the next tick finds it
            // again.
            if (dialog && dialog->Visible()) {
                start = dialog->lstFolder.Path();
                title = dialog->Caption();
                // Posted so that the timer callback returns before the dialog starts to close. The
                // path and caption are read before that.
                PostMessageW(dialog->cmdOK.hWnd(), BM_CLICK, 0, 0);
                return true;
            }
        }
        return false;
    };
}

} // namespace

// The handler's version of the path is what gets written. When adding, a comma and the path follow
// the old text, even if that is empty: "a" gives "a,<path>", "" gives ",<path>", and a path
// cleared by the handler turns "a" into "a,".
TEST_F(ControlsTest, FileModeWritesTheChosenFileAsTheHandlerLeavesIt)
{
    const std::wstring chosen = MakeFile(L"velkast-chosen.txt");
    struct Case {
        bool addToText;
        const wchar_t* before;
        std::function<void(std::wstring&)> handler;
        std::wstring expected;
    };
    const Case cases[] = {
        {false, L"old", nullptr, chosen},
        {true, L"", nullptr, L"," + chosen},
        {true, L"a", nullptr, L"a," + chosen},
        {false, L"", [](std::wstring& path) { path = path.substr(path.rfind(L'\\') + 1); }, L"velkast-chosen.txt"},
        {false, L"old", [](std::wstring& path) { path.clear(); }, L""},
        {true, L"a", [](std::wstring& path) { path.clear(); }, L"a,"},
    };
    for (const Case& c : cases) {
        form.fld.SetText(c.before);
        form.fld.SetAddToText(c.addToText);
        form.fld.SetCaption(L"Select debugger program:");
        std::vector<std::wstring> handed;
        form.fld.BeforeSetFile = [&](std::wstring& path) {
            // Recorded before the case's handler edits it, so handed holds what the dialog
            // delivered.
            handed.push_back(path);
            if (c.handler)
                c.handler(path);
        };
        int changes = 0;
        form.fld.Change = [&] { ++changes; };
        velkast::testing::DialogResponder responder(chosen);
        PressSelect(form.fld);
        EXPECT_EQ(form.fld.Text(), c.expected) << c.before;
        // Stops the test here if the event did not come, as the next line reads the first element.
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0], chosen) << "exactly the chosen path, no NUL or blanks";
        // Change is expected only if the text ends up different, which it does in all six cases.
        EXPECT_EQ(changes, std::wstring(c.before) == c.expected ? 0 : 1);
        EXPECT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Select debugger program:"});
    }
}

// One counter serves the three events, so a final zero shows that none of them ran. The text is
// set before they are attached.
TEST_F(ControlsTest, CancelledDialogsChangeNothing)
{
    form.fld.SetText(L"kept");
    int events = 0;
    form.fld.BeforeSetFile = [&](std::wstring&) { ++events; };
    form.fld.BeforeSetFolder = [&](std::wstring&) { ++events; };
    form.fld.Change = [&] { ++events; };
    for (bool save : {false, true}) {
        velkast::testing::DialogResponder cancel(L"");
        form.fld.SetSaveDialog(save);
        PressSelect(form.fld);
        // Proves that a dialog really opened; otherwise a dead button would pass this test too.
        EXPECT_EQ(cancel.FileDialogTitles().size(), 1u);
    }
    {
        form.fld.SetSelectFile(false);
        // Declared before the press and bound to this block, so the timer is stopped before the
        // final checks.
        WhenShown close([] {
            for (velkast::forms::Form* shown : velkast::forms::Forms()) {
                auto* dialog = dynamic_cast<velkast::shell::frmBrowseForFolder*>(shown);
                if (dialog && dialog->Visible()) {
                    PostMessageW(dialog->cmdCancel.hWnd(), BM_CLICK, 0, 0);
                    return true;
                }
            }
            return false;
        });
        PressSelect(form.fld);
    }
    EXPECT_EQ(form.fld.Text(), L"kept");
    EXPECT_EQ(events, 0);
}

// Disabling reaches the text field but not the button, and a path picked with the button is still
// written into the disabled field.
TEST_F(ControlsTest, ADisabledBoxStillTakesThePathFromTheButton)
{
    const std::wstring chosen = MakeFile(L"velkast-disabled.txt");
    form.fld.SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(form.fld.txt.hWnd()));
    EXPECT_TRUE(IsWindowEnabled(form.fld.cmdSelect.hWnd()));
    velkast::testing::DialogResponder responder(chosen);
    PressSelect(form.fld);
    EXPECT_EQ(form.fld.Text(), chosen);
}

TEST_F(ControlsTest, TheFilterListIsTheSameWithOrWithoutAClosingBar)
{
    std::vector<std::vector<std::wstring>> lists;
    for (const wchar_t* filter : {L"EXE files (*.exe)|*.exe|All files (*.*)|*.*",
                                  L"EXE files (*.exe)|*.exe|All files (*.*)|*.*|"}) {
        form.fld.SetFilter(filter);
        form.fld.SetCaption(L"Filter check");
        std::vector<std::wstring> types;
        // Runs inside the dialog's own loop: it finds the dialog by the caption set above, copies
        // the rows of its file type list and cancels. The types vector is declared first because
        // the act writes into it.
        WhenShown readTypes([&types] {
            const HWND dialog = velkast::testing::FindOwnBox(L"Filter check");
            const HWND combo = dialog ? GetDlgItem(dialog, cmb1) : nullptr;
            // The dialog window can exist before its controls do; false asks for another try at
            // the next tick.
            if (!combo)
                return false;
            for (LRESULT i = 0; i < SendMessageW(combo, CB_GETCOUNT, 0, 0); ++i) {
                wchar_t text[256] = {};
                SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                types.emplace_back(text);
            }
            // Cancelling by a posted message lets this callback finish before the dialog goes
            // away.
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        });
        PressSelect(form.fld);
        EXPECT_EQ(form.fld.Filter(), filter) << "the filter keeps the text as set";
        lists.push_back(types);
    }
    const std::vector<std::wstring> expected = {L"EXE files (*.exe)", L"All files (*.*)"};
    // Two rows either way, holding the descriptions without the patterns: the closing bar must not
    // add an empty third row.
    EXPECT_EQ(lists[0], expected);
    EXPECT_EQ(lists[1], expected);
}

TEST_F(ControlsTest, TheSaveDialogAddsNoExtension)
{
    const std::wstring path = TempFolder() + L"velkast-saved";
    // A file left by an earlier run would spoil the case, since the responder's Yes is meant for
    // the question about a new file.
    DeleteFileW(path.c_str());
    form.fld.SetSaveDialog(true);
    form.fld.SetFilter(L"TLB files (*.tlb)|*.tlb");
    // The dialog asks whether to create the new file: Yes.
    velkast::testing::DialogResponder responder(path, IDYES);
    PressSelect(form.fld);
    // The filter offers *.tlb, yet "velkast-saved" must not become "velkast-saved.tlb".
    EXPECT_EQ(form.fld.Text(), path);
}

// The picked folder comes back with a closing backslash: "c:\windows" starts the picker on
// C:\windows and ends as "C:\windows\".
TEST_F(ControlsTest, FolderModeStartsThePickerOnTheTextAndKeepsItsBackslash)
{
    wchar_t current[MAX_PATH] = {};
    // Read at run time, because the start folder expected for an empty or unknown text depends on
    // where the tests run.
    GetCurrentDirectoryW(MAX_PATH, current);
    std::wstring currentFolder = current;
    struct Case {
        const wchar_t* text;
        bool saveDialog;
        std::wstring start;
        std::wstring expected;
    };
    const Case cases[] = {
        {L"c:\\windows", false, L"C:\\windows", L"C:\\windows\\"},
        // The save mode means nothing to the folder picker.
        {L"c:\\windows", true, L"C:\\windows", L"C:\\windows\\"},
        // No folder in the text: the picker starts in the current folder.
        {L"", false, currentFolder, currentFolder + L"\\"},
        {L"no such folder", false, currentFolder, currentFolder + L"\\"},
    };
    form.fld.SetSelectFile(false);
    form.fld.SetCaption(L"Pick a folder");
    for (const Case& c : cases) {
        form.fld.SetText(c.text);
        form.fld.SetSaveDialog(c.saveDialog);
        std::wstring handed;
        form.fld.BeforeSetFolder = [&](std::wstring& folder) { handed = folder; };
        std::wstring start, title;
        {
            // The inner block ends this timer before the next pass arms its own; the two would
            // share one act.
            WhenShown ok(AnswerFolderPicker(start, title));
            PressSelect(form.fld);
        }
        // Case is ignored, as the picker may spell the drive or folder differently from the text
        // it was given.
        EXPECT_EQ(_wcsicmp(start.c_str(), c.start.c_str()), 0) << start << L" for " << c.text;
        EXPECT_EQ(title, L"Pick a folder");
        EXPECT_EQ(_wcsicmp(form.fld.Text().c_str(), c.expected.c_str()), 0) << form.fld.Text();
        // The handler already receives the backslash, so it sees the same text that is stored.
        EXPECT_EQ(handed, form.fld.Text());
    }
    // A handler may rewrite the folder.
    form.fld.SetText(L"c:\\windows");
    // The replacement is stored as it stands, without being turned into a full path.
    form.fld.BeforeSetFolder = [](std::wstring& folder) { folder = L"relative\\"; };
    std::wstring start, title;
    WhenShown ok(AnswerFolderPicker(start, title));
    PressSelect(form.fld);
    EXPECT_EQ(form.fld.Text(), L"relative\\");
}

TEST_F(ControlsTest, TheTextIsWhollySelectedWhenTheBoxGetsTheFocus)
{
    form.fld.SetText(L"c:\\some\\path");
    // Focus goes elsewhere first, so that the box really gains it on the next line.
    form.txtOther.SetFocus();
    form.fld.txt.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == form.fld.txt.hWnd(); }));
    EXPECT_EQ(form.fld.SelStart(), 0);
    // "c:\some\path" has 12 characters, so start 0 and length 12 cover the whole text.
    EXPECT_EQ(form.fld.SelLength(), 12);
}

TEST_F(ControlsTest, PathBoxPropertiesAreStoredInOrderOnlyWhenNotDefault)
{
    const auto fresh = MakeRecordingBag();
    ASSERT_EQ(form.fld.WriteProperties(*fresh.Get()), S_OK);
    EXPECT_TRUE(fresh->written.empty()) << "a new box stores nothing";

    std::vector<std::wstring> changed;
    form.fld.PropertyChanged = [&](const std::wstring& name) { changed.push_back(name); };
    // Each setter gets a value other than the default, in the order of storage, so the same ten
    // names are expected from the notifications and from the bag.
    form.fld.SetBackColor(0x00FF00);
    form.fld.SetForeColor(0x0000FF);
    form.fld.SetEnabled(false);
    form.fld.SetText(L"c:\\x");
    form.fld.SetToolTipText(L"The folder");
    form.fld.SetSelectFile(false);
    form.fld.SetFilter(L"TLB files (*.tlb)|*.tlb");
    form.fld.SetAddToText(true);
    form.fld.SetSaveDialog(true);
    form.fld.SetCaption(L"Select existing TLB file");
    EXPECT_EQ(changed, (std::vector<std::wstring>{L"BackColor", L"ForeColor", L"Enabled", L"Text", L"ToolTipText",
                                                  L"SelectFile", L"Filter", L"AddToText", L"SaveDialog", L"Caption"}));

    const auto bag = MakeRecordingBag();
    ASSERT_EQ(form.fld.WriteProperties(*bag.Get()), S_OK);
    EXPECT_EQ(bag->written, (std::vector<std::wstring>{L"BackColor", L"ForeColor", L"Enabled", L"Text", L"ToolTipText",
                                                       L"SelectFile", L"Filter", L"AddToText", L"SaveDialog",
                                                       L"Caption"}));

    frmControls other;
    other.Load();
    ASSERT_EQ(other.fld.ReadProperties(*bag.Get()), S_OK);
    // Reading asks for fifteen names although ten were written. _Version, Font and the three
    // selection properties are missing from the bag, and the read must still succeed.
    EXPECT_EQ(bag->read, (std::vector<std::wstring>{L"_Version", L"BackColor", L"ForeColor", L"Enabled", L"Font",
                                                    L"SelLength", L"SelStart", L"SelText", L"Text", L"ToolTipText",
                                                    L"SelectFile", L"Filter", L"AddToText", L"SaveDialog", L"Caption"}));
    EXPECT_EQ(other.fld.BackColor(), 0x00FF00u);
    EXPECT_EQ(other.fld.ForeColor(), 0x0000FFu);
    EXPECT_FALSE(other.fld.Enabled());
    EXPECT_EQ(other.fld.Text(), L"c:\\x");
    EXPECT_EQ(other.fld.ToolTipText(), L"The folder");
    EXPECT_FALSE(other.fld.SelectFile());
    EXPECT_EQ(other.fld.Filter(), L"TLB files (*.tlb)|*.tlb");
    EXPECT_TRUE(other.fld.AddToText());
    EXPECT_TRUE(other.fld.SaveDialog());
    EXPECT_EQ(other.fld.Caption(), L"Select existing TLB file");
    other.Unload();
}
