// A text box's background colour: the box asks its parent window for its
// colours (WM_CTLCOLOREDIT while editable, WM_CTLCOLORSTATIC while read-only
// or disabled), and whatever holds it, the form, a picture box or a frame,
// answers with the box's own brush.
#include "Buttons.h"
#include "Form.h"
#include "PictureBox.h"
#include "TextControls.h"

#include "ControlColors.h"

#include <gtest/gtest.h>

using namespace velkast::forms;
using velkast::testing::AskParentForColors;

namespace {

// Checks that a text box's background colour arrives through the window that holds it. One form
// places boxes directly on itself, in a picture box and in a frame, with colours set before any
// window exists. The tests then ask each box's parent as Windows would and compare the brush and
// text background it answers with. An editable, a locked and a disabled box are included, because
// they ask with different messages.
constexpr long kMenuColor = static_cast<long>(0x80000000 | COLOR_MENU);
constexpr long kGreen = RGB(10, 200, 30);

class frmColors : public Form {
public:
    frmColors() : Form(L"frmColors", FormDesign{L"Colors", 0, 0, 8000, 4000})
    {
        txtOnForm.SetBackColor(kGreen);
        txtInPicture.MultiLine = true;
        txtInPicture.Locked = true;
        txtInPicture.SetBackColor(kMenuColor);
        txtInFrame.SetBackColor(kGreen);
        txtInFrame.SetEnabled(false);
    }

    TextBox txtOnForm;
    TextBox txtPlain;
    PictureBox picHolder;
    TextBox txtInPicture;
    Frame fraHolder;
    TextBox txtInFrame;

protected:
    std::vector<ControlLayout> Layout() override
    {
        // The last value names the container, and each holder stands before the box inside it, as
        // a child window needs its parent's window to exist.
        return {{&txtOnForm, L"txtOnForm", L"", 100, 100, 3000, 300},
                {&txtPlain, L"txtPlain", L"", 100, 500, 3000, 300},
                {&picHolder, L"picHolder", nullptr, 100, 1000, 3000, 1000},
                {&txtInPicture, L"txtInPicture", L"", 0, 0, 3000, 1000, &picHolder},
                {&fraHolder, L"fraHolder", L"Holder", 3500, 100, 3000, 1000},
                {&txtInFrame, L"txtInFrame", L"", 100, 300, 2500, 300, &fraHolder}};
    }
};

}

TEST(TextBoxBackColor, EveryContainerAnswersWithTheBoxsBrush)
{
    frmColors form;
    form.Load();
    // Built after Load, because the window handles in it do not exist earlier.
    const struct {
        const TextBox& box;
        HWND parent;
        COLORREF color;
    } cases[] = {
        {form.txtOnForm, form.hWnd(), kGreen},
        {form.txtInPicture, form.picHolder.hWnd(), GetSysColor(COLOR_MENU)},
        {form.txtInFrame, form.fraHolder.hWnd(), kGreen},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.box.Name());
        // Makes sure that the box really sits in the container under test; otherwise the form
        // could answer in its place.
        ASSERT_EQ(GetParent(each.box.hWnd()), each.parent);
        const auto colors = AskParentForColors(each.box.hWnd());
        EXPECT_EQ(colors.background, each.color);
        // The brush fills the box and this colour lies behind the letters; if they differed, the
        // text would stand on strips of another colour.
        EXPECT_EQ(colors.textBackground, each.color);
    }
    form.Unload();
}

TEST(TextBoxBackColor, ABoxWithoutOneKeepsTheSystemsAndANewOneIsAnsweredAtOnce)
{
    frmColors form;
    form.Load();
    EXPECT_EQ(AskParentForColors(form.txtPlain.hWnd()).background, GetSysColor(COLOR_WINDOW));
    // The window exists by now, so the parent's next answer must already use the new colour. The
    // second change shows that an earlier brush is not kept in use.
    form.txtPlain.SetBackColor(kMenuColor);
    EXPECT_EQ(AskParentForColors(form.txtPlain.hWnd()).background, GetSysColor(COLOR_MENU));
    form.txtPlain.SetBackColor(kGreen);
    EXPECT_EQ(AskParentForColors(form.txtPlain.hWnd()).background, static_cast<COLORREF>(kGreen));
    form.Unload();
}
