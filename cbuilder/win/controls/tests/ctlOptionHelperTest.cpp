// The option helper on a test form under Wine: the panel of a category (its
// columns, tool tips and tab order), and the line and Dirty after changes
// made through window messages as a user's clicks and typing send them.
#include "ctlOptionHelper.h"

#include "Form.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <fstream>

using namespace velkast::forms;
using cbuilder::controls::ctlOptionHelper;

namespace {

// Hosts an option helper on a form and checks that its panel of fields, its command line and its
// Dirty flag stay in step. The fixture shows the form, writes the definitions to a temporary file
// and initialises the helper with them and a starting line. Tests then send window messages: a
// changed field must rewrite the line, and a typed line must be read back into the fields. The
// form is made anew for each test, so changes don't carry over.
class frmOptionHost : public Form {
public:
    frmOptionHost() : Form(L"frmOptionHost", FormDesign{L"Options", 0, 0, 7600, 5200}) {}

    ctlOptionHelper options;

protected:
    std::vector<ControlLayout> Layout() override { return {{&options, L"options", nullptr, 60, 60, 7300, 4700}}; }
};

// A check box category longer than the panel, and one of each kind of field.
const char* const definitions =
    "[Compiler]\r\nNumberOfDefinedOptions=17\r\n"
    "[C1]\r\nGroup=Fields\r\nDisplay=Debugging\r\nType=Checkbox\r\nSwitch=-g\r\n"
    "[C2]\r\nGroup=Fields\r\nDisplay=Defined symbols\r\nType=ListOfSymbols\r\nSwitch=-D\r\nHasQuotes=1\r\n"
    "[C3]\r\nGroup=Fields\r\nDisplay=Optimisation\r\nType=OptionList\r\nNumberOfOptions=2\r\n"
    "[C3-1]\r\nDisplay=None\r\nSwitch=-O0\r\nDefault=1\r\n"
    "[C3-2]\r\nDisplay=Speed\r\nSwitch=-O2\r\n"
    "[C4]\r\nGroup=Many\r\nDisplay=Box 4\r\nType=Checkbox\r\nSwitch=-f4\r\n"
    "[C5]\r\nGroup=Many\r\nDisplay=Box 5\r\nType=Checkbox\r\nSwitch=-f5\r\n"
    "[C6]\r\nGroup=Many\r\nDisplay=Box 6\r\nType=Checkbox\r\nSwitch=-f6\r\n"
    "[C7]\r\nGroup=Many\r\nDisplay=Box 7\r\nType=Checkbox\r\nSwitch=-f7\r\n"
    "[C8]\r\nGroup=Many\r\nDisplay=Box 8\r\nType=Checkbox\r\nSwitch=-f8\r\n"
    "[C9]\r\nGroup=Many\r\nDisplay=Box 9\r\nType=Checkbox\r\nSwitch=-f9\r\n"
    "[C10]\r\nGroup=Many\r\nDisplay=Box 10\r\nType=Checkbox\r\nSwitch=-f10\r\n"
    "[C11]\r\nGroup=Many\r\nDisplay=Box 11\r\nType=Checkbox\r\nSwitch=-f11\r\n"
    "[C12]\r\nGroup=Many\r\nDisplay=Box 12\r\nType=Checkbox\r\nSwitch=-f12\r\n"
    "[C13]\r\nGroup=Many\r\nDisplay=Box 13\r\nType=Checkbox\r\nSwitch=-f13\r\n"
    "[C14]\r\nGroup=Many\r\nDisplay=Box 14\r\nType=Checkbox\r\nSwitch=-f14\r\n"
    "[C15]\r\nGroup=Many\r\nDisplay=Box 15\r\nType=Checkbox\r\nSwitch=-f15\r\n"
    "[C16]\r\nGroup=Many\r\nDisplay=Box 16\r\nType=Checkbox\r\nSwitch=-f16\r\n"
    "[C17]\r\nGroup=Many\r\nDisplay=Box 17\r\nType=Checkbox\r\nSwitch=-f17\r\n";

// The name is fixed, so each call overwrites the file of the one before.
std::string TemporaryFile(const char* content)
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string name = std::string(folder) + "option helper test.txt";
    // Binary mode keeps the \r\n of the definitions; text mode would write \r\r\n.
    std::ofstream(name, std::ios::binary) << content;
    return name;
}

