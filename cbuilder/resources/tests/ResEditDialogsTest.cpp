// The resource editor's small dialogs under Wine, driven by window messages
// from a stand-in editor window: "Edit string", "Edit include symbol",
// "Edit accelerator" and "Press accelerator key", with the key names read
// from the builder's own string table.
#include "frmResEditAccel.h"
#include "frmResEditAccelKey.h"
#include "frmResEditInclude.h"
#include "frmResEditStringTable.h"

#include "WindowsSystem.h"

#include "Application.h"
#include "TimerAct.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace cbuilder::resources {
namespace {

using velkast::forms::ComboBox;
using velkast::forms::Control;
using velkast::forms::DoEvents;
using velkast::forms::Form;

// The editor window as the dialogs see it: a form of its own with three
// symbols, counting how often a list was filled.
class TestEditorWindow : public Form, public ResourceEditorWindow {
public:
    TestEditorWindow()
        : Form(L"frmTestEditor", velkast::forms::FormDesign{L"Resource editor", 1500, 1200, 9000, 6600})
    {
    }
    Form& EditorForm() override { return *this; }
    // Clearing first keeps a second fill from doubling the list. The symbols are not in
    // alphabetical order, so a test can tell a list the dialog sorts from one left in the order
    // given here.
    void FillSymbolicValues(ComboBox& c) override
    {
        c.Clear();
        for (const wchar_t* symbol : {L"ID_FILE_OPEN", L"IDR_MAIN", L"ID_EDIT_COPY"})
            c.AddItem(symbol);
        ++fills;
    }
    int fills = 0;
};

// Failures handed to the error convention, kept.
class RecordingMessages : public UserMessages {
public:
    void Show(const std::string& text, MessageIcon) override { shown.push_back(text); }
    // Only the place of the failure is kept, joined with a dot as in
    // "frmResEditAccel.cmdOK_Click"; the exception itself is dropped.
    void ReportUnexpectedError(const std::string& module, const std::string& procedure,
                               std::exception_ptr) override
    {
        errors.push_back(module + "." + procedure);
    }
    std::vector<std::string> shown;
    std::vector<std::string> errors;
};

// A text for a failure's message.
std::string Narrow(const std::wstring& text)
{
    // Each wide character is cut to one char, which keeps ASCII only. That is enough for the
    // literals the tests print.
    return std::string(text.begin(), text.end());
}

void Click(const Control& button)
{
    // SendMessage returns only when the click has been handled. A button that opens a modal dialog
    // therefore holds this call until that dialog ends, and such a dialog must be answered by a
    // TimerAct set up beforehand.
    SendMessageW(button.hWnd(), BM_CLICK, 0, 0);
    DoEvents();
}

// Types into the field of a combo box as the keyboard does: the whole field
// selected, then the characters (a backspace for an empty text).
void Type(const ComboBox& combo, const std::wstring& text)
{
    // The characters must go to the edit field, which is a child window of the combo box, and not
    // to the combo box itself.
    const HWND field = GetWindow(combo.hWnd(), GW_CHILD);
    SendMessageW(field, EM_SETSEL, 0, -1);
    // With everything selected the first character typed replaces the old text. An empty text has
    // no such character, so a backspace deletes the selection instead.
    if (text.empty())
        SendMessageW(field, WM_CHAR, VK_BACK, 1);
    for (wchar_t c : text)
        SendMessageW(field, WM_CHAR, c, 1);
    DoEvents();
}

// Replaces a text box's whole text as a paste does.
void Type(const velkast::forms::TextBox& box, const std::wstring& text)
{
    // The two messages replace the text in one step, so tabs and line breaks go in as they are and
    // are not taken as key presses.
    SendMessageW(box.hWnd(), EM_SETSEL, 0, -1);
    SendMessageW(box.hWnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    DoEvents();
}

// Picks an item of a combo box's list as a click on it does.
void Pick(const ComboBox& combo, const std::wstring& item)
{
    // A start of -1 searches the whole list from its first row. A miss gives CB_ERR, which is
    // negative and caught by the check below.
    const LRESULT row = SendMessageW(combo.hWnd(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(item.c_str()));
    // A failed ASSERT leaves only this helper; the calling test carries on and may fail again
    // further down.
    ASSERT_GE(row, 0) << "not listed: " << Narrow(item);
    SendMessageW(combo.hWnd(), CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    // CB_SETCURSEL changes the selection without telling the parent. The notification is sent by
    // hand, or the dialog would never learn of the choice.
    SendMessageW(GetParent(combo.hWnd()), WM_COMMAND, MAKEWPARAM(combo.ControlId(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo.hWnd()));
    DoEvents();
}

std::vector<std::wstring> Items(const ComboBox& combo)
{
    std::vector<std::wstring> items;
    for (long row = 0; row < combo.ListCount(); ++row)
        items.push_back(combo.List(row));
    return items;
}

// The close box of the dialog's window.
void CloseBox(const Form& dialog)
{
    // SC_CLOSE goes through the window's normal system command handling, which turns it into
    // WM_CLOSE, so the dialog gets the chance to refuse the unload.
    SendMessageW(dialog.hWnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DoEvents();
}

// Holds the modifiers down, or lets them go, for the keys posted next.
void HoldModifiers(bool ctrl, bool shift = false, bool alt = false)
{
    BYTE state[256] = {};
    // The table is read first so that the other keys keep their state. The high bit, 0x80, marks a
    // key as down, and the table belongs to the calling thread.
    GetKeyboardState(state);
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_MENU] = alt ? 0x80 : 0;
    SetKeyboardState(state);
}

// Presses a key in a window with the modifiers held: a key with Alt comes
// as a system key, as the keyboard gives it.
void PressKey(HWND window, WORD key, bool ctrl, bool shift = false, bool alt = false)
{
    HoldModifiers(ctrl, shift, alt);
    // The key is posted so that it passes through the message loop, as a real one does. The low 1
    // is the repeat count and bit 29 says that Alt is held.
    PostMessageW(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, alt ? (1 | (1 << 29)) : 1);
    // The key is handled inside this call, so the modifiers may be let go only after it; the other
    // way round it would arrive without them.
    DoEvents();
    HoldModifiers(false);
}

// Where a form's middle is on the screen, in twips.
POINT Middle(const Form& form)
{
    return {static_cast<LONG>(form.Left() + form.Width() / 2), static_cast<LONG>(form.Top() + form.Height() / 2)};
}

void ExpectCentredOver(const Form& dialog, const Form& owner)
{
    const POINT inner = Middle(dialog), outer = Middle(owner);
    // At 96 dpi a pixel is 15 twips, so 30 allows two pixels for rounding between pixels and twips
    // and for halving odd sizes.
    EXPECT_NEAR(inner.x, outer.x, 30);
    EXPECT_NEAR(inner.y, outer.y, 30);
}

class ResEditDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The real system is used because the key names come from the string resources.
        library_.os = std::make_unique<win::WindowsSystem>();
        auto messages = std::make_unique<RecordingMessages>();
        // The plain pointer is taken before the move. From then on library_ owns the recorder and
        // messages_ only borrows it, so it is valid as long as library_ keeps that object.
        messages_ = messages.get();
        library_.messages = std::move(messages);
        // The editor has to be on the screen before a test starts, since the dialogs are centred
        // over it.
        editor_.Show();
    }
    // The dialogs that are locals of a test body are already destroyed when this runs, so the
    // editor goes last.
    void TearDown() override { editor_.Unload(); }

    TestEditorWindow editor_;
    LibraryState library_;
    RecordingMessages* messages_ = nullptr;
};

using Items_ = std::vector<std::wstring>;

TEST_F(ResEditDialogs, StringDialogShowsEscapesAsTheyAreMeantAndGivesThemBack)
{
    frmResEditStringTable dialog;
    // After C++ has read the literal, the dialog gets script text: a backslash and a t for the
    // tab, \r\n and a lone \n for the line breaks, and two kinds of escaped quote.
    dialog.InitDialog(editor_, "IDS_GREETING", "Name:\\tValue\\r\\nline two\\nsay \"\"hi\"\" or \\\"hi\\\"");
    EXPECT_EQ(dialog.Caption(), L"Edit string");
    ExpectCentredOver(dialog, editor_);
    EXPECT_EQ(editor_.fills, 1);
    EXPECT_EQ(Items(dialog.txtStringID), (Items_{L"ID_EDIT_COPY", L"ID_FILE_OPEN", L"IDR_MAIN"})) << "sorted";
    EXPECT_EQ(dialog.txtStringID.Text(), L"IDS_GREETING");
    // Both \r\n and the lone \n have become a full line break, and the doubled quote a single one.
    // The quote written with a backslash keeps its backslash.
    EXPECT_EQ(dialog.txtStringContent.Text(), L"Name:\tValue\r\nline two\r\nsay \"hi\" or \\\"hi\\\"");
    EXPECT_FALSE(dialog.result);
    // The ID is legal, yet OK stays off because nothing has been changed so far.
    EXPECT_FALSE(dialog.cmdOK.Enabled());
    EXPECT_EQ(dialog.Text(), "Name:\\tValue\\nline two\\nsay \"\"hi\"\" or \\\"hi\\\"")
        << "\\r\\n comes back as \\n, quotes as they were read";

    dialog.Show();
    Type(dialog.txtStringContent, L"Quote \" here\r\nand\tthere");
    EXPECT_TRUE(dialog.cmdOK.Enabled());
    Click(dialog.cmdOK);
    EXPECT_TRUE(dialog.result);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(dialog.ID(), "IDS_GREETING");
    EXPECT_EQ(dialog.Text(), "Quote \"\" here\\nand\\tthere") << "a typed quote is doubled";
    dialog.Unload();
}

TEST_F(ResEditDialogs, StringDialogTakesAnIdThatIsALegalNameOrANumber)
{
    struct Case { const wchar_t* id; bool ok; };
    // A number may be decimal, negative or hexadecimal. "1ABC" is neither a number nor a name,
    // because a name may not start with a digit.
    const Case cases[] = {{L"IDS_OPEN", true}, {L"12", true},     {L"-7", true},       {L"0x1F", true},
                          {L"", false},        {L"IDS OPEN", false}, {L"1ABC", false},  {L"\"text\"", false}};
    frmResEditStringTable dialog;
    dialog.InitDialog(editor_, "", "");
    dialog.Show();
    for (const Case& c : cases) {
        // All cases go through the same open dialog, so OK has to follow the field in both
        // directions: it goes off when the empty text comes after 0x1F.
        Type(dialog.txtStringID, c.id);
        EXPECT_EQ(dialog.cmdOK.Enabled(), c.ok) << Narrow(c.id);
    }
    // The last case left OK off, so it is the pick that turns it on.
    Pick(dialog.txtStringID, L"IDR_MAIN");
    EXPECT_TRUE(dialog.cmdOK.Enabled());
    EXPECT_EQ(dialog.ID(), "IDR_MAIN");
    dialog.Unload();
}

TEST_F(ResEditDialogs, StringDialogCancelAndTheCloseBoxOnlyHide)
{
    frmResEditStringTable dialog;
    dialog.InitDialog(editor_, "7", "seven");
    dialog.Show();
    Type(dialog.txtStringContent, L"changed");
    Click(dialog.cmdCancel);
    EXPECT_FALSE(dialog.result);
    EXPECT_FALSE(dialog.Visible());

    // Cancel has only hidden the form, so the same object can be set up and shown again for the
    // close box.
    dialog.InitDialog(editor_, "7", "seven");
    dialog.Show();
    Type(dialog.txtStringContent, L"changed");
    CloseBox(dialog);
    EXPECT_FALSE(dialog.result);
    EXPECT_TRUE(dialog.Loaded()) << "the close is turned into a hide";
    EXPECT_FALSE(dialog.Visible());
    dialog.Unload();
}

TEST_F(ResEditDialogs, StringDialogFocusesTheIdOrTheTextAndSelectsItFromTheStart)
{
    // 1500 characters are more than the 1024 that the dialog selects, so the limit shows.
    const std::wstring longText(1500, L'x');
    frmResEditStringTable dialog;
    dialog.InitDialog(editor_, "", "short");
    dialog.Show();
    DoEvents();
    // The focus is in the combo box's inner edit field, so the parent of the focused window is
    // compared.
    EXPECT_EQ(GetParent(GetFocus()), dialog.txtStringID.hWnd()) << "an empty ID takes the focus";
    dialog.Hide();

    dialog.InitDialog(editor_, "IDS_LONG", std::string(longText.begin(), longText.end()));
    dialog.Show();
    DoEvents();
    EXPECT_EQ(GetFocus(), dialog.txtStringContent.hWnd());
    EXPECT_EQ(dialog.txtStringContent.SelStart(), 0);
    EXPECT_EQ(dialog.txtStringContent.SelLength(), 1024) << "1024 characters of a longer text";

    // Moving the focus by code must select the text just as opening the dialog does.
    dialog.txtStringID.SetFocus();
    DoEvents();
    DWORD start = 0, end = 0;
    // The combo box writes the start and end of the selection through the two pointers. "IDS_LONG"
    // has 8 characters, so a full selection runs from 0 to 8.
    SendMessageW(dialog.txtStringID.hWnd(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 8u) << "all of a shorter text";
    dialog.Unload();
}

// Shown modally as the editor shows it: Ctrl+Enter starts a new line in
// the text, Enter presses OK.
TEST_F(ResEditDialogs, StringDialogTakesCtrlEnterAsANewLineAndEnterAsOk)
{
    frmResEditStringTable dialog;
    dialog.InitDialog(editor_, "IDS_TWO_LINES", "first");
    int step = 0, waits = 0;
    // The modal Show below does not return until the dialog closes, so the keys come from a timer
    // set up before it. The callback returns false to be called again and true when it is done.
    velkast::testing::TimerAct keys([&] {
        const HWND box = dialog.txtStringContent.hWnd();
        // Only the first step waits. 500 calls in ten seconds make one call every 20 milliseconds.
        if (step == 0 && (!dialog.Visible() || GetFocus() != box)) {
            // Ten seconds without the focus in the text: the test fails, the dialog ends.
            if (++waits < 500)
                return false;
            PostMessageW(dialog.cmdCancel.hWnd(), BM_CLICK, 0, 0);
            return true;
        }
        // The first call that finds the focus in the text makes step 1, so the next call goes on
        // to the second half below.
        if (step++ == 0) {
            // The caret goes behind the five characters of "first". Taking the focus selects the
            // text, and without this the new line would replace it.
            SendMessageW(box, EM_SETSEL, 5, 5);
            // Ctrl stays down after this call returns, because the posted Enter is handled only
            // afterwards. Letting go here would turn it into a plain Enter, which presses OK.
            HoldModifiers(true);
            // The message loop makes the key's character, a line feed.
            PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
            return false;
        }
        // Ctrl has to be up before the second Enter, or that one would start another line and the
        // dialog would stay open.
        HoldModifiers(false);
        PostMessageW(box, WM_CHAR, L's', 1);
        PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
        return true;
    });
    dialog.Show(true, &editor_);
    EXPECT_TRUE(dialog.result);
    // The text box holds the break as \r\n: "first", the break from Ctrl+Enter, then the typed s.
    // In the script text it becomes \n.
    EXPECT_EQ(dialog.txtStringContent.Text(), L"first\r\ns");
    EXPECT_EQ(dialog.Text(), "first\\ns");
    dialog.Unload();
}

TEST_F(ResEditDialogs, IncludeDialogProposesIdAndWantsALegalNameAndANumber)
{
    frmResEditInclude dialog;
    dialog.InitDialog(editor_, "", "101");
    EXPECT_EQ(dialog.Caption(), L"Edit include symbol");
    ExpectCentredOver(dialog, editor_);
    EXPECT_EQ(dialog.txtID.Text(), L"ID_");
    EXPECT_EQ(dialog.txtValue.Text(), L"101");
    EXPECT_EQ(Items(dialog.txtID), (Items_{L"ID_EDIT_COPY", L"ID_FILE_OPEN", L"IDR_MAIN"}));
    EXPECT_FALSE(dialog.cmdOK.Enabled());
    dialog.Show();

    struct Case { const wchar_t* id; const wchar_t* value; bool ok; };
    // Unlike the string dialog, this one refuses a number as the ID. The value must fit in 32
    // bits: 4294967296 is 2 to the power of 32, one more than the largest unsigned value.
    const Case cases[] = {{L"ID_VIEW_BAR", L"101", true}, {L"ID_VIEW_BAR", L"0x8000", true},
                          {L"ID_VIEW_BAR", L"-1", true},   {L"ID_VIEW_BAR", L"", false},
                          {L"ID_VIEW_BAR", L"12a", false}, {L"ID_VIEW_BAR", L"4294967296", false},
                          {L"101", L"101", false},         {L"ID VIEW", L"101", false},
                          {L"ID.VIEW", L"101", false}};
    for (const Case& c : cases) {
        // The value goes in first, so the check that runs when the ID changes must look at the
        // value as well.
        Type(dialog.txtValue, c.value);
        Type(dialog.txtID, c.id);
        EXPECT_EQ(dialog.cmdOK.Enabled(), c.ok)
            << Narrow(c.id) << " = " << Narrow(c.value);
    }
    // An empty ID keeps OK off whatever the value is, so the pick below has to be what turns it
    // on.
    Type(dialog.txtID, L"");
    Type(dialog.txtValue, L"102");
    Pick(dialog.txtID, L"ID_FILE_OPEN");
    EXPECT_TRUE(dialog.cmdOK.Enabled()) << "a symbol picked from the list";
    Click(dialog.cmdOK);
    EXPECT_TRUE(dialog.result);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(dialog.txtID.Text(), L"ID_FILE_OPEN");
    EXPECT_EQ(dialog.txtValue.Text(), L"102");

    dialog.InitDialog(editor_, "IDR_MAIN", "128");
    EXPECT_EQ(dialog.txtID.Text(), L"IDR_MAIN");
    // OK left the result true; setting the dialog up again must take it back, or a close would
    // count as accepted.
    EXPECT_FALSE(dialog.result);
    dialog.Show();
    CloseBox(dialog);
    EXPECT_FALSE(dialog.result);
    EXPECT_TRUE(dialog.Loaded());
    EXPECT_FALSE(dialog.Visible());
    dialog.Unload();
}

// The names the script uses for the keys that have one, by virtual-key code.
std::map<int, std::string> KeyNames()
{
    std::map<int, std::string> names = {
        {VK_LBUTTON, "VK_LBUTTON"},   {VK_RBUTTON, "VK_RBUTTON"},     {VK_CANCEL, "VK_CANCEL"},
        {VK_MBUTTON, "VK_MBUTTON"},   {VK_BACK, "VK_BACK"},           {VK_TAB, "VK_TAB"},
        {VK_CLEAR, "VK_CLEAR"},       {VK_RETURN, "VK_RETURN"},       {VK_PAUSE, "VK_PAUSE"},
        {VK_ESCAPE, "VK_ESCAPE"},     {VK_SPACE, "VK_SPACE"},         {VK_PRIOR, "VK_PRIOR"},
        {VK_NEXT, "VK_NEXT"},         {VK_END, "VK_END"},             {VK_HOME, "VK_HOME"},
        {VK_LEFT, "VK_LEFT"},         {VK_UP, "VK_UP"},               {VK_RIGHT, "VK_RIGHT"},
        {VK_DOWN, "VK_DOWN"},         {VK_SELECT, "VK_SELECT"},       {VK_PRINT, "VK_PRINT"},
        {VK_EXECUTE, "VK_EXECUTE"},   {VK_SNAPSHOT, "VK_SNAPSHOT"},   {VK_INSERT, "VK_INSERT"},
        {VK_DELETE, "VK_DELETE"},     {VK_HELP, "VK_HELP"},           {VK_LWIN, "VK_LWIN"},
        {VK_RWIN, "VK_RWIN"},         {VK_APPS, "VK_APPS"},           {VK_MULTIPLY, "VK_MULTIPLY"},
        {VK_ADD, "VK_ADD"},           {VK_SEPARATOR, "VK_SEPARATOR"}, {VK_SUBTRACT, "VK_SUBTRACT"},
        {VK_DECIMAL, "VK_DECIMAL"},   {VK_DIVIDE, "VK_DIVIDE"},       {VK_SCROLL, "VK_SCROLL"},
        {VK_LSHIFT, "VK_LSHIFT"},     {VK_RSHIFT, "VK_RSHIFT"},       {VK_LCONTROL, "VK_LCONTROL"},
        {VK_RCONTROL, "VK_RCONTROL"}, {VK_LMENU, "VK_LMENU"},         {VK_RMENU, "VK_RMENU"},
        {VK_PROCESSKEY, "VK_PROCESSKEY"}, {VK_ATTN, "VK_ATTN"},       {VK_CRSEL, "VK_CRSEL"},
        {VK_EXSEL, "VK_EXSEL"},       {VK_EREOF, "VK_EREOF"},         {VK_PLAY, "VK_PLAY"},
        {VK_ZOOM, "VK_ZOOM"},         {VK_NONAME, "VK_NONAME"},       {VK_PA1, "VK_PA1"},
        {VK_OEM_CLEAR, "VK_OEM_CLEAR"}};
    // The codes run on from VK_NUMPAD0, which is 96, so digit 7 lands on 103.
    for (int digit = 0; digit <= 9; ++digit)
        names[VK_NUMPAD0 + digit] = "VK_NUMPAD" + std::to_string(digit);
    // VK_F1 is 112 and the functions count from 1, hence the 1 taken off: F5 is 112 + 5 - 1 = 116.
    for (int function = 1; function <= 24; ++function)
        names[VK_F1 + function - 1] = "VK_F" + std::to_string(function);
    return names;
}

TEST_F(ResEditDialogs, KeyNamesAreTheStrings12288PlusTheKeyCode)
{
    const std::map<int, std::string> names = KeyNames();
    // 52 names are listed one by one, 10 belong to the number pad and 24 to the function keys. Two
    // names on the same code would collapse into one and make the count too small.
    ASSERT_EQ(names.size(), 86u);
    for (int code = 0; code <= 255; ++code) {
        // F5, with code 116, is string 12404. All 256 codes are tried, so a name where none
        // belongs fails the test as much as a missing or wrong one.
        const std::optional<std::string> name = library_.os->LoadStringResource(12288 + code);
        const auto expected = names.find(code);
        if (expected == names.end())
            EXPECT_FALSE(name) << code << " has no name";
        else
            EXPECT_EQ(name.value_or("(none)"), expected->second) << code;
    }
}

// The key dialog over the editor, shown and waiting for a key.
class KeyDialog : public ResEditDialogs {
protected:
    void SetUp() override
    {
        // The base comes first, because the dialog is centred over the editor it shows.
        ResEditDialogs::SetUp();
        dialog_.InitDialog(editor_);
        // The dialog is shown without being modal, so the test body goes on and can press keys
        // itself.
        dialog_.Show();
    }
    void TearDown() override
    {
        dialog_.Unload();
        ResEditDialogs::TearDown();
    }
    // Keys are posted straight to this box, so the tests do not depend on which window has the
    // focus.
    HWND Keys() const { return dialog_.txtKey.hWnd(); }

    // It is built on library_, a member of the base class, which is therefore made before the
    // dialog and destroyed after it.
    frmResEditAccelKey dialog_{library_};
};

TEST_F(KeyDialog, KeysThatOnlyModifyOthersAreWaitedPast)
{
    EXPECT_EQ(dialog_.Caption(), L"Press accelerator key");
    EXPECT_EQ(dialog_.lblPrompt.Caption(), L"Press a key to be used as the accelerator");
    ExpectCentredOver(dialog_, editor_);
    RECT box{}, client{};
    GetWindowRect(Keys(), &box);
    // The box's screen coordinates are turned into those of the dialog's client area, so both
    // rectangles can be compared. A right edge at or before the client's left edge puts the whole
    // box outside the visible part.
    MapWindowPoints(nullptr, dialog_.hWnd(), reinterpret_cast<POINT*>(&box), 2);
    GetClientRect(dialog_.hWnd(), &client);
    EXPECT_LE(box.right, client.left) << "the key box is out of sight";
    for (WORD key : {VK_SHIFT, VK_CONTROL, VK_CAPITAL, VK_NUMLOCK}) {
        // Ctrl and Shift are also marked as held while they are pressed themselves, as on a real
        // keyboard.
        PressKey(Keys(), key, key == VK_CONTROL, key == VK_SHIFT);
        EXPECT_TRUE(dialog_.Visible()) << key;
        EXPECT_FALSE(dialog_.result);
    }
    // Alt is tried apart from the others because it comes as a system key.
    PressKey(Keys(), VK_MENU, false, false, true);
    EXPECT_TRUE(dialog_.Visible()) << "Alt alone";
    EXPECT_EQ(dialog_.Key, "");
    // Ctrl was pressed in the loop above, but a modifier without a key must leave no trace in the
    // result.
    EXPECT_FALSE(dialog_.keyControl);
}

TEST_F(KeyDialog, CtrlWithALetterGivesTheQuotedLetter)
{
    // The virtual-key code of a letter is the code of its capital, so 'A' can be given directly.
    // The quotes are part of the resulting key text.
    PressKey(Keys(), 'A', true);
    EXPECT_TRUE(dialog_.result);
    EXPECT_FALSE(dialog_.Visible());
    EXPECT_EQ(dialog_.Key, "\"A\"");
    EXPECT_TRUE(dialog_.keyControl);
    EXPECT_FALSE(dialog_.keyShift);
    EXPECT_FALSE(dialog_.keyAlt);
    EXPECT_EQ(dialog_.txtKey.Text(), L"Ctrl+\"A\"");
}

TEST_F(KeyDialog, ShiftWithF5GivesItsName)
{
    PressKey(Keys(), VK_F5, false, true);
    EXPECT_TRUE(dialog_.result);
    EXPECT_EQ(dialog_.Key, "VK_F5");
    EXPECT_TRUE(dialog_.keyShift);
    EXPECT_FALSE(dialog_.keyControl);
    EXPECT_EQ(dialog_.txtKey.Text(), L"Shift+VK_F5");
}

TEST_F(KeyDialog, AltWithAKeyArrivesAsASystemKeyAndIsTaken)
{
    PressKey(Keys(), 'X', true, true, true);
    EXPECT_TRUE(dialog_.result);
    EXPECT_EQ(dialog_.Key, "\"X\"");
    EXPECT_TRUE(dialog_.keyControl && dialog_.keyShift && dialog_.keyAlt);
    // The modifiers come in a fixed order, Ctrl, Shift, Alt, each followed by a plus sign.
    EXPECT_EQ(dialog_.txtKey.Text(), L"Ctrl+Shift+Alt+\"X\"");
}

TEST_F(KeyDialog, KeysTheDialogWouldOtherwiseActOnAreCapturedToo)
{
    struct Case { WORD key; const char* name; };
    // Escape, Enter and Tab usually cancel, accept or move the focus in a dialog; here they are
    // keys like others. The two sevens must stay apart: the number pad's has a name, the other is
    // a quoted character.
    for (const Case& c : {Case{VK_ESCAPE, "VK_ESCAPE"}, Case{VK_RETURN, "VK_RETURN"}, Case{VK_TAB, "VK_TAB"},
                          Case{VK_NUMPAD7, "VK_NUMPAD7"}, Case{'7', "\"7\""}}) {
        // A captured key hides the dialog, so it is set up and shown anew for each case.
        dialog_.InitDialog(editor_);
        dialog_.Show();
        PressKey(Keys(), c.key, false);
        EXPECT_TRUE(dialog_.result) << c.name;
        EXPECT_EQ(dialog_.Key, c.name);
        EXPECT_EQ(dialog_.txtKey.Text(), std::wstring(c.name, c.name + strlen(c.name)));
    }
}

TEST_F(KeyDialog, CancelAndTheCloseBoxGiveNoKey)
{
    Click(dialog_.cmdCancel);
    EXPECT_FALSE(dialog_.result);
    EXPECT_FALSE(dialog_.Visible());
    // The dialog is shown again without a new InitDialog; closing it must still give no key.
    dialog_.Show();
    CloseBox(dialog_);
    EXPECT_FALSE(dialog_.result);
    EXPECT_TRUE(dialog_.Loaded());
    EXPECT_FALSE(dialog_.Visible());
}

// A table of two entries: ^C in ASCII, and F1 with Alt, no NOINVERT.
clsResAccel TwoEntryTable()
{
    clsResAccel table;
    table.Name = "IDR_MAIN";
    // Entries are numbered from 1, so the count of 2 makes room for the entries 1 and 2 filled
    // below.
    table.SetCount(2);
    table.SetKey(1, "\"^C\"");
    table.SetID(1, "ID_EDIT_COPY");
    table.SetNoinvert(1, true);
    table.SetKey(2, "VK_F1");
    table.SetID(2, "ID_HELP");
    table.SetVirtual(2, true);
    table.SetAlt(2, true);
    return table;
}

TEST_F(ResEditDialogs, AcceleratorDialogShowsAnEntryAndWritesItBack)
{
    clsResAccel table = TwoEntryTable();
    frmResEditAccel dialog(library_);
    // The dialog writes its changes into this very table when OK is pressed, so the table is
    // declared before the dialog and outlives it. The last argument is the number of the entry to
    // edit.
    dialog.InitDialog(editor_, table, 2);
    EXPECT_EQ(dialog.Caption(), L"Edit accelerator");
    ExpectCentredOver(dialog, editor_);
    EXPECT_EQ(Items(dialog.txtAccelID), (Items_{L"ID_FILE_OPEN", L"IDR_MAIN", L"ID_EDIT_COPY"}))
        << "in the editor's order";
    // ID_HELP is not among the editor's symbols; the field shows it all the same.
    EXPECT_EQ(dialog.txtAccelID.Text(), L"ID_HELP");
    EXPECT_EQ(dialog.txtKey.Caption(), L"VK_F1");
    // Button 0 stands for a virtual key and button 1 for ASCII. The check boxes 0, 1 and 2 are
    // Ctrl, Shift and Alt.
    EXPECT_TRUE(dialog.rbType[0].Value());
    EXPECT_FALSE(dialog.rbType[1].Value());
    EXPECT_EQ(dialog.cbModif[0].Value(), velkast::forms::vbUnchecked);
    EXPECT_EQ(dialog.cbModif[1].Value(), velkast::forms::vbUnchecked);
    EXPECT_EQ(dialog.cbModif[2].Value(), velkast::forms::vbChecked);
    EXPECT_FALSE(dialog.cmdOK.Enabled());

    dialog.Show();
    Pick(dialog.txtAccelID, L"ID_FILE_OPEN");
    EXPECT_TRUE(dialog.cmdOK.Enabled());
    // The clicks change the entry from virtual to ASCII, turn Ctrl on and turn Alt off. The key
    // text VK_F1 is not touched by this.
    Click(dialog.rbType[1]);
    Click(dialog.cbModif[0]);
    Click(dialog.cbModif[2]);
    Click(dialog.cmdOK);
    EXPECT_TRUE(dialog.result);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(dialog.accIndex, 2);
    // The entry is rewritten in its place, so the count stays the same.
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table.ID(2), "ID_FILE_OPEN");
    EXPECT_EQ(table.Key(2), "VK_F1");
    EXPECT_FALSE(table.Virtual(2));
    EXPECT_TRUE(table.Control(2));
    EXPECT_FALSE(table.Alt(2));
    EXPECT_FALSE(table.Noinvert(2)) << "an existing entry keeps its NOINVERT";

    dialog.InitDialog(editor_, table, 1);
    EXPECT_EQ(dialog.txtKey.Caption(), L"\"^C\"");
    EXPECT_TRUE(dialog.rbType[1].Value()) << "ASCII";
    EXPECT_FALSE(dialog.result);
    dialog.Unload();
}

TEST_F(ResEditDialogs, AcceleratorDialogWantsALegalIdAndAKey)
{
    clsResAccel table = TwoEntryTable();
    frmResEditAccel dialog(library_);
    // An index of -1 asks for a new entry, so ID and key start out empty.
    dialog.InitDialog(editor_, table, -1);
    EXPECT_EQ(dialog.txtAccelID.Text(), L"");
    EXPECT_EQ(dialog.txtKey.Caption(), L"");
    EXPECT_TRUE(dialog.rbType[0].Value()) << "a new entry starts virtual";
    dialog.Show();
    Type(dialog.txtAccelID, L"ID_EDIT_PASTE");
    EXPECT_FALSE(dialog.cmdOK.Enabled()) << "no key yet";

    // Entry 1 already has a key, which leaves the ID alone to decide about OK.
    dialog.InitDialog(editor_, table, 1);
    dialog.Show();
    // A number such as 7 is refused here, though the string dialog accepts it as an ID.
    for (const wchar_t* id : {L"", L"ID EDIT", L"7", L"ID_EDIT_CUT"}) {
        Type(dialog.txtAccelID, id);
        EXPECT_EQ(dialog.cmdOK.Enabled(), std::wstring(id) == L"ID_EDIT_CUT") << Narrow(id);
    }
    // The field holds a legal, changed ID when Cancel is pressed, so a write to the table would
    // show.
    Type(dialog.txtAccelID, L"ID_EDIT_CUT");
    Click(dialog.cmdCancel);
    EXPECT_FALSE(dialog.result);
    EXPECT_EQ(table.ID(1), "ID_EDIT_COPY") << "Cancel writes nothing";

    dialog.Show();
    CloseBox(dialog);
    EXPECT_FALSE(dialog.result);
    EXPECT_TRUE(dialog.Loaded());
    EXPECT_EQ(table.count(), 2);
    dialog.Unload();
}

// A new entry: its key typed in through the key dialog, which the test
// answers with Ctrl+A once it is up.
TEST_F(ResEditDialogs, NewAcceleratorTakesTheKeyPressedAndIsAddedWithNoinvert)
{
    clsResAccel table = TwoEntryTable();
    frmResEditAccel dialog(library_);
    // An index of 0 opens a new entry, as -1 does.
    dialog.InitDialog(editor_, table, 0);
    dialog.Show();
    // ASCII and Shift are chosen beforehand so that the pressed key has to overturn both: it makes
    // the entry virtual and replaces the modifiers by those really held.
    Click(dialog.rbType[1]);
    Click(dialog.cbModif[1]);
    Type(dialog.txtAccelID, L"ID_EDIT_SELECT_ALL");

    bool keyDialogWasModal = false;
    velkast::testing::TimerAct answer([&] {
        // The key dialog is made while the click on cmdTypeIn is being handled, so the test has no
        // variable for it and looks for it by type among the open forms.
        for (Form* form : velkast::forms::Forms()) {
            auto* keys = dynamic_cast<frmResEditAccelKey*>(form);
            if (!keys || !keys->Visible())
                continue;
            // A modal dialog disables its owner's window while it is up.
            keyDialogWasModal = !IsWindowEnabled(dialog.hWnd());
            // Ctrl must still be down when the posted key is handled, which happens after this
            // callback returns; it is let go once the click below has come back.
            HoldModifiers(true);
            PostMessageW(keys->txtKey.hWnd(), WM_KEYDOWN, 'A', 1);
            return true;
        }
        return false;
    });
    // This call returns only when the key dialog has taken the key and closed.
    Click(dialog.cmdTypeIn);
    HoldModifiers(false);
    EXPECT_TRUE(keyDialogWasModal);
    EXPECT_EQ(dialog.txtKey.Caption(), L"\"A\"");
    EXPECT_TRUE(dialog.rbType[0].Value()) << "a typed-in key is virtual";
    EXPECT_EQ(dialog.cbModif[0].Value(), velkast::forms::vbChecked);
    EXPECT_EQ(dialog.cbModif[1].Value(), velkast::forms::vbUnchecked) << "Shift was not held";
    EXPECT_EQ(dialog.cbModif[2].Value(), velkast::forms::vbUnchecked);
    EXPECT_TRUE(dialog.cmdOK.Enabled());

    Click(dialog.cmdOK);
    EXPECT_TRUE(dialog.result);
    // The table had two entries, so the new one is number 3, and accIndex changes from the 0 given
    // to that number.
    EXPECT_EQ(dialog.accIndex, 3);
    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(table.ID(3), "ID_EDIT_SELECT_ALL");
    EXPECT_EQ(table.Key(3), "\"A\"");
    EXPECT_TRUE(table.Virtual(3));
    EXPECT_TRUE(table.Control(3));
    EXPECT_TRUE(table.Noinvert(3)) << "a new entry gets NOINVERT";
    EXPECT_TRUE(messages_->errors.empty());
    dialog.Unload();
}

TEST_F(ResEditDialogs, CancelledKeyDialogLeavesTheEntryAsItWas)
{
    clsResAccel table = TwoEntryTable();
    frmResEditAccel dialog(library_);
    dialog.InitDialog(editor_, table, 1);
    dialog.Show();
    velkast::testing::TimerAct answer([&] {
        for (Form* form : velkast::forms::Forms()) {
            if (auto* keys = dynamic_cast<frmResEditAccelKey*>(form); keys && keys->Visible()) {
                // The click is posted, so the callback has returned before the key dialog closes.
                PostMessageW(keys->cmdCancel.hWnd(), BM_CLICK, 0, 0);
                return true;
            }
        }
        return false;
    });
    Click(dialog.cmdTypeIn);
    EXPECT_EQ(dialog.txtKey.Caption(), L"\"^C\"");
    EXPECT_TRUE(dialog.rbType[1].Value());
    // Nothing was changed by the cancelled dialog, so there is still nothing to accept.
    EXPECT_FALSE(dialog.cmdOK.Enabled());
    dialog.Unload();
}

// A numeric key (a virtual-key code written as a number) goes through the
// dialog unchanged and the table writes it bare, as rc wants it.
TEST_F(ResEditDialogs, NumericKeyStaysBare)
{
    clsResAccel table;
    table.Name = "IDR_KEYS";
    table.SetCount(1);
    // 112 is the code of F1, written as a number and not by name.
    table.SetKey(1, "112");
    table.SetID(1, "ID_HELP");
    table.SetVirtual(1, true);
    frmResEditAccel dialog(library_);
    dialog.InitDialog(editor_, table, 1);
    EXPECT_EQ(dialog.txtKey.Caption(), L"112");
    dialog.Show();
    // Ctrl and the ID are changed so that OK is on and the entry is really written back.
    Click(dialog.cbModif[0]);
    Type(dialog.txtAccelID, L"ID_CONTEXT_HELP");
    Click(dialog.cmdOK);
    EXPECT_EQ(table.Key(1), "112");
    // The key has no quotes, and CONTROL comes from the click above. NOINVERT is missing because
    // the entry had none and editing does not add it.
    EXPECT_EQ(table.MakeText(), "IDR_KEYS ACCELERATORS PRELOAD MOVEABLE PURE\r\nBEGIN\r\n"
                                "112\t,ID_CONTEXT_HELP,VIRTKEY,CONTROL\r\nEND");
    dialog.Unload();
}

TEST_F(ResEditDialogs, FullTableRefusesANewEntryThroughTheErrorConvention)
{
    clsResAccel table;
    // The table starts with every place taken, so adding one more entry has to fail.
    table.SetCount(clsResAccel::MaxEntries);
    frmResEditAccel dialog(library_);
    dialog.InitDialog(editor_, table, -1);
    dialog.Show();
    // The key is put into the label directly, which spares the test the key dialog.
    dialog.txtKey.SetCaption(L"VK_F2");
    Type(dialog.txtAccelID, L"ID_ONE_MORE");
    Click(dialog.cmdOK);
    // The failure is caught in the click's handler and reported by its place. The dialog stays
    // open with its entry, so the user can still cancel.
    EXPECT_EQ(messages_->errors, std::vector<std::string>{"frmResEditAccel.cmdOK_Click"});
    EXPECT_FALSE(dialog.result);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(table.count(), clsResAccel::MaxEntries);
    dialog.Unload();
}

} // namespace
} // namespace cbuilder::resources
