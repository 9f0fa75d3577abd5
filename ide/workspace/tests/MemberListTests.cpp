// Member lists and parameter tips typed into a real code window of a loaded
// project, with the recording add-in naming a quick-help index (event 163).
#include "DocumentsFixture.h"

#include "clsDocuments.h"

#include "LateBound.h"
#include "TipLayout.h"
#include "clsIHelp.h"

#include "Application.h"
#include "SceneHold.h"
#include "Settings.h"

#include <algorithm>

namespace velkast::documents::testing {
namespace {

// Types into the editor of a real code window and reads back what comes up: the rows of the member
// list (lstQHelp), the parameter tip (pctIHelp) and the text of the line. Every test opens the
// sample project through OpenSample, which waits until the index built in the background answers.
// Between cases ClearLine puts the typing line back and hides both windows, so a later check sees
// the new typing alone. The typing goes to this line, which has to stay the blank one inside
// CView::Paint in the sample source.
constexpr long kTypingLine = 9;

class MemberListsAndTips : public DocumentsTest {
protected:
    void TearDown() override
    {
        DocumentsTest::TearDown();
        // Stored settings would outlast the test, and a "0" left here would turn the list or the
        // tip off for the next one.
        for (const wchar_t* section : {L"ListMembers", L"AutoParams"})
            forms::DeleteSetting(kTitle, section);
    }

    // The project of the assistance sample, its source open at the empty
    // line of CView::Paint, and the index loaded.
    frmDocument& OpenSample(const std::wstring& indexAnswer = IndexFile())
    {
        // Written over the fixture's own header and source under the same names, before the
        // project is made and the source is opened, so that both see the sample's classes.
        for (const fs::path& file : {header, source})
            fs::copy_file(fs::path(WORKSPACE_TEST_DATA) / L"assist" / file.filename(), file,
                          fs::copy_options::overwrite_existing);
        MakeProject();
        addIn->answers[163] = com::Variant(indexAnswer);
        SetWindowPos(main.hWnd(), nullptr, 0, 0, 1000, 720, SWP_NOZORDER | SWP_NOMOVE);
        frmDocument& code = Open(source);
        Resize(code, 450);
        // Opening moves the caret a moment later; the typing comes after.
        for (int i = 0; i < 500 && code.cmdFocus.Enabled(); ++i)
            Wait(10);
        // With another answer there is no index to wait for, and the wait would fail after its
        // full time.
        if (indexAnswer == IndexFile())
            WaitForIndex(code);
        ClearLine(code);
        return code;
    }

    static std::wstring IndexFile() { return (fs::path(WORKSPACE_TEST_DATA) / L"assist" / L"quickhelp.txt").wstring(); }

    // The index builds in the background: asks until its entries come.
    static void WaitForIndex(frmDocument& code)
    {
        ClearLine(code);
        // Two letters that the index has two entries for, strcpy and strlen, so two rows prove
        // that it is built.
        Type(code, L"st");
        for (int i = 0; i < 500 && code.lstQHelp.ListCount() < 2; ++i) {
            // Typing asks for the list once, perhaps too early. This asks again every 10 ms, up to
            // 500 times.
            workspace::IHelp().GetFunctionHelp(&code, false);
            Wait(10);
        }
        ASSERT_GE(code.lstQHelp.ListCount(), 2) << "the quick-help index was not built";
    }

    static void ClearLine(frmDocument& code)
    {
        code.Editor().Call(L"SetLine", {com::Variant(kTypingLine), com::Variant(L"    ")});
        // Columns count from 1, so 5 is just behind the four spaces.
        code.Editor().SetSelection(kTypingLine, 5, kTypingLine, 5, true);
        code.lstQHelp.SetVisible(false);
        code.pctIHelp.SetVisible(false);
        forms::DoEvents();
    }

    // A key pressed in the editor with Ctrl and Shift as given.
    static void Press(frmDocument& code, UINT key, bool ctrl, bool shift = false)
    {
        BYTE state[256] = {};
        GetKeyboardState(state);
        // A posted key message does not change the key state, so Ctrl and Shift are set by hand;
        // 0x80 is the bit for a key that is down.
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
        SetFocus(code.tBox.Window());
        // Posted, so that it passes through the message loop like a real key; DoEvents then
        // handles it while the state above still holds.
        PostMessageW(code.tBox.Window(), WM_KEYDOWN, key, 1);
        forms::DoEvents();
        // Released after the key was handled, or the next text typed would arrive with Ctrl down.
        state[VK_CONTROL] = state[VK_SHIFT] = 0;
        SetKeyboardState(state);
    }

