// Composite controls, control arrays loaded at run time, tool tips, lists
// with several rows selected, graphical buttons and the input box, on real
// windows driven by messages; the focus moves are waited for.
#include "Application.h"
#include "Buttons.h"
#include "ControlArray.h"
#include "Form.h"
#include "InputBox.h"
#include "ListControls.h"
#include "Screen.h"
#include "TextControls.h"
#include "UserControl.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>

using namespace velkast::forms;

namespace {

// The condition is tested before anything is dispatched, so one that already holds returns true
// with no message handled. False means ten seconds passed, and the callers assert on the result.
bool PumpUntil(const std::function<bool()>& done)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        // Unsigned subtraction survives the wrap of the tick count: a start of 0xFFFFFFF0 and a
        // reading of 0x10 give 0x20, or 32 ms.
        if (GetTickCount() - start > 10000)
            return false;
        DoEvents();
        // Sleeps until new input arrives, but for 10 ms at most, so the loop neither spins nor
        // misses a condition that becomes true without a message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

// A text box with a button, the button's click raised as the composite's own event.
class PathPair : public UserControl {
public:
    TextBox txtPath;
    CommandButton cmdPick;
    std::function<void()> Picked;
    // Resize and focus notifications in the order they came. Tests read its front or clear it
    // first to get a known start.
    std::vector<std::wstring> log;

    PathPair()
    {
        // Picked is looked up at the moment of the click, so a test may assign it after
        // construction, and a click with no handler assigned does nothing.
        cmdPick.Click = [this] {
            if (Picked)
                Picked();
        };
    }

protected:
    std::vector<ControlLayout> Parts() override
    {
        // Places are in twips: the text box covers 0 to 1500 and the button 1500 to 1800, together
        // the width the form's layout gives the pair.
        return {{&txtPath, L"txtPath", L"", 0, 0, 1500, 300}, {&cmdPick, L"cmdPick", L"...", 1500, 0, 300, 300}};
    }
    void UserControl_Resize() override
    {
        log.push_back(L"Resize");
        // Keeps the button at the right edge and at full height whatever size the composite gets.
        // With a width of 1800 its left is 1800 - 300 = 1500; the text box is not moved.
        PlacePart(cmdPick, ScaleWidth() - 300, 0, 300, ScaleHeight());
    }
    void UserControl_EnterFocus() override { log.push_back(L"EnterFocus"); }
    void UserControl_ExitFocus() override { log.push_back(L"ExitFocus"); }
};

class frmComposite : public Form {
public:
    explicit frmComposite(ScaleModeConstants scale = vbTwips)
        : Form(L"frmComposite", FormDesign{L"Composite", 300, 300, 7000, 5000, vbSizable, false, scale})
    {
    }

    PathPair pair;
    TextBox txtOther;
    ListBox lstMany;
    CommandButton cmdFace;

protected:
    std::vector<ControlLayout> Layout() override
    {
        const bool pixels = design_.scaleMode == vbPixels;
        // The layout below is written in twips, so a form scaled in pixels needs the numbers
        // divided. At 96 DPI a pixel is 15 twips: 150 becomes 10 and 1800 becomes 120.
        const double unit = pixels ? 1.0 / Screen::TwipsPerPixelX() : 1.0;
        return {{&pair, L"pair", L"", 150 * unit, 150 * unit, 1800 * unit, 300 * unit},
                {&txtOther, L"txtOther", L"", 150 * unit, 750 * unit, 1800 * unit, 300 * unit},
                {&lstMany, L"lstMany", L"", 2400 * unit, 150 * unit, 1800 * unit, 2000 * unit},
                {&cmdFace, L"cmdFace", L"Face", 150 * unit, 1500 * unit, 1200 * unit, 375 * unit}};
    }
};

class CompositeTest : public ::testing::Test {
protected:
    void Show(frmComposite& form)
    {
        form.Show();
        // Focus can only be given reliably within the active window, so the form is brought
        // forward and its activation waited for before a test goes on.
        SetForegroundWindow(form.hWnd());
        SetActiveWindow(form.hWnd());
        ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.hWnd(); }));
    }
};

