// The form position dialog with a real designer window: opened from the
// main window's Format menu, a drag and a bare click by mouse messages
// write the form's place, and a second binding takes another form.
#include "DesignerFixture.h"

#include "FormPositionMap.h"
#include "frmFormPosition.h"

#include "LateBound.h"
#include "frmMain.h"

#include "Application.h"
#include "Screen.h"

using namespace velkast::documents;
using namespace velkast::documents::testing;
namespace forms = velkast::forms;

namespace {

// The dialog is unloaded before the base class tears down, so that it does not stay open, bound to
// a test's surface, while the fixture is taken apart.
class FormPosition : public DesignerTest {
protected:
    void TearDown() override
    {
        FormPositionDialog().Unload();
        DesignerTest::TearDown();
    }
    // Where the dialog's rectangle says the form stands.
    static FormPlace Shown(frmFormPosition& dialog)
    {
        // The rectangle's place on the picture is converted to a place on the screen. Comparing
        // the written properties with this result lets the tests demand equality, rounding
        // included.
        return FormPlaceFromPicture(dialog.lblForm.Left(), dialog.lblForm.Top(), dialog.imgScreen,
                                    forms::Screen::Width(), forms::Screen::Height());
    }
};

}

TEST_F(FormPosition, TheFormatMenuBindsTheDialogAndADragWritesThePlace)
{
    frmDocForm& form = OpenForm(L"about.form");
    // The menu click names no form, so the test first makes sure which one is active.
    ASSERT_EQ(main.GetActiveForm(), &form);
    main.mnuFormatForm.Click();
    frmFormPosition& dialog = FormPositionDialog();
    ASSERT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Caption(), L"Form position");
    EXPECT_EQ(dialog.Surface(), form.fc.Dispatch());
    EXPECT_EQ(dialog.lblForm.Tag, L"frmAbout");
    dialog.Move(0, 0, 5100, 3870);
    // The resize has to be handled before the positions of the picture and the rectangle are read.
    forms::DoEvents();
    // A form at (0, 0) sits at the picture's corner.
    EXPECT_NEAR(dialog.lblForm.Left(), dialog.imgScreen.left, 15);
    // The tolerance of 15 is one pixel, at the same 15 units a pixel that the width check in the
    // second test uses.
    EXPECT_NEAR(dialog.lblForm.Top(), dialog.imgScreen.top, 15);

    const RECT start = PlaceInParent(dialog.lblForm.hWnd());
    Mouse(dialog.lblForm.hWnd(), WM_LBUTTONDOWN, 4, 4, MK_LBUTTON);
    EXPECT_TRUE(dialog.Dragging());
    // The press was at (4, 4) inside the rectangle, but moves go to the dialog in its own
    // co-ordinates. The start and the grip of 4 are therefore added, and what remains is a shift
    // of 60 across and 30 down.
    Mouse(dialog.hWnd(), WM_MOUSEMOVE, start.left + 4 + 60, start.top + 4 + 30, MK_LBUTTON);
    EXPECT_EQ(PlaceInParent(dialog.lblForm.hWnd()).left, start.left + 60);
    // Points outside the dialog leave the rectangle where it is.
    Mouse(dialog.hWnd(), WM_MOUSEMOVE, -20, start.top, MK_LBUTTON);
    EXPECT_EQ(PlaceInParent(dialog.lblForm.hWnd()).left, start.left + 60);
    Mouse(dialog.hWnd(), WM_LBUTTONUP, start.left + 4 + 60, start.top + 4 + 30);
    EXPECT_FALSE(dialog.Dragging());
    // Read after the release, so it is the final place that must match the properties (Left) and
    // (Top).
    const FormPlace written = Shown(dialog);
    EXPECT_GT(written.left, 0);
    EXPECT_EQ(Number(FormSet(form), L"(Left)"), written.left);
    EXPECT_EQ(Number(FormSet(form), L"(Top)"), written.top);
    // The property window must have the form itself selected, not one of its controls.
    EXPECT_EQ(PropertySet(properties.GetSelectedProps(form.fc.Dispatch())).GetClass(), L"Form");
}

TEST_F(FormPosition, ABareClickWritesWhatTheRectangleShowsAndASecondBindingTakesItsForm)
{
    frmDocForm& about = OpenForm(L"about.form");
    frmFormPosition& dialog = FormPositionDialog();
    dialog.InitDialog(about.fc.Dispatch());
    dialog.Show();
    dialog.Move(0, 0, 5100, 3870);
    forms::DoEvents();
    // Half the picture's width and a quarter of its height stand for the same parts of the screen:
    // on a screen of 1920 by 1080 the form belongs at 960, 270.
    dialog.lblForm.Move(dialog.imgScreen.left + dialog.imgScreen.width / 2,
                        dialog.imgScreen.top + dialog.imgScreen.height / 4, dialog.lblForm.Width(),
                        dialog.lblForm.Height());
    // The press lands on the dialog beside the picture and no move follows, so the release has
    // only the rectangle's present place to write.
    Mouse(dialog.hWnd(), WM_LBUTTONDOWN, 2, 2, MK_LBUTTON);
    Mouse(dialog.hWnd(), WM_LBUTTONUP, 2, 2);
    const long screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Two pixels are allowed, because the picture is much smaller than the screen and its
    // positions are rounded.
    EXPECT_NEAR(Number(FormSet(about), L"(Left)"), screenWidth / 2, 2);
    EXPECT_NEAR(Number(FormSet(about), L"(Top)"), screenHeight / 4, 2);

    frmDocForm& circle = OpenForm(L"CCircle.form");
    // The dialog is bound again while it stays open; surface and tag change at once.
    dialog.InitDialog(circle.fc.Dispatch());
    EXPECT_EQ(dialog.Surface(), circle.fc.Dispatch());
    EXPECT_EQ(dialog.lblForm.Tag, L"CCircle");
    dialog.Move(0, 0, 5400, 3870);
    forms::DoEvents();
    // The form is 320 pixels wide, 4800 units at 15 a pixel, scaled by picture to screen. With a
    // picture of 4800 and a screen of 28800 units the rectangle would be 800 wide.
    EXPECT_NEAR(dialog.lblForm.Width(), dialog.imgScreen.width * 320 * 15 / forms::Screen::Width(), 15)
        << "the rectangle follows the new form at the resize";
    // A release without a press writes as well, and must write to the newly bound form only.
    Mouse(dialog.hWnd(), WM_LBUTTONUP, 2, 2);
    EXPECT_EQ(Number(FormSet(circle), L"(Left)"), Shown(dialog).left);
    EXPECT_NEAR(Number(FormSet(about), L"(Left)"), screenWidth / 2, 2) << "the first form keeps its place";
}
