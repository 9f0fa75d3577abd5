// The intrinsic controls: their events fired by the messages a user's
// actions send, and their values read back from the windows.
#include "Application.h"
#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "PictureBox.h"
#include "Screen.h"
#include "TextControls.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <array>

using namespace velkast::forms;

namespace {

// Puts one control of each kind on a form, sends its windows the messages that clicks and keys
// would send, and compares what the handlers wrote with the expected lines. The handlers append to
// the form's log, so comparing the whole log checks the order of events and that no extra one
// fired. Other checks set a value through the control and read it back, through the control or
// from its window. Each test makes its own form, loads or shows it before sending messages to a
// window, and unloads it at the end.
class frmControls : public Form {
public:
    frmControls() : Form(L"frmControls", FormDesign{L"Controls", 0, 0, 8000, 6000})
    {
        cmdGo.Click = [this] { log.push_back(L"cmdGo_Click"); };
        // Text() is read inside the handler, so the log proves that the new text is already in
        // place when Change runs.
        txtName.Change = [this] { log.push_back(L"txtName_Change " + txtName.Text()); };
        lstView.Click = [this] { log.push_back(L"lstView_Click " + lstView.Text()); };
        lstView.DblClick = [this] { log.push_back(L"lstView_DblClick"); };
        // Set before the load because Windows fixes a combo box's kind when its window is created.
        // A drop-down list takes no typed text, so Text() is the chosen entry.
        cmbClass.Style = vbComboDropdownList;
        cmbClass.Click = [this] { log.push_back(L"cmbClass_Click " + cmbClass.Text()); };
        chkShow.Click = [this] { log.push_back(L"chkShow_Click " + std::to_wstring(chkShow.Value())); };
        optLeft.Click = [this] { log.push_back(L"optLeft_Click"); };
        optRight.Click = [this] { log.push_back(L"optRight_Click"); };
        // The handler switches its own timer off, so one tick leaves one line. Without that, later
        // ticks could add more and the exact comparison would fail.
        tmrCheck.Elapsed = [this] { log.push_back(L"tmrCheck_Timer"); tmrCheck.SetEnabled(false); };
        picInner.Click = [this] { log.push_back(L"picInner_Click"); };
    }

    CommandButton cmdGo;
    TextBox txtName;
    Label lblName;
    ListBox lstView;
    ComboBox cmbClass;
    CheckBox chkShow;
    Frame fraSide;
    OptionButton optLeft;
    OptionButton optRight;
    PictureBox picHolder;
    CommandButton picInner;
    Timer tmrCheck;
    std::vector<std::wstring> log;

protected:
    // A last column names the container, and the position then counts from it: picInner lies at
    // 100, 100 inside picHolder. The option buttons name none, so their 200, 3300 counts from the
    // form although they lie within the area of fraSide.
    std::vector<ControlLayout> Layout() override
    {
        return {
            {&cmdGo, L"cmdGo", L"Go", 100, 100, 1200, 375},
            {&lblName, L"lblName", L"Name:", 100, 600, 1200, 300},
            {&txtName, L"txtName", L"", 1400, 600, 3000, 300},
            {&lstView, L"lstView", nullptr, 100, 1000, 3000, 1500},
            {&cmbClass, L"cmbClass", nullptr, 3200, 1000, 3000, 2000},
            {&chkShow, L"chkShow", L"Show", 100, 2600, 2000, 300},
            {&fraSide, L"fraSide", L"Side", 100, 3000, 3000, 1000},
            {&optLeft, L"optLeft", L"Left", 200, 3300, 1200, 300},
            {&optRight, L"optRight", L"Right", 1500, 3300, 1200, 300},
            {&picHolder, L"picHolder", nullptr, 3200, 3000, 3000, 1500},
            {&picInner, L"picInner", L"Inner", 100, 100, 1200, 375, &picHolder},
            {&tmrCheck, L"tmrCheck", nullptr, 0, 0, 0, 0},
        };
    }
};

}