// The text of the tool tip that the form's tip windows hold for a control.
std::wstring ToolTipOf(HWND control)
{
    // Carries the control in and the text out through the LPARAM, since a lambda that captures
    // can't serve as a system callback.
    struct Search {
        HWND control;
        std::wstring text;
    } search{control, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& found = *reinterpret_cast<Search*>(parameter);
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            if (std::wstring(className) != TOOLTIPS_CLASSW)
                return TRUE;
            wchar_t text[256] = {};
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            // With this flag a tool is identified by the control's own window handle in uId
            // together with its parent in hwnd. Both must match the way the tip was registered.
            tool.uFlags = TTF_IDISHWND;
            tool.hwnd = GetParent(found.control);
            tool.uId = reinterpret_cast<UINT_PTR>(found.control);
            tool.lpszText = text;
            // A tip window that doesn't know the control, or holds an empty text for it, is passed
            // over and the search goes on.
            if (SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) &&
                SendMessageW(window, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool)) >= 0 && text[0]) {
                found.text = text;
                // FALSE ends the enumeration at the first text found; if none is found the result
                // stays empty.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.text;
}

std::wstring WindowTextOf(HWND window)
{
    // Holds up to 1023 characters; a longer text would be cut.
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

// What a list or drop-down list sends its parent when the user picks a row.
void PickRow(HWND list, UINT setSelection, int row, int notification)
{
    // Setting the selection by message does not notify the parent, so the notification a user's
    // pick would cause is sent by hand below.
    SendMessageW(list, setSelection, static_cast<WPARAM>(row), 0);
    // The low word names the control, the high word the event. Being sent, it returns after the
    // handler has run, and callers can check results at once.
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), notification),
                 reinterpret_cast<LPARAM>(list));
}

class OptionHelperControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // IsWindowVisible is true only if the parents are visible too, so the form has to be on
        // screen for the checks.
        form.Show();
        // The starting line touches both categories: -O2 and -D"A" belong to "Fields", -f5 to
        // "Many".
        form.options.InitOptionHelper(TemporaryFile(definitions), "Compiler", "-O2 -D\"A\" -f5", "stdafx.cpp");
    }
    void TearDown() override { form.Unload(); }

    // Rows follow the groups in the definitions: 0 is "Fields", 1 is "Many".
    void ShowCategory(int row) { PickRow(form.options.lstCat.hWnd(), LB_SETCURSEL, row, LBN_SELCHANGE); }
    // The option's field: Text, CheckBox and ComboBox elements are numbered
    // in the order of their options.
    HWND CheckBoxWindow(int index) { return form.options.CheckBox[index].hWnd(); }

    frmOptionHost form;
};

