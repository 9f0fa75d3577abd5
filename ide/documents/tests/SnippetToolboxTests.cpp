// The snippet toolbox bound to a box, tree and label of the test's own, filled
// from the recording add-in's answer to event 168; its tooltips, the code
// window's context menu, a snippet chosen from it and one dragged onto the
// editor.
#include "DocumentsFixture.h"

#include "clsCodeToolbox.h"
#include "clsDocuments.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "ToolbarImages.h"

#include "Application.h"
#include "ImageList.h"
#include "PictureBox.h"
#include "Screen.h"
#include "TextControls.h"
#include "TreeView.h"

#include <commctrl.h>

#include <array>
#include <cstdlib>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::Variant;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

// The workspace window's Toolbox tab as far as the snippets need it.
class ToolboxHost : public forms::Form {
public:
    ToolboxHost() : Form(L"frmToolboxHost", forms::FormDesign{L"Toolbox", 0, 0, 3600, 5400, forms::vbSizableToolWindow})
    {
        // Any eight of the main window's pictures stand for the workspace's.
        for (int i = 1; i <= 8; ++i) {
            const HBITMAP picture = velkast::shell::MakeMenuImage(velkast::shell::MenuImageKeys()[i - 1]);
            images.Add(L"p" + std::to_wstring(i), picture, velkast::shell::kMenuImageMask);
            DeleteObject(picture);
        }
        tvCodeToolbox.Images = &images;
    }

    forms::ImageList images;
    forms::PictureBox m_toolbox;
    forms::Label lblCodeExpl;
    forms::TreeView tvCodeToolbox;

protected:
    std::vector<forms::ControlLayout> Layout() override
    {
        return {{&m_toolbox, L"m_toolbox", L"", 0, 0, 3400, 5000},
                {&lblCodeExpl, L"lblCodeExpl", L"Drag the snippet to the code window", 0, 0, 3400, 255, &m_toolbox},
                {&tvCodeToolbox, L"tvCodeToolbox", L"", 0, 255, 3400, 4500, &m_toolbox}};
    }
};

// An answer to event 168: rows of (category, name, tip) in columns 1 to 3,
// rows from 1, with a row 0 that is not read.
Variant SnippetAnswer(const std::vector<std::array<const wchar_t*, 3>>& rows)
{
    SAFEARRAYBOUND bounds[2] = {{3, 1}, {static_cast<ULONG>(rows.size() + 1), 0}};
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    for (LONG row = 0; row <= static_cast<LONG>(rows.size()); ++row) {
        for (LONG column = 1; column <= 3; ++column) {
            LONG indices[2] = {column, row};
            Variant cell(row == 0 ? L"row zero" : rows[static_cast<size_t>(row - 1)][column - 1]);
            SafeArrayPutElement(array, indices, const_cast<VARIANT*>(&cell.Get()));
        }
    }
    Variant answer;
    V_VT(answer.Receive()) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(const_cast<VARIANT*>(&answer.Get())) = array;
    return answer;
}

class SnippetToolbox : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        host.Show();
        // Beside the main window, so that the editor is the window under a drop.
        host.Move(forms::Screen::Width() - 3700, 0, 3600, 5400);
        snippets.Init(host.m_toolbox, host.tvCodeToolbox, host.lblCodeExpl);
    }
    void TearDown() override
    {
        host.Unload();
        DocumentsTest::TearDown();
    }
    void FillWith(const std::vector<std::array<const wchar_t*, 3>>& rows)
    {
        addIn->answers[168] = SnippetAnswer(rows);
        snippets.FillCodeBox();
    }
    std::vector<std::wstring> RootTexts()
    {
        std::vector<std::wstring> texts;
        for (forms::Node* node : host.tvCodeToolbox.RootNodes())
            texts.push_back(node->Text());
        return texts;
    }
    // The center of a node in the tree's client area.
    POINT NodePoint(forms::Node& node)
    {
        RECT place{};
        *reinterpret_cast<HTREEITEM*>(&place) = node.Handle();
        SendMessageW(host.tvCodeToolbox.hWnd(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&place));
        return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    }
    void MoveOverTree(POINT at, WPARAM buttons)
    {
        PostMessageW(host.tvCodeToolbox.hWnd(), WM_MOUSEMOVE, buttons, MAKELPARAM(at.x, at.y));
        forms::DoEvents();
    }

    ToolboxHost host;
    clsCodeToolbox snippets;
};

}