TEST(IntrinsicControls, EventsComeFromRealMessages)
{
    frmControls form;
    form.Show();
    // SendMessage returns after the window has handled the message, so the log is up to date
    // without a message loop.
    SendMessageW(form.cmdGo.hWnd(), BM_CLICK, 0, 0);
    SendMessageW(form.txtName.hWnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"abc"));
    form.lstView.AddItem(L"alpha");
    form.lstView.AddItem(L"beta");
    const LRESULT itemHeight = SendMessageW(form.lstView.hWnd(), LB_GETITEMHEIGHT, 0, 0);
    // Aims at the middle of the second row. With rows 16 pixels high, y is 16 + 8 = 24, which lies
    // in row 1.
    const LPARAM onSecond = MAKELPARAM(5, itemHeight + itemHeight / 2);
    SendMessageW(form.lstView.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, onSecond);
    SendMessageW(form.lstView.hWnd(), WM_LBUTTONUP, 0, onSecond);
    // The double click is sent as its own message, since Windows makes one from two presses only
    // for real mouse input. Two presses reach the list, yet the log must hold one Click and one
    // DblClick.
    SendMessageW(form.lstView.hWnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, onSecond);
    SendMessageW(form.lstView.hWnd(), WM_LBUTTONUP, 0, onSecond);
    SendMessageW(form.chkShow.hWnd(), BM_CLICK, 0, 0);
    SendMessageW(form.optRight.hWnd(), BM_CLICK, 0, 0);
    // A button notifies its parent window, here the picture box and not the form, so this checks
    // that a click inside a container still reaches its handler.
    SendMessageW(form.picInner.hWnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"cmdGo_Click", L"txtName_Change abc", L"lstView_Click beta",
                                                   L"lstView_DblClick", L"chkShow_Click 1", L"optRight_Click",
                                                   L"picInner_Click"}));
    EXPECT_EQ(form.lstView.ListIndex(), 1);
    EXPECT_EQ(form.chkShow.Value(), vbChecked);
    EXPECT_TRUE(form.optRight.Value());
    EXPECT_FALSE(form.optLeft.Value());
    EXPECT_EQ(GetParent(form.picInner.hWnd()), form.picHolder.hWnd());
    form.Unload();
}

TEST(IntrinsicControls, KeyAndMouseEventsComeBeforeTheControlGetsThem)
{
    frmControls form;
    form.Show();
    // KeyPress gets the character by reference, and setting it to 0 swallows the key.
    form.txtName.KeyPress = [&](int& KeyAscii) {
        form.log.push_back(L"txtName_KeyPress " + std::to_wstring(KeyAscii));
        if (KeyAscii == L'x')
            KeyAscii = 0;
    };
    form.txtName.KeyUp = [&](int& KeyCode, int&) { form.log.push_back(L"txtName_KeyUp " + std::to_wstring(KeyCode)); };
    form.lstView.MouseDown = [&](int Button, int Shift, double X, double Y) {
        form.log.push_back(L"lstView_MouseDown " + std::to_wstring(Button) + L" " + std::to_wstring(Shift) + L" " +
                           std::to_wstring(static_cast<int>(X)) + L" " + std::to_wstring(static_cast<int>(Y)));
    };
    // Drops whatever showing the form may have logged, so that the comparison covers the posted
    // messages alone.
    form.log.clear();
    // Posted messages wait in the queue and come out in this order when DoEvents runs, as typed
    // keys would.
    PostMessageW(form.txtName.hWnd(), WM_CHAR, L'x', 0);
    PostMessageW(form.txtName.hWnd(), WM_CHAR, L'y', 0);
    PostMessageW(form.txtName.hWnd(), WM_KEYUP, VK_F3, 0);
    PostMessageW(form.lstView.hWnd(), WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, MAKELPARAM(2, 3));
    DoEvents();
    // The message carries pixels while the event reports twips. At 96 dots per inch a pixel is 15
    // twips, so 2, 3 becomes 30, 45. The cast to int matches the one in the handler.
    const std::wstring x = std::to_wstring(static_cast<int>(Screen::TwipsX(2)));
    const std::wstring y = std::to_wstring(static_cast<int>(Screen::TwipsY(3)));
    // The x (120) logs a KeyPress but no Change, while the y (121) logs both, KeyPress first. F3
    // is 114, and the right button with Shift gives 2 and 1.
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"txtName_KeyPress 120", L"txtName_KeyPress 121",
                                                   L"txtName_Change y", L"txtName_KeyUp 114",
                                                   L"lstView_MouseDown 2 1 " + x + L" " + y}))
        << "the swallowed x never reached the text box";
    form.Unload();
}

