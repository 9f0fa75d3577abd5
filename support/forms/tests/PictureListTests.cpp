// Lists that hold pictures and check boxes: images added from picture
// objects and found again by identity, images removed with the later ones
// moving down, toolbar buttons removed, and the check-box list.
#include "CheckListBox.h"
#include "Form.h"
#include "ImageList.h"
#include "RuntimeError.h"
#include "Toolbar.h"

#include "DibCanvas.h"
#include "TestPictures.h"

#include <gtest/gtest.h>
#include <commctrl.h>

using namespace velkast::forms;
using velkast::testing::MakeBitmapPicture;

namespace {

// Checks lists that hold pictures by comparing what the objects report with what the native image
// list or the control windows hold. The image tests fill a list from bitmaps made in memory and
// draw single images on a small canvas to see which picture sits at which index. The toolbar and
// check-list tests share one form, whose controls are asked for their windows only after Show.
// Positions in the image list and the toolbar start at 1, while the check list counts from 0.
constexpr COLORREF kMask = RGB(255, 0, 255);

// The colour in the middle of an image of the list.
COLORREF ImageColour(const ImageList& images, long index)
{
    // The background matches none of the colours the tests add, so an image that was not drawn
    // cannot pass for one that was.
    velkast::testing::DibCanvas canvas(16, 16, RGB(1, 2, 3));
    // The native list counts from 0, so index 1 here draws native image 0.
    ImageList_Draw(images.Handle(), static_cast<int>(index - 1), canvas.Dc(), 0, 0, ILD_NORMAL);
    return canvas.At(8, 8);
}

class frmLists : public Form {
public:
    frmLists() : Form(L"frmLists", FormDesign{L"Lists", 0, 0, 6000, 4000}) { tbToolBar.Images = &imgMenu; }
    // Declared before the toolbar, so it is destroyed after the toolbar that was given its
    // address.
    ImageList imgMenu;
    Toolbar tbToolBar;
    CheckListBox lstAddIn;

protected:
    std::vector<ControlLayout> Layout() override
    {
        return {{&tbToolBar, L"tbToolBar", nullptr, 0, 0, 6000, 420},
                {&lstAddIn, L"lstAddIn", nullptr, 120, 600, 4000, 2000}};
    }
};

}

TEST(PictureLists, PicturesAreFittedToTheListAndFoundByTheirIdentity)
{
    ImageList images;
    const auto red = MakeBitmapPicture(16, 16, RGB(255, 0, 0));
    const auto blue = MakeBitmapPicture(32, 32, RGB(0, 0, 255));
    // The same pixels as red but a separate object, which tells a lookup by identity from one by
    // content.
    const auto sameRed = MakeBitmapPicture(16, 16, RGB(255, 0, 0));
    EXPECT_EQ(images.Add(L"", red.Get(), kMask), 1);
    EXPECT_EQ(images.Add(L"", blue.Get(), kMask), 2);
    // Added unscaled to a list of 16-pixel images, a bitmap 32 pixels wide would be cut into two
    // of them.
    EXPECT_EQ(ImageList_GetImageCount(images.Handle()), 2) << "a larger picture is one image, not two";
    EXPECT_EQ(ImageColour(images, 1), RGB(255, 0, 0));
    EXPECT_EQ(ImageColour(images, 2), RGB(0, 0, 255));
    EXPECT_EQ(images.IndexOfPicture(red.Get()), 1);
    EXPECT_EQ(images.IndexOfPicture(blue.Get()), 2);
    EXPECT_EQ(images.IndexOfPicture(sameRed.Get()), 0) << "equal pixels are not the same picture";
    EXPECT_EQ(images.IndexOfPicture(nullptr), 0);
    // Looking up a null picture just answers 0, the result for not found, but adding one is an
    // error.
    EXPECT_THROW(images.Add(L"", static_cast<IPictureDisp*>(nullptr), kMask), velkast::errors::RuntimeError);
}

