// The form designer's commands on the real surface: alignment and sizing of
// the selection, the zoom commands, the form sized to and centred on the
// screen, the states of the Edit, Format and context menus read with the
// menu API, a control's own property pages and the help box.
#include "DesignerFixture.h"

#include "MenuItemState.h"
#include "clsForms.h"

#include "LateBound.h"
#include "frmMain.h"

#include "Application.h"
#include "Bstr.h"
#include "DialogResponder.h"

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::Variant;
using velkast::shell::testing::Checked;
using velkast::shell::testing::Grayed;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

// Helpers to set the designer's selection and to read a control's bounds as one text, on top of
// the fixture that opens the sample forms.
class DesignerCommands : public DesignerTest {
protected:
    static void Select(const frmDocForm& form, std::initializer_list<const wchar_t*> names)
    {
        // Passing False clears the whole selection first, so exactly the named controls are
        // selected afterwards; an empty list leaves none.
        shell::CallMember(DesignSurface(form.fc.Dispatch()).Controls().Get(), L"SelectAllControls", {Variant(false)});
        for (const wchar_t* name : names)
            ControlNamed(form, name).SetSelected(true);
    }
    static std::wstring Bounds(const frmDocForm& form, const wchar_t* name)
    {
        // Gives "left,top widthxheight", so one comparison covers all four values and a failure
        // shows the whole rectangle.
        const PropertySet control = ControlNamed(form, name);
        return Value(control, L"(Left)") + L"," + Value(control, L"(Top)") + L" " + Value(control, L"(Width)") + L"x" +
               Value(control, L"(Height)");
    }
};

}

TEST_F(DesignerCommands, AlignmentAndSizingWorkOnTheSelection)
{
    frmDocForm& form = OpenForm(L"about.form");
    Select(form, {L"lblName", L"lblVersion"});
    form.ExecuteMenuCommand(L"mnuAlignRight");
    // Both right edges are now at 190: 90 + 100 for lblName and 40 + 150 for lblVersion.
    EXPECT_EQ(Bounds(form, L"lblName"), L"90,20 100x20") << "right edges meet, sizes stay";
    EXPECT_EQ(Bounds(form, L"lblVersion"), L"40,60 150x30");
    form.ExecuteMenuCommand(L"mnuAlignTop");
    EXPECT_EQ(Bounds(form, L"lblVersion"), L"40,20 150x30");
    // Widest gives both the width 150 and shortest the height 20. The left edges stay, so the
    // right edges, now 240 and 190, no longer meet.
    form.ExecuteMenuCommand(L"mnuSizeWide");
    form.ExecuteMenuCommand(L"mnuSizeShort");
    EXPECT_EQ(Bounds(form, L"lblName"), L"90,20 150x20");
    EXPECT_EQ(Bounds(form, L"lblVersion"), L"40,20 150x20");
    EXPECT_EQ(Bounds(form, L"cmdOK"), L"200,5 70x25") << "not selected";
    // With several controls selected the property set is the form's own. The null test turns a
    // missing set into an empty class name, which fails the comparison.
    EXPECT_EQ(properties.GetSelectedProps(form.fc.Dispatch()) ? PropertySet(properties.GetSelectedProps(form.fc.Dispatch())).GetClass() : L"",
              L"Form");

    // One selected control aligns to itself; the toolbar's button runs it.
    Select(form, {L"cmdOK"});
    // Looks the button up by its Tag, which holds the name of the menu command it runs, so the
    // test does not depend on its position.
    for (long index = 1; index <= form.tBar.ButtonCount(); ++index) {
        if (form.tBar.Buttons(index).Tag != L"mnuAlignLeft")
            continue;
        // The message a click on the button sends to its parent: the command id with BN_CLICKED in
        // wParam, the toolbar's handle in lParam. It covers the way from button to command too.
        SendMessageW(form.hWnd(), WM_COMMAND, MAKEWPARAM(form.tBar.Buttons(index).CommandId(), BN_CLICKED),
                     reinterpret_cast<LPARAM>(form.tBar.hWnd()));
    }
    EXPECT_EQ(Bounds(form, L"cmdOK"), L"200,5 70x25");
}