// Gives a window's rectangle in the client coordinates of its container, so that it can be
// compared with a layout's numbers.
RECT PlaceIn(HWND window, HWND container)
{
    RECT place{};
    GetWindowRect(window, &place);
    // The RECT is passed as two points, so both corners are shifted from screen to client
    // coordinates and the size is kept.
    MapWindowPoints(HWND_DESKTOP, container, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

} // namespace

TEST_F(CompositeTest, PartsArePlacedInTwipsWhateverTheFormsScale)
{
    // The same twips are expected of the parts under both scales. If they followed the form's
    // scale, the 1500 of the text box would be taken as pixels in the second round.
    for (ScaleModeConstants scale : {vbTwips, vbPixels}) {
        frmComposite form(scale);
        form.Load();
        const RECT text = PlaceIn(form.pair.txtPath.hWnd(), form.pair.hWnd());
        EXPECT_EQ(GetParent(form.pair.txtPath.hWnd()), form.pair.hWnd());
        EXPECT_EQ(text.left, 0);
        EXPECT_EQ(text.right - text.left, Screen::PixelsX(1500));
        const RECT button = PlaceIn(form.pair.cmdPick.hWnd(), form.pair.hWnd());
        // The right edge less the button's width, both converted to pixels first: at 96 DPI 120 -
        // 20 = 100.
        EXPECT_EQ(button.left, Screen::PixelsX(1800) - Screen::PixelsX(300)) << "placed by the resize";
        EXPECT_FALSE(form.pair.log.empty());
        // The resize handler has run by the end of Load, ahead of any focus notification.
        EXPECT_EQ(form.pair.log.front(), L"Resize");
        form.Unload();
    }
}

TEST_F(CompositeTest, PartsRaiseTheirEventsAndTheCompositeItsOwn)
{
    frmComposite form;
    Show(form);
    int picked = 0;
    form.pair.Picked = [&] { ++picked; };
    // A sent BM_CLICK returns after the click is handled, so the count can be checked without
    // pumping. The path is button, cmdPick.Click, then Picked.
    SendMessageW(form.pair.cmdPick.hWnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(picked, 1);
    std::vector<int> keys;
    form.pair.txtPath.KeyDown = [&](int& KeyCode, int&) { keys.push_back(KeyCode); };
    // The key is posted, unlike the click, so it passes through the message loop as a typed key
    // does and has to be pumped for. The last argument is a repeat count of one.
    PostMessageW(form.pair.txtPath.hWnd(), WM_KEYDOWN, VK_F2, 1);
    ASSERT_TRUE(PumpUntil([&] { return !keys.empty(); }));
    EXPECT_EQ(keys, std::vector<int>{VK_F2});
    form.Unload();
}

TEST_F(CompositeTest, FocusEntersAndLeavesTheCompositeOnce)
{
    frmComposite form;
    Show(form);
    // Focus is first put outside the composite, so that the next move is a real entry whichever
    // control had it after activation.
    form.txtOther.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == form.txtOther.hWnd(); }));
    // Lets notifications still in the queue reach the log before it is cleared; a late one would
    // be counted as part of the moves below.
    DoEvents();
    form.pair.log.clear();

    form.pair.txtPath.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return form.pair.log.size() == 1; }));
    // Moving between the parts stays inside.
    form.pair.cmdPick.SetFocus();
    // No messages are pumped between these moves, so the composite has to tell a move between its
    // parts from a real exit even when they come in quick succession.
    form.pair.txtPath.SetFocus();
    form.txtOther.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return form.pair.log.size() == 2; }));
    // The wait ends as soon as there are two entries. One more pump gives a surplus notification
    // the chance to appear before the exact comparison.
    DoEvents();
    EXPECT_EQ(form.pair.log, (std::vector<std::wstring>{L"EnterFocus", L"ExitFocus"}));
    EXPECT_FALSE(form.pair.HasFocus());
    form.Unload();
}