TEST(IntrinsicControls, ListsAndValuesReadBack)
{
    frmControls form;
    form.Load();
    form.cmbClass.AddItem(L"CMain");
    form.cmbClass.AddItem(L"CView");
    form.cmbClass.SetItemData(1, 42);
    // Choosing an entry from code must fire Click too. Windows sends no selection notice for
    // CB_SETCURSEL, so the event can't be left to the window.
    form.cmbClass.SetListIndex(1);
    EXPECT_EQ(form.log, std::vector<std::wstring>{L"cmbClass_Click CView"});
    EXPECT_EQ(SendMessageW(form.cmbClass.hWnd(), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(form.cmbClass.ItemData(1), 42);
    EXPECT_EQ(form.cmbClass.ListCount(), 2);
    form.lstView.AddItem(L"b");
    // The index puts "a" ahead of "b", so removing entry 0 below leaves "b", with nothing selected
    // (-1).
    form.lstView.AddItem(L"a", 0);
    EXPECT_EQ(form.lstView.List(0), L"a");
    form.lstView.RemoveItem(0);
    EXPECT_EQ(form.lstView.ListCount(), 1);
    EXPECT_EQ(form.lstView.ListIndex(), -1);
    form.txtName.SetText(L"hello");
    // Takes a start and a length, not an end: 1 and 3 select "ell" in "hello".
    form.txtName.SetSelection(1, 3);
    EXPECT_EQ(form.txtName.SelStart(), 1);
    EXPECT_EQ(form.txtName.SelLength(), 3);
    form.lblName.SetCaption(L"Class:");
    wchar_t text[32] = {};
    GetWindowTextW(form.lblName.hWnd(), text, 32);
    EXPECT_STREQ(text, L"Class:");
    form.fraSide.SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(form.fraSide.hWnd()));
    form.cmdGo.SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(form.cmdGo.hWnd()));
    form.Unload();
}

TEST(IntrinsicControls, TimerFiresWhileEnabled)
{
    frmControls form;
    // Set before the load, so the interval has to be kept until the timer starts.
    form.tmrCheck.SetInterval(10);
    form.Load();
    // Sleep alone delivers no timer message; DoEvents does. The loop ends at the first log line,
    // or after 500 rounds, about five seconds, so a dead timer fails the test instead of hanging
    // it.
    for (int i = 0; i < 500 && form.log.empty(); ++i) {
        Sleep(10);
        DoEvents();
    }
    EXPECT_EQ(form.log, std::vector<std::wstring>{L"tmrCheck_Timer"});
    EXPECT_FALSE(form.tmrCheck.Enabled());
    form.Unload();
}

namespace {

// Two frames holding option buttons, as a find dialog's direction and scope.
class frmFrames : public Form {
public:
    frmFrames() : Form(L"frmFrames", FormDesign{L"Frames", 0, 0, 6000, 3000})
    {
        for (int i = 0; i < 2; ++i) {
            // i is captured by value, so each handler keeps its own index after the loop variable
            // is gone.
            optDirection[i].Click = [this, i] { log.push_back(L"optDirection_Click " + std::to_wstring(i)); };
            optScope[i].Click = [this, i] { log.push_back(L"optScope_Click " + std::to_wstring(i)); };
        }
    }

    Frame fraDirection, fraScope;
    std::array<OptionButton, 2> optDirection, optScope;
    std::vector<std::wstring> log;

protected:
    std::vector<ControlLayout> Layout() override
    {
        // Both buttons of a pair share one name, as elements of a control array. Positions count
        // from the frame: optScope[0] at 100 in a frame at 2800 stands at about 2900 on the form.
        return {{&fraDirection, L"fraDirection", L"Direction", 100, 100, 2500, 900},
                {&optDirection[0], L"optDirection", L"Up", 100, 300, 1000, 300, &fraDirection},
                {&optDirection[1], L"optDirection", L"Down", 1200, 300, 1000, 300, &fraDirection},
                {&fraScope, L"fraScope", L"Scope", 2800, 100, 2500, 900},
                {&optScope[0], L"optScope", L"Selection", 100, 300, 1000, 300, &fraScope},
                {&optScope[1], L"optScope", L"File", 1200, 300, 1000, 300, &fraScope}};
    }
};

}

TEST(IntrinsicControls, EachFrameKeepsItsOwnOptionButtons)
{
    frmFrames form;
    form.Show();
    SendMessageW(form.optDirection[1].hWnd(), BM_CLICK, 0, 0);
    SendMessageW(form.optScope[0].hWnd(), BM_CLICK, 0, 0);
    // Setting the value from code fires Click as a user's choice does, and clears optScope[0]. The
    // cleared button logs nothing.
    form.optScope[1].SetValue(true);
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"optDirection_Click 1", L"optScope_Click 0", L"optScope_Click 1"}));
    EXPECT_TRUE(form.optDirection[1].Value()) << "a choice in the other frame leaves it";
    EXPECT_FALSE(form.optDirection[0].Value());
    EXPECT_TRUE(form.optScope[1].Value());
    EXPECT_FALSE(form.optScope[0].Value());
    EXPECT_EQ(GetParent(form.optScope[0].hWnd()), form.fraScope.hWnd());
    form.Unload();
}
