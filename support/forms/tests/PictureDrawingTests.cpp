// Pictures shown by the picture box and the image: a box that sizes itself
// takes the size of an icon or a cursor and draws it at its corner; an image
// stretches a bitmap over its whole inside, within its border. What they
// draw is read back from a bitmap they print their insides into.
#include "Form.h"
#include "Image.h"
#include "PictureBox.h"

#include "ComApartment.h"
#include "DibCanvas.h"
#include "PictureObject.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

using namespace velkast::forms;
using velkast::com::ComPtr;
using velkast::testing::DibCanvas;

namespace {

class frmPictures : public Form {
public:
    frmPictures() : Form(L"frmPictures", FormDesign{L"Pictures", 0, 0, 400, 300, vbSizable, false, vbPixels})
    {
        pctPreview.AutoSize = true;
        imgBitmap.Stretch = true;
        imgBitmap.BorderStyle = vbFixedSingle;
    }

    PictureBox pctPreview;
    Image imgBitmap;

protected:
    std::vector<ControlLayout> Layout() override
    {
        return {{&pctPreview, L"pctPreview", nullptr, 10, 10, 200, 100},
                {&imgBitmap, L"imgBitmap", nullptr, 10, 150, 102, 62}};
    }
};

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

// A red icon, or a cursor, of that size, held by a picture that owns it.
ComPtr<IPicture> RedPicture(bool icon, int size)
{
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateCompatibleBitmap(screen, size, size);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(dc, colour);
    const RECT all{0, 0, size, size};
    HBRUSH red = CreateSolidBrush(Red);
    FillRect(dc, &all, red);
    DeleteObject(red);
    SelectObject(dc, previous);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    // An empty mask: every pixel shows the colour.
    std::vector<BYTE> zeros(static_cast<size_t>(size * size / 8));
    HBITMAP mask = CreateBitmap(size, size, 1, 1, zeros.data());
    ICONINFO info{icon ? TRUE : FALSE, 0, 0, mask, colour};
    HICON made = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    return velkast::com::OwningIconPicture(made);
}

SIZE WindowSize(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    return {place.right - place.left, place.bottom - place.top};
}

TEST(PictureDrawing, ABoxThatSizesItselfTakesAnIconsOrCursorsSizeAndDrawsIt)
{
    velkast::testing::ComApartment apartment;
    for (const bool icon : {true, false}) {
        frmPictures form;
        form.Load();
        form.pctPreview.SetPicture(RedPicture(icon, 32));
        ASSERT_NE(form.pctPreview.Picture(), nullptr);
        const SIZE size = WindowSize(form.pctPreview.hWnd());
        EXPECT_EQ(size.cx, 32) << icon;
        EXPECT_EQ(size.cy, 32) << icon;

        DibCanvas canvas(64, 64);
        SendMessageW(form.pctPreview.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
        EXPECT_EQ(canvas.Count(Red, {0, 0, 32, 32}), 32 * 32) << icon;
        EXPECT_EQ(canvas.Count(Red, {32, 0, 64, 64}), 0) << icon;

        // Without a picture it keeps its size and draws nothing.
        form.pctPreview.SetPicture({});
        EXPECT_EQ(WindowSize(form.pctPreview.hWnd()).cx, 32) << icon;
        DibCanvas empty(64, 64);
        SendMessageW(form.pctPreview.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(empty.Dc()), PRF_CLIENT);
        EXPECT_EQ(empty.Count(Red, {0, 0, 64, 64}), 0) << icon;
        form.Unload();
    }
}

TEST(PictureDrawing, AStretchedImageFillsItsInsideWithinItsBorder)
{
    velkast::testing::ComApartment apartment;
    frmPictures form;
    form.Load();
    ComPtr<IPicture> bitmap;
    ASSERT_EQ(velkast::testing::MakeBitmapPicture(20, 10, Blue).As(bitmap), S_OK);
    form.imgBitmap.SetPicture(bitmap);
    EXPECT_NE(GetWindowLongW(form.imgBitmap.hWnd(), GWL_STYLE) & WS_BORDER, 0);
    RECT inside{};
    GetClientRect(form.imgBitmap.hWnd(), &inside);
    EXPECT_EQ(inside.right, 100);
    EXPECT_EQ(inside.bottom, 60);
    EXPECT_EQ(WindowSize(form.imgBitmap.hWnd()).cx, 102) << "an image keeps its own size";

    DibCanvas canvas(120, 80);
    SendMessageW(form.imgBitmap.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    EXPECT_EQ(canvas.Count(Blue, {0, 0, 100, 60}), 100 * 60);
    EXPECT_EQ(canvas.Count(Blue, {100, 0, 120, 80}), 0);

    // Not stretched, it shows the bitmap at its own size.
    form.imgBitmap.Stretch = false;
    DibCanvas plain(120, 80);
    SendMessageW(form.imgBitmap.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(plain.Dc()), PRF_CLIENT);
    EXPECT_EQ(plain.Count(Blue, {0, 0, 100, 60}), 20 * 10);
    form.Unload();
}

} // namespace
