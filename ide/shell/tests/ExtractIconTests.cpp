// Toolbox bitmaps drawn from a control file that is never run.
#include "Form.h"
#include "PixelPictureBox.h"
#include "Screen.h"
#include "mdlExtractIcon.h"

#include <gtest/gtest.h>

using namespace velkast::forms;
using namespace velkast::shell;

namespace {

// Gives the test a real window and device context to draw into. The box starts at 300, 200 and
// 1200 units square, so a size set by the drawing can be told from the design size.
class frmToolbox : public Form {
public:
    frmToolbox() : Form(L"frmToolbox", FormDesign{L"Toolbox", 0, 0, 6000, 3000}) {}
    PixelPictureBox picIcon;

protected:
    std::vector<ControlLayout> Layout() override { return {{&picIcon, L"picIcon", nullptr, 300, 200, 1200, 1200}}; }
};

}

TEST(ExtractIcon, DrawsTheBitmapSizesTheBoxAndRunsNothing)
{
    frmToolbox form;
    form.Show();
    const std::wstring file = ICON_FIXTURE_DLL;
    // The blanks before the name and around the comma must not matter: the text splits into the
    // file name and the bitmap index 1.
    EXPECT_TRUE(DrawIconFromFile(L"  " + file + L" , 1", form.picIcon));
    // The box shrinks to the 16 by 15 pixel bitmap, converted to twips; at 15 twips a pixel that
    // is 240 by 225. Its left edge stays.
    EXPECT_DOUBLE_EQ(form.picIcon.Width(), 16 * Screen::TwipsPerPixelX());
    EXPECT_DOUBLE_EQ(form.picIcon.Height(), 15 * Screen::TwipsPerPixelY());
    EXPECT_DOUBLE_EQ(form.picIcon.Left(), 300);
    EXPECT_EQ(GetPixel(form.picIcon.hDC(), 3, 3), RGB(255, 0, 0));
    // The file's entry point never ran.
    EXPECT_EQ(OpenEventW(SYNCHRONIZE, FALSE, L"VelkastIconFixtureRan"), nullptr);

    // An index with no bitmap, a name without an index and a missing file are answered with false.
    EXPECT_FALSE(DrawIconFromFile(file + L", 7", form.picIcon));
    EXPECT_FALSE(DrawIconFromFile(file, form.picIcon));
    EXPECT_FALSE(DrawIconFromFile(L"C:\\no such folder\\none.ocx, 1", form.picIcon));
    form.Unload();
}