TEST_F(DesignerCommands, TheToolbarCarriesTheCommandsWithTheirKeysTagsAndTips)
{
    frmDocForm& form = OpenForm(L"about.form");
    // Thirteen command buttons and four separators, one of them at the very start.
    ASSERT_EQ(form.tBar.ButtonCount(), 17);
    std::wstring tags, tips;
    for (long index = 1; index <= 17; ++index) {
        forms::ToolbarButton& button = form.tBar.Buttons(index);
        tags += (button.Style() == forms::tbrSeparator ? L"|" : button.Tag) + L" ";
        // A separator adds its tip without a semicolon: normally nothing, but a tip set there by
        // mistake would still show in the comparison.
        tips += button.ToolTipText + (button.Style() == forms::tbrSeparator ? L"" : L";");
        if (button.Style() != forms::tbrSeparator) {
            EXPECT_GT(button.Image(), 0) << index;
        }
    }
    EXPECT_EQ(tags, L"| mnuZoomIn mnuZoomOut mnuRefreshPict | mnuAlignLeft mnuAlignRight mnuAlignTop mnuAlignBottom | "
                    L"mnuFormatFront mnuFormatBack | mnuSizeTall mnuSizeShort mnuSizeWide mnuSizeNarrow ");
    EXPECT_EQ(tips, L"Zoom in;Zoom out;Refresh picture;Align left;Align right;Align top;Align bottom;Bring to front;"
                    L"Send to back;Size to tallest;Size to shortest;Size to widest;Size to narrowest;");
    // The leading separator has index 1, so the first command is at 2. Keys are separate from
    // tags: the key Pane belongs to the button tagged mnuRefreshPict.
    EXPECT_EQ(form.tBar.Buttons(L"ZoomIn").Index(), 2);
    EXPECT_EQ(form.tBar.Buttons(L"Pane").Index(), 4);
    EXPECT_EQ(form.imlFormatIcons.Count(), 13);
}

TEST_F(DesignerCommands, ZoomCommandsStepToTheirFactor)
{
    frmDocForm& form = OpenForm(L"about.form");
    const DesignSurface surface(form.fc.Dispatch());
    form.ExecuteMenuCommand(L"mnuZoom4");
    EXPECT_EQ(surface.ZoomFactor(), 4);
    // The form is 360 wide, so at factor 4 the container is 1440 wide. The grid is scaled by the
    // same factor and keeps its place relative to the controls.
    EXPECT_EQ(form.pContainer.InnerWidth(), 360 * 4);
    EXPECT_EQ(shell::LongOf(surface.Get(L"GridSizeX")), 4 * FormWindows().m_gridX);
    form.ExecuteMenuCommand(L"mnuZoom1");
    EXPECT_EQ(surface.ZoomFactor(), 1);
    EXPECT_EQ(form.pContainer.InnerWidth(), 360);
    form.ExecuteMenuCommand(L"mnuZoom2");
    EXPECT_EQ(surface.ZoomFactor(), 2);
    // Drops the events of the earlier zoom steps, so that an event 136 found below could only come
    // from the repeated command.
    addIn->events.clear();
    form.ExecuteMenuCommand(L"mnuZoom2");
    EXPECT_EQ(surface.ZoomFactor(), 2);
    EXPECT_EQ(form.pContainer.InnerWidth(), 720);
    EXPECT_TRUE(addIn->EventsWithId(136).empty()) << "x 2 at 2 does nothing";
    // Zooming changes the view only; the width stored for the form stays at 360 while the
    // container shows 720.
    EXPECT_EQ(Number(FormSet(form), L"(Width)"), 360);
}

TEST_F(DesignerCommands, TheFormFillsOrCentresOnTheScreen)
{
    frmDocForm& form = OpenForm(L"about.form");
    const long screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Centred before it is filled, because the expected position rests on the form's original 360
    // by 240. On a screen of 1920 by 1080 that gives left 780 and top 420.
    form.ExecuteMenuCommand(L"mnuFormatCenter");
    EXPECT_EQ(Number(FormSet(form), L"(Left)"), (screenWidth - 360) / 2);
    EXPECT_EQ(Number(FormSet(form), L"(Top)"), (screenHeight - 240) / 2);
    form.ExecuteMenuCommand(L"mnuFormatFull");
    EXPECT_EQ(Number(FormSet(form), L"(Width)"), screenWidth);
    EXPECT_EQ(Number(FormSet(form), L"(Height)"), screenHeight);
    EXPECT_EQ(form.pContainer.InnerWidth(), screenWidth) << "the container follows the form";
}