TEST_F(SnippetToolbox, RowsWithCategoriesABAGiveThreeCategoryNodes)
{
    FillWith({{L"A", L"first", L"tip one"}, {L"B", L"second", L"tip two"}, {L"A", L"third", L"tip three"}});
    const auto requests = addIn->EventsWithId(168);
    ASSERT_EQ(requests.size(), 1u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[0].types[i], VT_I2);
        EXPECT_EQ(requests[0].texts[i], L"0");
    }
    EXPECT_EQ(RootTexts(), (std::vector<std::wstring>{L"A", L"B", L"A"}));
    forms::Node* lastA = host.tvCodeToolbox.RootNodes()[2];
    const std::vector<forms::Node*> children = host.tvCodeToolbox.ChildNodes(*lastA);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->Text(), L"third");
    EXPECT_EQ(children[0]->Tag, L"tip three");
    EXPECT_EQ(children[0]->Image(), kSnippetPicture);
    EXPECT_EQ(lastA->Image(), kCategoryPicture);
    EXPECT_EQ(children[0]->FullPath(), L"A\\third");
}

TEST_F(SnippetToolbox, AnAnswerOfAnotherShapeGivesAnEmptyTree)
{
    FillWith({{L"A", L"first", L"tip"}});
    ASSERT_EQ(host.tvCodeToolbox.NodeCount(), 2);
    addIn->answers[168] = Variant(L"0");
    snippets.FillCodeBox();
    EXPECT_EQ(host.tvCodeToolbox.NodeCount(), 0);

    // Two columns only: column 3 is not there to read.
    SAFEARRAYBOUND bounds[2] = {{2, 1}, {2, 1}};
    Variant narrow;
    V_VT(narrow.Receive()) = VT_ARRAY | VT_BSTR;
    V_ARRAY(const_cast<VARIANT*>(&narrow.Get())) = SafeArrayCreate(VT_BSTR, 2, bounds);
    addIn->answers[168] = narrow;
    snippets.FillCodeBox();
    EXPECT_EQ(host.tvCodeToolbox.NodeCount(), 0);

    velkast::shell::SetCurrentAddIn(nullptr);
    snippets.FillCodeBox();
    EXPECT_EQ(host.tvCodeToolbox.NodeCount(), 0) << "no add-in answers \"0\"";
}

TEST_F(SnippetToolbox, HoveringShowsASnippetsTipAndNothingOverACategory)
{
    FillWith({{L"Dialogs", L"About box", L"Shows the about box"}});
    forms::Node* category = host.tvCodeToolbox.RootNodes()[0];
    category->SetExpanded(true);
    forms::Node* snippet = host.tvCodeToolbox.ChildNodes(*category)[0];
    MoveOverTree(NodePoint(*snippet), 0);
    EXPECT_EQ(host.tvCodeToolbox.ToolTipText(), L"Shows the about box");
    MoveOverTree(NodePoint(*category), 0);
    EXPECT_EQ(host.tvCodeToolbox.ToolTipText(), L"");
}

TEST_F(SnippetToolbox, TheContextMenuJoinsTheEditCommandsWithTheSnippets)
{
    frmDocument& code = Open(source);
    {
        SnippetMenu menu;
        snippets.BuildContextMenu(menu, code);
        ASSERT_EQ(GetMenuItemCount(menu.Handle()), 9) << "no separator after Goto line without snippets";
        wchar_t text[64] = {};
        GetMenuStringW(menu.Handle(), 9, text, 64, MF_BYCOMMAND);
        EXPECT_EQ(std::wstring(text), L"&Goto line...");
        EXPECT_TRUE(GetMenuState(menu.Handle(), 1, MF_BYCOMMAND) & MF_GRAYED) << "nothing selected to cut";
    }
    FillWith({{L"A", L"first", L""}, {L"B", L"second", L""}});
    SnippetMenu menu;
    snippets.BuildContextMenu(menu, code);
    ASSERT_EQ(GetMenuItemCount(menu.Handle()), 12);
    const HMENU second = GetSubMenu(menu.Handle(), 11);
    ASSERT_NE(second, nullptr);
    wchar_t text[64] = {};
    GetMenuStringW(menu.Handle(), 11, text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"B");
    EXPECT_EQ(GetMenuItemID(second, 0), kFirstSnippetId + 4) << "the snippet is the tree's fourth node";
}