    static std::vector<std::wstring> Rows(frmDocument& code)
    {
        std::vector<std::wstring> rows;
        for (long i = 0; i < code.lstQHelp.ListCount(); ++i)
            rows.push_back(code.lstQHelp.List(i));
        return rows;
    }

    // The code window restored from its maximised state and sized.
    static void Resize(frmDocument& code, long height, long width = 700)
    {
        ShowWindow(code.hWnd(), SW_RESTORE);
        SetWindowPos(code.hWnd(), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE);
        forms::DoEvents();
    }

    static std::wstring CaretLine(frmDocument& code) { return code.Editor().Line(kTypingLine); }

    // The bold part of the tip as it is drawn.
    static std::wstring BoldPart()
    {
        // The first line with a bold part decides; without one the answer is empty.
        for (const workspace::TipLineParts& line : workspace::TipLinesWithBold(workspace::IHelp().m_Tip))
            if (!line.bold.empty())
                return line.bold;
        return {};
    }

    static RECT RectIn(frmDocument& code, HWND window)
    {
        RECT r{};
        GetWindowRect(window, &r);
        // Takes the rectangle as two points from the screen to the code window's client area, so
        // that the list, the tip and the editor can be compared with each other.
        MapWindowPoints(HWND_DESKTOP, code.hWnd(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // In the order of the list, methods and fields together. The tests on the selection count on
    // there being four.
    const std::vector<std::wstring> shapeMembers{L"CShape::Area ()", L"CShape::Draw ()",
                                                 L"CShape::Move (int left, int top)", L"int CShape::m_radius"};
};

TEST_F(MemberListsAndTips, APlainWordNeedsTwoLettersAndOffersLocalsAndIndexEntries)
{
    frmDocument& code = OpenSample();
    Type(code, L"s");
    EXPECT_FALSE(code.lstQHelp.Visible());
    Type(code, L"t");
    EXPECT_TRUE(code.lstQHelp.Visible());
    EXPECT_EQ(Rows(code), (std::vector<std::wstring>{L"strcpy (char* destination, const char* source)",
                                                     L"strlen (const char* text)"}));
    EXPECT_EQ(code.lstQHelp.ListIndex(), 0);

    ClearLine(code);
    Type(code, L"co");
    const std::vector<std::wstring> rows = Rows(code);
    // Looks for the local variable alone, as the index may have entries that begin with "co" too.
    EXPECT_NE(std::find(rows.begin(), rows.end(), L"counter"), rows.end());
}

TEST_F(MemberListsAndTips, AnOperatorAfterAnObjectOrClassListsAllItsMembers)
{
    frmDocument& code = OpenSample();
    const std::vector<std::wstring> stringMembers{L"CString::Format (const char* format, ...)",
                                                  L"CString::GetLength ()", L"CString::Mid (int first, int count)"};
    // Each case names an object or class in another way; the last one names nothing known and must
    // leave the list hidden.
    struct Case { std::wstring typed; std::vector<std::wstring> rows; } cases[] = {
        {L"pLocal->", shapeMembers},     // declared with a star in the function
        {L"m_pShape->", shapeMembers},   // a member declared in the header
        {L"CShape::", shapeMembers},
        {L"name.", stringMembers},       // a class only the index knows
        {L"nothing->", {}},
    };
    for (const Case& c : cases) {
        ClearLine(code);
        Type(code, c.typed);
        EXPECT_EQ(Rows(code), c.rows) << c.typed;
        EXPECT_EQ(code.lstQHelp.Visible(), !c.rows.empty()) << c.typed;
    }
}

TEST_F(MemberListsAndTips, TheSelectionStaysWhileTypingAndCtrlEnterPutsTheNameOnly)
{
    frmDocument& code = OpenSample();
    Type(code, L"pLocal->");
    velkast::testing::HoldSceneOnScreen();
    Press(code, VK_DOWN, true);
    EXPECT_EQ(code.lstQHelp.ListIndex(), 1);
    // Insert asks for the list again, which rebuilds it with the same rows.
    Press(code, VK_INSERT, false);
    EXPECT_EQ(code.lstQHelp.ListIndex(), 1) << "the same row keeps its place";
    // From row 1 the first press reaches row 0 and the second stays there.
    Press(code, VK_UP, true);
    Press(code, VK_UP, true);
    EXPECT_EQ(code.lstQHelp.ListIndex(), 0);
    for (int i = 0; i < 6; ++i)
        Press(code, VK_DOWN, true);
    // Six presses from row 0 stop at the last of the four rows.
    EXPECT_EQ(code.lstQHelp.ListIndex(), 3);
    EXPECT_EQ(CaretLine(code), L"    pLocal->") << "Ctrl+Up and Ctrl+Down only walk the list";

    Type(code, L"Mo");
    EXPECT_EQ(Rows(code), (std::vector<std::wstring>{L"CShape::Move (int left, int top)"}));
    // The narrowed list has one row, so the selection starts again at its top.
    EXPECT_EQ(code.lstQHelp.ListIndex(), 0);
    Press(code, VK_RETURN, true);
    // The typed "Mo" is completed to the name, without the class in front or the parameters
    // behind.
    EXPECT_EQ(CaretLine(code), L"    pLocal->Move");
    // Four spaces and the 12 characters of pLocal->Move fill columns 1 to 16, which leaves the
    // caret at 17.
    EXPECT_EQ(shell::LongOf(code.Editor().Get(L"Col")), 17);
    EXPECT_TRUE(code.lstQHelp.Visible());
    EXPECT_EQ(code.lstQHelp.ListCount(), 1);
}

TEST_F(MemberListsAndTips, TheTipBoldsTheParameterBeingTypedAndClosesWithTheCall)
{
    frmDocument& code = OpenSample();
    Resize(code, 400);
    Type(code, L"pLocal->Move(");
    EXPECT_TRUE(code.pctIHelp.Visible());
    EXPECT_FALSE(code.lstQHelp.Visible());
    // The bold part runs up to and including the comma. The next one starts with the space after
    // that comma and, being the last parameter, has no comma of its own.
    EXPECT_EQ(BoldPart(), L"int left,");
    Type(code, L"1,");
    EXPECT_EQ(BoldPart(), L" int top");
    velkast::testing::HoldSceneOnScreen();
    // Counted as a separator, this comma would move the bold part past the last parameter.
    Type(code, L"\"a,b\"");
    EXPECT_EQ(BoldPart(), L" int top") << "commas in a literal do not count";
    Type(code, L")");
    EXPECT_FALSE(code.pctIHelp.Visible());

    // Inside a string literal the list goes and the tip stays.
    ClearLine(code);
    Type(code, L"strlen(");
    ASSERT_TRUE(code.pctIHelp.Visible());
    // Outside a literal these two letters would bring up strcpy and strlen.
    Type(code, L"\"st");
    EXPECT_TRUE(code.pctIHelp.Visible());
    EXPECT_FALSE(code.lstQHelp.Visible());
}

TEST_F(MemberListsAndTips, AWideTipWrapsAfterCommas)
{
    frmDocument& code = OpenSample();
    Resize(code, 400);
    Type(code, L"WideTip(");
    ASSERT_TRUE(code.pctIHelp.Visible());
    const workspace::TipState& tip = workspace::IHelp().m_Tip;
    EXPECT_GT(tip.nLines, 1);
    // Lines count from 1. The last one is left out, since it ends the call and not a parameter.
    for (int k = 1; k < tip.nLines; ++k) {
        const std::wstring& line = tip.sLines[static_cast<size_t>(k)];
        ASSERT_FALSE(line.empty()) << k;
        EXPECT_EQ(line.back(), L',') << k;
    }
    RECT box = RectIn(code, code.pctIHelp.hWnd()), editor = RectIn(code, code.tBox.Window());
    // Wrapping is there to keep the tip within the editor's width.
    EXPECT_LE(box.right - box.left, editor.right - editor.left);
    EXPECT_EQ(BoldPart(), L"int first,");
}

TEST_F(MemberListsAndTips, NearTheEditorsBottomTheListAndTheTipOpenAboveTheCaret)
{
    frmDocument& code = OpenSample();
    // Low and narrow, so that a few lines reach the bottom and the tip needs several lines.
    Resize(code, 260, 320);
    // Blank lines push the typing line down to the editor's last one.
    EditorControl editor = code.Editor();
    editor.SetSelection(6, 1, 6, 1, true);
    long line = kTypingLine;
    POINT caret{};
    const RECT shown = RectIn(code, code.tBox.Window());
    // Each pass adds a blank line above the typing line until less than 60 pixels are left below
    // the caret; the limit of 60 lines stops a loop that gets nowhere.
    for (; caret.y + 60 < shown.bottom - shown.top && line < 60; ++line) {
        editor.SetSelection(6, 1, 6, 1, true);
        editor.SetSelText(L"\r\n");
        // Going to the top first makes the editor scroll down again just as far as the caret
        // needs, which leaves the caret near the bottom.
        editor.SetSelection(1, 1, 1, 1, true);
        // The blank line has already pushed the text down while line is raised after the body: in
        // the first pass line is still 9 and the text is on 10.
        editor.SetSelection(line + 1, 5, line + 1, 5, true);
        GetCaretPos(&caret);
    }
    // Shows that the loop ended for lack of room and not at its line limit.
    ASSERT_LT(shown.bottom - shown.top, caret.y + 60);

    Type(code, L"pLocal->");
    ASSERT_TRUE(code.lstQHelp.Visible());
    // The caret position is relative to the editor, so the editor's top is added before comparing.
    // The lower edge must not cover the caret's line.
    EXPECT_LE(RectIn(code, code.lstQHelp.hWnd()).bottom, shown.top + caret.y);
    // A tip of several lines.
    editor.Call(L"SetLine", {com::Variant(line), com::Variant(L"    ")});
    editor.SetSelection(line, 5, line, 5, true);
    Type(code, L"WideTip(");
    ASSERT_TRUE(code.pctIHelp.Visible());
    EXPECT_LE(RectIn(code, code.pctIHelp.hWnd()).bottom, shown.top + caret.y);

    // With room below, the list opens under the caret line.
    Resize(code, 600);
    editor.Call(L"SetLine", {com::Variant(line), com::Variant(L"    ")});
    editor.SetSelection(1, 1, 1, 1, true);
    editor.SetSelection(line, 5, line, 5, true);
    code.pctIHelp.SetVisible(false);
    // Read again, as the taller window and the scrolling have moved the caret.
    GetCaretPos(&caret);
    Type(code, L"pLocal->");
    ASSERT_TRUE(code.lstQHelp.Visible());
    EXPECT_GT(RectIn(code, code.lstQHelp.hWnd()).top, shown.top + caret.y);
}

TEST_F(MemberListsAndTips, SettingsAndColouringTurnTheListAndTheTipOff)
{
    // Both are off before the window opens, so it starts without the list and the tip.
    Documents().PutSettings(L"ListMembers", L"0");
    Documents().PutSettings(L"AutoParams", L"0");
    frmDocument& code = OpenSample();
    Type(code, L"st");
    EXPECT_FALSE(code.lstQHelp.Visible()) << "ListMembers off";
    Press(code, VK_INSERT, false);
    EXPECT_TRUE(code.lstQHelp.Visible()) << "Insert asks for the list";
    ClearLine(code);
    Type(code, L"strlen(");
    EXPECT_FALSE(code.pctIHelp.Visible()) << "AutoParams off";

    Documents().PutSettings(L"ListMembers", L"1");
    Documents().PutSettings(L"AutoParams", L"1");
    // Makes the open window take the two settings, now on again, so that just the colouring turned
    // off next can keep the list and the tip away.
    code.ApplyDefault();
    code.Editor().Put(L"SyntaxColoring", com::Variant(false));
    ClearLine(code);
    Type(code, L"pLocal->Move(");
    EXPECT_FALSE(code.pctIHelp.Visible());
    ClearLine(code);
    Type(code, L"st");
    EXPECT_FALSE(code.lstQHelp.Visible());
}

TEST_F(MemberListsAndTips, AnAddInNamingNoIndexGivesNothingEvenForProjectClasses)
{
    frmDocument& code = OpenSample(L"");
    // An empty name and "0" both mean that there is no index.
    for (const wchar_t* answer : {L"", L"0"}) {
        addIn->answers[163] = com::Variant(answer);
        ClearLine(code);
        // CShape comes from the project and not from the index, yet without an index its members
        // are not listed either.
        Type(code, L"pLocal->");
        EXPECT_FALSE(code.lstQHelp.Visible()) << answer;
        // Goes on from the same line, which now reads pLocal->Move( as in the test of the tip.
        Type(code, L"Move(");
        EXPECT_FALSE(code.pctIHelp.Visible()) << answer;
    }
}

}
}