TEST_F(CompositeTest, ControlArrayElementsComeAndGoAtRunTime)
{
    frmComposite form;
    Show(form);
    // Declared after the form, so the arrays are destroyed before it, yet they still exist when
    // the form is unloaded at the end.
    ControlArray<TextBox> txtField{L"txtField"};
    ControlArray<CheckBox> chkFlag{L"chkFlag"};
    std::vector<int> changed;
    // The gap between 2 and 5 shows that an index is a key and not a position. The tops come out
    // at 2500, 2900 and 4100 twips.
    for (int index : {1, 2, 5}) {
        // The last argument sets the element up before its window is made. An edit control takes
        // its multiline style at creation, so setting MultiLine on the returned element would come
        // too late for the style check below.
        TextBox& field = txtField.Load(form, index, {150, 2100.0 + 400 * index, 1500, 300}, nullptr, L"",
                                       [](TextBox& box) { box.MultiLine = true; });
        // The index is captured by value, because the handler runs after the loop variable is
        // gone.
        field.Change = [&changed, index] { changed.push_back(index); };
        EXPECT_FALSE(field.Visible()) << "hidden until shown";
        EXPECT_EQ(field.Name(), L"txtField");
        EXPECT_TRUE(GetWindowLongW(field.hWnd(), GWL_STYLE) & ES_MULTILINE);
    }
    CheckBox& flag = chkFlag.Load(form, 0, {2400, 2400, 1500, 300}, nullptr, L"Flag");
    EXPECT_EQ(flag.Caption(), L"Flag");
    EXPECT_EQ(txtField.Indexes(), (std::vector<int>{1, 2, 5}));

    SendMessageW(txtField[2].hWnd(), WM_CHAR, L'x', 1);
    EXPECT_EQ(changed, std::vector<int>{2}) << "the element's messages reach it";
    // The handle is read before unloading, since the element can no longer be asked for it
    // afterwards.
    const HWND unloaded = txtField[2].hWnd();
    txtField.Unload(2);
    EXPECT_FALSE(IsWindow(unloaded));
    EXPECT_FALSE(txtField.Contains(2));
    EXPECT_EQ(txtField.Count(), 2u);
    // Loaded again under the same index: a new element.
    txtField.Load(form, 2, {150, 2900, 1500, 300});
    EXPECT_TRUE(IsWindow(txtField[2].hWnd()));
    form.Unload();
    // Unloading the form destroys the windows but leaves the element in its array, where it now
    // reports a null handle.
    EXPECT_EQ(txtField[1].hWnd(), nullptr) << "the elements go with the form's window";
}