TEST_F(SnippetToolbox, AChosenSnippetIsSentEvenWhenThePointerHitsNoLine)
{
    FillWith({{L"A", L"first", L""}, {L"Dialogs\\Common", L"About", L""}});
    frmDocument& code = Open(source);
    Wait(100);
    code.Editor().GotoLine(4);
    snippets.ActOnMenuChoice(kFirstSnippetId + 4, POINT{-5000, -5000}, code);
    const auto chosen = addIn->EventsWithId(169);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].objects[0], code.tBox.Dispatch());
    EXPECT_EQ(chosen[0].texts[1], L"Dialogs\\Common\\About");
    EXPECT_EQ(chosen[0].texts[2], source.wstring());
    EXPECT_EQ(code.LineNum(), 4) << "the caret stays where it was";

    snippets.ActOnMenuChoice(kFirstSnippetId + 99, POINT{0, 0}, code);
    snippets.ActOnMenuChoice(0, POINT{0, 0}, code);
    EXPECT_EQ(addIn->EventsWithId(169).size(), 1u);
}

TEST_F(SnippetToolbox, ASnippetDraggedOntoTheEditorPutsTheCaretAtTheDropAndIsSent)
{
    FillWith({{L"Loops", L"for loop", L"A counted loop"}});
    frmDocument& code = Open(source);
    Wait(100);
    forms::Node* category = host.tvCodeToolbox.RootNodes()[0];
    category->SetExpanded(true);
    forms::Node* snippet = host.tvCodeToolbox.ChildNodes(*category)[0];
    MoveOverTree(NodePoint(*snippet), MK_LBUTTON);
    EXPECT_EQ(GetCapture(), host.tvCodeToolbox.hWnd()) << "the drag has begun";
    EXPECT_EQ(host.tvCodeToolbox.SelectedItem(), snippet);

    // A point on line 3, column 5 of the editor, in the tree's client coordinates.
    const HWND editor = code.tBox.Window();
    // Test programs running beside this one share the desktop: the editor's
    // frame stays above their windows while the drop looks for the window
    // under the pointer.
    SetWindowPos(GetAncestor(editor, GA_ROOT), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    POINT target{};
    for (target.y = 0; target.y < 400; ++target.y) {
        long row = -1, line = -1;
        target.x = 40;
        if (code.Editor().MouseHitTest(target.x, target.y, row, line) && line == 3)
            break;
    }
    long column = -1, line = -1;
    ASSERT_TRUE(code.Editor().MouseHitTest(target.x, target.y, column, line));
    MapWindowPoints(editor, host.tvCodeToolbox.hWnd(), &target, 1);
    MoveOverTree(target, MK_LBUTTON);
    EXPECT_EQ(code.LineNum(), 3);
    EXPECT_EQ(shell::LongOf(code.Editor().Get(L"Col")), column + 1);
    PostMessageW(host.tvCodeToolbox.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
    forms::DoEvents();
    EXPECT_EQ(GetCapture(), nullptr);
    const auto dropped = addIn->EventsWithId(169);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].texts[1], L"Loops\\for loop");
    EXPECT_EQ(dropped[0].texts[2], source.wstring());
}

// The scene of a user's work: a code window of the sample project with its
// lists on the caret's member, the dirty mark and the caret's place in the
// status bar, beside the snippet tree. With VELKAST_SCENE_SECONDS set it
// stays that long on the screen, for a look at it under a real display.
TEST_F(SnippetToolbox, ACodeWindowWithItsListsBesideTheSnippetTree)
{
    MakeProject();
    FillWith({{L"Dialogs", L"About box", L"Shows the program's about box"},
              {L"Dialogs", L"Message box", L"Asks the user a question"},
              {L"Loops", L"for loop", L"A counted loop"},
              {L"Loops", L"while loop", L"A loop on a condition"},
              {L"Classes", L"Singleton", L"A class with one instance"}});
    for (forms::Node* category : host.tvCodeToolbox.RootNodes())
        category->SetExpanded(true);
    main.Move(0, 0, forms::Screen::Width() - 3800, forms::Screen::Height() - 600);
    frmDocument& code = Open(source);
    code.Move(0, 0, main.ScaleWidth() * 0.6, main.ScaleHeight() * 0.7);
    Wait(100);
    code.Editor().GotoLine(14);
    code.Editor().SetCol(20);
    Type(code, L" // changed");
    EXPECT_EQ(code.Caption(), L"shapes.cpp *");
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Line 14 Col 31");
    EXPECT_EQ(code.cmbClass.Text(), L"CShape");
    EXPECT_EQ(code.cmbMember.Text(), L"Draw");
    EXPECT_EQ(host.tvCodeToolbox.RootNodes().size(), 3u);
    if (const char* seconds = std::getenv("VELKAST_SCENE_SECONDS"))
        Wait(static_cast<unsigned>(std::atoi(seconds)) * 1000);
}