TEST(PictureLists, RemovingAnImageMovesTheLaterOnesDownWithTheirKeysTagsAndPictures)
{
    ImageList images;
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};
    // These references keep the pictures alive after their images are removed, so the later
    // lookups compare against valid objects.
    std::vector<velkast::com::ComPtr<IPictureDisp>> pictures;
    for (int i = 0; i < 4; ++i) {
        pictures.push_back(MakeBitmapPicture(16, 16, colours[i]));
        images.Add(i == 3 ? L"last" : L"", pictures.back().Get(), kMask);
        images.SetTag(i + 1, L"tag" + std::to_wstring(i + 1));
    }
    // Red, green, blue, yellow becomes red, blue, yellow: the old third image, with its tag tag3,
    // is now at 2, and the key last moves from 4 to 3.
    images.Remove(2);
    ASSERT_EQ(images.Count(), 3);
    EXPECT_EQ(ImageList_GetImageCount(images.Handle()), 3);
    EXPECT_EQ(ImageColour(images, 1), colours[0]);
    EXPECT_EQ(ImageColour(images, 2), colours[2]);
    EXPECT_EQ(ImageColour(images, 3), colours[3]);
    EXPECT_EQ(images.Tag(2), L"tag3");
    EXPECT_EQ(images.IndexOf(L"last"), 3);
    EXPECT_EQ(images.IndexOfPicture(pictures[1].Get()), 0);
    EXPECT_EQ(images.IndexOfPicture(pictures[3].Get()), 3);
    // The higher index goes first, so the second call still means red; blue is left alone at 1,
    // and index 2 is then out of range.
    images.Remove(3);
    images.Remove(1);
    EXPECT_EQ(ImageColour(images, 1), colours[2]);
    EXPECT_THROW(images.Remove(2), velkast::errors::RuntimeError);
}

TEST(PictureLists, ToolbarButtonsAreRemovedByPosition)
{
    frmLists form;
    for (const wchar_t* key : {L"A", L"B", L"C"})
        form.tbToolBar.AddButton(key);
    form.Show();
    form.tbToolBar.RemoveButton(2);
    ASSERT_EQ(form.tbToolBar.ButtonCount(), 2);
    EXPECT_EQ(form.tbToolBar.Buttons(2).Key(), L"C");
    EXPECT_EQ(SendMessageW(form.tbToolBar.hWnd(), TB_BUTTONCOUNT, 0, 0), 2);
    // TB_GETBUTTON counts from 0, so 1 asks for the second button. Its command must be the one the
    // object for C holds, or the window and the objects would disagree after the removal.
    TBBUTTON second{};
    SendMessageW(form.tbToolBar.hWnd(), TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_EQ(second.idCommand, form.tbToolBar.Buttons(L"C").CommandId());
    form.tbToolBar.AddButton(L"D");
    EXPECT_EQ(form.tbToolBar.Buttons(3).Index(), 3);
    form.Unload();
}

TEST(PictureLists, TheCheckListKeepsTextsChecksAndNumbers)
{
    frmLists form;
    form.Show();
    std::vector<long> changed;
    form.lstAddIn.ItemCheck = [&](long index) { changed.push_back(index); };
    EXPECT_EQ(form.lstAddIn.AddItem(L"C++ Builder (VelkCBuilder.Builder)"), 0);
    EXPECT_EQ(form.lstAddIn.AddItem(L"(Other.AddIn)"), 1);
    ASSERT_EQ(form.lstAddIn.ListCount(), 2);
    EXPECT_EQ(form.lstAddIn.List(1), L"(Other.AddIn)");
    EXPECT_FALSE(form.lstAddIn.Checked(0)) << "a new entry starts unchecked";
    form.lstAddIn.SetChecked(0, true);
    form.lstAddIn.SetItemData(0, 1);
    form.lstAddIn.SetItemData(1, -1);
    EXPECT_TRUE(form.lstAddIn.Checked(0));
    EXPECT_FALSE(form.lstAddIn.Checked(1));
    EXPECT_EQ(form.lstAddIn.ItemData(1), -1);
    // Only SetChecked(0, true) has run the handler so far; adding entries and setting their
    // numbers did not.
    EXPECT_EQ(changed, std::vector<long>{0});
    // The space bar toggles the current entry's box, as a user does.
    form.lstAddIn.SetListIndex(1);
    EXPECT_EQ(form.lstAddIn.ListIndex(), 1);
    SetFocus(form.lstAddIn.hWnd());
    SendMessageW(form.lstAddIn.hWnd(), WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(form.lstAddIn.hWnd(), WM_KEYUP, VK_SPACE, 0);
    EXPECT_TRUE(form.lstAddIn.Checked(1));
    form.lstAddIn.Clear();
    EXPECT_EQ(form.lstAddIn.ListCount(), 0);
    form.Unload();
}