TEST_F(DesignerCommands, TheEditFormatAndContextMenusFollowTheSelection)
{
    frmDocForm& form = OpenForm(L"about.form");
    // The menu states are worked out for the main window's active form, so the checks below mean
    // nothing if another window is active.
    ASSERT_EQ(main.GetActiveForm(), &form);
    Select(form, {});
    main.mnuEdit.Click();
    // The first four items need a selected control, and the selection is empty; the other four are
    // for text and stay grey for a form.
    for (forms::Menu* item : {&main.mnuEditCut, &main.mnuEditCopy, &main.mnuEditDelete, &main.mnuEditDuplicate,
                              &main.mnuEditFind, &main.mnuEditFindNext, &main.mnuEditReplace, &main.mnuEditGoto})
        EXPECT_TRUE(Grayed(*item)) << velkast::com::AnsiFromWide(item->Name());
    EXPECT_FALSE(Grayed(main.mnuEditSelectAll));
    EXPECT_FALSE(Grayed(main.mnuEditZoom));
    EXPECT_TRUE(Checked(main.mnuZoom1));
    EXPECT_FALSE(Checked(main.mnuZoom2));

    Select(form, {L"lblName"});
    form.ExecuteMenuCommand(L"mnuZoom2");
    // Selecting and zooming do not refresh the menu by themselves; its Click handler does, so it
    // runs again before the states are read.
    main.mnuEdit.Click();
    EXPECT_FALSE(Grayed(main.mnuEditCut));
    EXPECT_FALSE(Grayed(main.mnuEditDuplicate));
    EXPECT_TRUE(Checked(main.mnuZoom2));
    EXPECT_FALSE(Checked(main.mnuZoom1));
    main.mnuFormat.Click();
    // Aligning and sizing need at least two controls to compare, while bringing to front or
    // sending to back needs a single one, as the second selection shows.
    EXPECT_TRUE(Grayed(main.mnuAlign)) << "one control";
    EXPECT_TRUE(Grayed(main.mnuSize));
    EXPECT_FALSE(Grayed(main.mnuFormatFront));
    EXPECT_FALSE(Grayed(main.mnuFormatForm));
    Select(form, {L"lblName", L"cmdOK"});
    main.mnuFormat.Click();
    EXPECT_FALSE(Grayed(main.mnuAlign));
    EXPECT_TRUE(Grayed(main.mnuFormatBack));

    // A right-button release on the surface opens the context menu; Esc closes it.
    form.ExecuteMenuCommand(L"mnuZoom1");
    Select(form, {L"lblName"});
    // Posted, not sent, because the popup menu runs its own message loop and a sent release would
    // not return until the menu closed. Esc must already be queued behind it, or that loop would
    // wait for the user.
    PostMessageW(form.fc.Window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 25));
    PostMessageW(form.fc.Window(), WM_RBUTTONUP, 0, MAKELPARAM(20, 25));
    PostMessageW(main.hWnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    forms::DoEvents();
    EXPECT_FALSE(Grayed(main.mnuFormPopupCut));
    EXPECT_FALSE(Grayed(main.mnuFormPopupSelectAll));
    EXPECT_FALSE(Grayed(main.mnuFormPopupObjectProps)) << "one control";
    // What the clipboard holds depends on the machine, so the state is compared with the clipboard
    // instead of with a fixed value.
    EXPECT_EQ(Grayed(main.mnuFormPopupPaste), !IsClipboardFormatAvailable(0x300));
}

TEST_F(DesignerCommands, TheEditorsPropertyPagesOpenAndHelpWithoutAFileSaysSo)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    const PropertySet editor = ControlNamed(form, L"Editor");
    properties.SelectControl(editor.Object(), form.fc.Dispatch());
    {
        // The property pages are a dialog but not a message box, so the responder lists them by
        // title among the other dialogs. The block ends it before the help check starts counting
        // boxes.
        velkast::testing::DialogResponder responder(L"");
        form.ExecuteMenuCommand(L"mnuFormPopupObjectProps");
        EXPECT_EQ(responder.OtherDialogTitles().size(), 1u);
    }
    // Clears the editor control from the selection, so that the help command finds lblRadius as
    // the only selected control.
    shell::CallMember(DesignSurface(form.fc.Dispatch()).Controls().Get(), L"SelectAllControls", {Variant(false)});
    ControlNamed(form, L"lblRadius").SetSelected(true);
    velkast::testing::DialogResponder responder(L"");
    form.ExecuteMenuCommand(L"mnuHelp");
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"No help file associated with the control!");
    EXPECT_EQ(responder.Boxes()[0].title, kTitle);
}