TEST_F(CompositeTest, ToolTipsAndSeveralSelectedRows)
{
    frmComposite form;
    // These are set before Show creates the windows. Extended selection in particular is a list
    // box style that has to be there at creation.
    form.lstMany.MultiSelect = vbMultiSelectExtended;
    form.txtOther.SetToolTipText(L"Before loading");
    form.cmdFace.Graphical = true;
    Show(form);
    // The tip set before the window existed is shown with it, and changes.
    const auto tipText = [&](const Control& control) {
        // A tooltip window knows its tools by the pair of hwnd and uId. With TTF_IDISHWND the uId
        // is the control's own handle and hwnd its parent, which for a part is the composite and
        // not the form.
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND;
        tool.hwnd = GetParent(control.hWnd());
        tool.uId = reinterpret_cast<UINT_PTR>(control.hWnd());
        wchar_t text[256] = {};
        tool.lpszText = text;
        // Tooltips are top-level windows, so they are searched across the desktop, and other
        // programs' tips turn up too. The owner is tested first, so the message with its pointer
        // goes just to tips of this form; one that does not know the tool answers false and the
        // search goes on.
        for (HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tip;
             tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) {
            if (GetWindow(tip, GW_OWNER) == form.hWnd() && SendMessageW(tip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
                SendMessageW(tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
                return std::wstring(text);
            }
        }
        return std::wstring(L"(no tip)");
    };
    EXPECT_EQ(tipText(form.txtOther), L"Before loading");
    form.txtOther.SetToolTipText(L"After loading");
    EXPECT_EQ(tipText(form.txtOther), L"After loading");
    // The part's parent is the composite, yet its tip is found in a tooltip window owned by the
    // form.
    form.pair.txtPath.SetToolTipText(L"A part's tip");
    EXPECT_EQ(tipText(form.pair.txtPath), L"A part's tip");

    for (const wchar_t* row : {L"a", L"b", L"c", L"d"})
        form.lstMany.AddItem(row);
    // Rows count from zero, so these are b and d, with c left unselected between them.
    form.lstMany.SetSelected(1, true);
    form.lstMany.SetSelected(3, true);
    EXPECT_TRUE(form.lstMany.Selected(1) && form.lstMany.Selected(3) && !form.lstMany.Selected(2));
    // A list box has no message that changes a row's text; deleting and inserting the row would
    // drop its item data and selection. The checks after SetList make sure that both survive.
    form.lstMany.SetItemData(3, 42);
    form.lstMany.SetList(3, L"D");
    EXPECT_EQ(form.lstMany.List(3), L"D");
    EXPECT_EQ(form.lstMany.ItemData(3), 42);
    EXPECT_TRUE(form.lstMany.Selected(3)) << "a row whose text changes keeps its selection";
    form.lstMany.SetListIndex(2);
    EXPECT_EQ(form.lstMany.ListIndex(), 2);
    EXPECT_TRUE(form.lstMany.Selected(2) && !form.lstMany.Selected(1)) << "selected alone";

    EXPECT_TRUE(GetWindowLongW(form.cmdFace.hWnd(), GWL_STYLE) & BS_OWNERDRAW);
    form.cmdFace.SetBackColor(RGB(10, 200, 30));
    EXPECT_EQ(form.cmdFace.BackColor(), RGB(10, 200, 30));
    // Paints the button at once if it is waiting to be painted, so its owner drawing runs with the
    // new colour before the form is unloaded.
    UpdateWindow(form.cmdFace.hWnd());
    form.Unload();
}

TEST_F(CompositeTest, TheInputBoxAnswersTheTextOrNothing)
{
    frmComposite form;
    Show(form);
    struct Case {
        const wchar_t* typed;
        bool ok;
        const wchar_t* answer;
    };
    // OK returns the typed text, Cancel returns an empty string even though text was typed, and a
    // null leaves the edit box alone so that OK returns the default, Debug.
    const Case cases[] = {{L"Release", true, L"Release"}, {L"Release", false, L""}, {nullptr, true, L"Debug"}};
    for (const Case& c : cases) {
        // The timer callback must convert to a plain function pointer and so cannot capture.
        // Static variables are reachable without a capture.
        static const Case* current;
        static std::wstring title, prompt;
        current = &c;
        // InputBox blocks this thread, so it is answered from a timer that its own message loop
        // dispatches. The timer repeats every 20 ms, and ticks that come before the box is visible
        // do nothing.
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
            for (Form* shown : Forms()) {
                if (shown->Name() != L"frmInputBox" || !shown->Visible() || !current)
                    continue;
                const HWND edit = FindWindowExW(shown->hWnd(), nullptr, L"Edit", nullptr);
                const HWND label = FindWindowExW(shown->hWnd(), nullptr, L"Static", nullptr);
                wchar_t text[256] = {};
                GetWindowTextW(label, text, 256);
                prompt = text;
                title = shown->Caption();
                if (current->typed)
                    SetWindowTextW(edit, current->typed);
                const HWND button = FindWindowExW(shown->hWnd(), nullptr, L"Button", current->ok ? L"OK" : L"Cancel");
                // Posted so that the callback and its walk over Forms() finish before the click
                // closes the box.
                PostMessageW(button, BM_CLICK, 0, 0);
                // Marks the case as answered, so a further tick before KillTimer does not click
                // again.
                current = nullptr;
            }
        });
        EXPECT_EQ(InputBox(L"New configuration name:", L"New configuration", L"Debug"), c.answer);
        // The timer would otherwise go on ticking and could answer the next case's box.
        KillTimer(nullptr, timer);
        EXPECT_EQ(title, L"New configuration");
        EXPECT_EQ(prompt, L"New configuration name:");
    }
    form.Unload();
}