TEST_F(OptionHelperControl, FirstCategoryShownWithValuesAndNothingDirty)
{
    ctlOptionHelper& options = form.options;
    // The 17 options fall into two groups, hence two rows.
    EXPECT_EQ(SendMessageW(options.lstCat.hWnd(), LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(options.lstCat.ListIndex(), 0);
    EXPECT_EQ(options.CheckBox.Count(), 2u);   // the template and "Debugging"
    EXPECT_EQ(options.Text.Count(), 2u);
    EXPECT_EQ(options.ComboBox.Count(), 2u);
    // The template and one label each for the symbols and the optimisation list; the check box
    // shows its own caption.
    EXPECT_EQ(options.Label.Count(), 3u);
    EXPECT_EQ(options.CheckBox[1].Value(), vbUnchecked);
    EXPECT_EQ(options.Text[1].Text(), L"A");
    // -O2 is the second choice, so index 1. The line wins over the choice marked Default=1, which
    // is row 0.
    EXPECT_EQ(options.ComboBox[1].ListIndex(), 1);
    EXPECT_EQ(options.Label[1].Caption(), L"Defined symbols");
    // The tag holds the option's number in the definitions, here C2, and not its index among the
    // text fields.
    EXPECT_EQ(options.Text[1].Tag, L"2");
    EXPECT_EQ(WindowTextOf(options.txtCompleteLine.hWnd()), L"-O2 -D\"A\" -f5");
    EXPECT_FALSE(IsWindowVisible(options.CheckBox[0].hWnd()));
    EXPECT_TRUE(IsWindowVisible(options.CheckBox[1].hWnd()));
    EXPECT_TRUE(GetWindowLongW(options.CheckBox[1].hWnd(), GWL_STYLE) & BS_LEFTTEXT);
    EXPECT_EQ(ToolTipOf(options.CheckBox[1].hWnd()), L"Option -g");
    EXPECT_EQ(ToolTipOf(options.Text[1].hWnd()), L"Option -D");
    EXPECT_EQ(ToolTipOf(options.ComboBox[1].hWnd()), L"Options -O0 -O2");
    RECT closed{}, dropped{};
    GetWindowRect(options.ComboBox[1].hWnd(), &closed);
    SendMessageW(options.ComboBox[1].hWnd(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    // A drop-down list created only as high as its closed field would open without room for its
    // rows.
    EXPECT_GT(dropped.bottom - dropped.top, 3 * (closed.bottom - closed.top)) << "the list drops down";
    EXPECT_FALSE(options.Dirty());
}

TEST_F(OptionHelperControl, LongCategoryContinuesInASecondColumnInTabOrder)
{
    ctlOptionHelper& options = form.options;
    ShowCategory(1);
    // C4 to C17 make 14 boxes, plus the template.
    ASSERT_EQ(options.CheckBox.Count(), 15u);
    // The text field of the first category is gone; the template remains.
    EXPECT_EQ(options.Text.Count(), 1u);
    // Box 1 is C4, so C5 with its -f5 is box 2.
    EXPECT_EQ(options.CheckBox[2].Value(), vbChecked);   // -f5
    RECT first{}, last{};
    GetWindowRect(CheckBoxWindow(1), &first);
    GetWindowRect(CheckBoxWindow(14), &last);
    EXPECT_GT(last.left, first.right) << "the last box stands in a column to the right";
    EXPECT_LT(last.top, first.bottom + 250);
    POINT corner{last.left, last.bottom};
    // The corner is a screen position and must be turned into the panel's coordinates before it is
    // compared with the panel's inner height.
    ScreenToClient(options.pctImpl.hWnd(), &corner);
    EXPECT_LE(corner.y, options.pctImpl.InnerHeight());

    HWND next = options.lstCat.hWnd();
    for (int index = 1; index <= 14; ++index) {
        // Each step starts from the window found by the last one, so the loop walks the real tab
        // order: category list, boxes 1 to 14, then the line box.
        next = GetNextDlgTabItem(form.hWnd(), next, FALSE);
        EXPECT_EQ(next, CheckBoxWindow(index)) << index;
    }
    EXPECT_EQ(GetNextDlgTabItem(form.hWnd(), next, FALSE), options.txtCompleteLine.hWnd());
    EXPECT_FALSE(options.Dirty()) << "building a panel never sets Dirty";
    EXPECT_EQ(options.ResultString(), "-O2 -D\"A\" -f5");
}

TEST_F(OptionHelperControl, CheckBoxClickRewritesTheLine)
{
    ctlOptionHelper& options = form.options;
    SendMessageW(CheckBoxWindow(1), BM_CLICK, 0, 0);
    // A newly ticked option goes to the end of the line; unticking it below cuts it out and gives
    // the old line back exactly.
    EXPECT_EQ(options.ResultString(), "-O2 -D\"A\" -f5 -g");
    EXPECT_EQ(WindowTextOf(options.txtCompleteLine.hWnd()), L"-O2 -D\"A\" -f5 -g");
    EXPECT_TRUE(options.Dirty());
    // Reset so that the second click has to set the flag by itself.
    options.SetDirty(false);
    SendMessageW(CheckBoxWindow(1), BM_CLICK, 0, 0);
    EXPECT_EQ(options.ResultString(), "-O2 -D\"A\" -f5");
    EXPECT_TRUE(options.Dirty());
}

TEST_F(OptionHelperControl, TextAndDropDownChangesRewriteTheLine)
{
    ctlOptionHelper& options = form.options;
    // The comma separates two symbols and the blank after it is dropped: the old -D"A" is cut out,
    // then -D"A" and -D"B=2" are appended.
    SendMessageW(options.Text[1].hWnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"A, B=2"));
    // The blank before a quoted value stays where the value was cut out.
    EXPECT_EQ(options.ResultString(), "-O2  -f5 -D\"A\" -D\"B=2\"");
    EXPECT_TRUE(options.Dirty());
    options.SetDirty(false);
    // Row 0 is -O0. The old -O2 is removed from the front and -O0 is added at the end, with no
    // leading blanks left.
    PickRow(options.ComboBox[1].hWnd(), CB_SETCURSEL, 0, CBN_SELCHANGE);
    EXPECT_EQ(options.ResultString(), "-f5 -D\"A\" -D\"B=2\" -O0");
    EXPECT_EQ(WindowTextOf(options.txtCompleteLine.hWnd()), L"-f5 -D\"A\" -D\"B=2\" -O0");
    EXPECT_TRUE(options.Dirty());
}

TEST_F(OptionHelperControl, TypingInTheLineBoxRereadsThePanel)
{
    ctlOptionHelper& options = form.options;
    // Selects the whole text, so the first typed character replaces it.
    SendMessageW(options.txtCompleteLine.hWnd(), EM_SETSEL, 0, -1);
    for (wchar_t typed : std::wstring(L"-g\r-D\"X\" -O0"))
        SendMessageW(options.txtCompleteLine.hWnd(), WM_CHAR, typed, 0);
    // The line break typed as \r counts as a blank in the result, while the box itself goes on
    // showing two lines.
    EXPECT_EQ(options.ResultString(), "-g -D\"X\" -O0");
    EXPECT_EQ(options.CheckBox[1].Value(), vbChecked);
    EXPECT_EQ(options.Text[1].Text(), L"X");
    EXPECT_EQ(options.ComboBox[1].ListIndex(), 0);
    EXPECT_TRUE(options.Dirty());
    EXPECT_EQ(WindowTextOf(options.txtCompleteLine.hWnd()), L"-g\r\n-D\"X\" -O0") << "the box keeps what was typed";
}

TEST_F(OptionHelperControl, TheProjectsMingwPanelAndRelease)
{
    ctlOptionHelper& options = form.options;
    // Initialises the same helper a second time, so the panel of the fixture's definitions has to
    // give way to the new one.
    options.InitOptionHelper(std::string(CBUILDER_COMPILER_DATA) + "\\mingw\\Mingw Options.txt", "Compiler",
                             "-g -Wunused -Wsign-compare -Wshadow", "stdafx.cpp");
    EXPECT_FALSE(options.Dirty());
    EXPECT_EQ(options.lstCat.List(0), L"General");
    EXPECT_EQ(options.CheckBox[1].Caption(), L"Generate debugging information");
    EXPECT_EQ(options.CheckBox[1].Value(), vbChecked);
    options.ReleaseAll();
    // Releasing removes the created fields but keeps the template, and it empties the category
    // list.
    EXPECT_EQ(options.CheckBox.Count(), 1u);
    EXPECT_EQ(SendMessageW(options.lstCat.hWnd(), LB_GETCOUNT, 0, 0), 0);
}

}
