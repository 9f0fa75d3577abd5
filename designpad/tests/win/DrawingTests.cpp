// The surface, its shapes, built-in likenesses and handles drawn into a
// memory bitmap, checked at chosen pixels.
#include "ComPtr.h"
#include "DibCanvas.h"
#include "QTracker.h"
#include "ShapePainter.h"
#include "SurfacePainter.h"
#include "TestSupport.h"

#include "BuiltinControlSite.h"
#include "FormDocument.h"
#include "ShapeSite.h"

#include <gtest/gtest.h>

#include <olectl.h>

namespace designpad::test {
namespace {

using velkast::testing::DibCanvas;

// White and black double as the fixture's back and fore colours. Red as the starting colour of a
// canvas shows which pixels were left unpainted.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Paints the sites of one document into a 200 x 150 bitmap. A test changes look_ or the sites and
// calls Paint again on the same canvas, which works because the background covers what was drawn
// before.
class Drawing : public ::testing::Test {
protected:
    Drawing()
    {
        look_.backColor = kWhite;
        look_.foreColor = kBlack;
        // With the edge off, the outermost pixels show background or grid dots, so tests can read
        // (0, 0).
        look_.drawEdge = false;
    }

    void Paint(const RECT& update)
    {
        // The bounds stay the whole canvas whatever the update area is, so positions do not depend
        // on the part being repainted.
        const RECT bounds = canvas_.Bounds();
        win::PaintSurface(canvas_.Dc(), bounds, update, look_, document_.Sites());
    }
    void Paint() { Paint(canvas_.Bounds()); }

    // A new site goes to the end of the collection, so the last index finds it. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    SiteBase& Create(const char* className, const Rect& rect)
    {
        Properties* set = document_.Sites().CreateControl(className, "", rect);
        EXPECT_TRUE(set);
        return document_.Sites().Site(document_.Sites().Count() - 1);
    }

    RecordingSurface surface_;
    FormDocument document_ {surface_};
    win::SurfaceLook look_;
    DibCanvas canvas_ {200, 150};
};

TEST_F(Drawing, GridDotsStayAtFormPositions)
{
    // Dots fall where x is a multiple of 4 and y a multiple of 5: (8, 10) is one, while (9, 10)
    // misses in x and (8, 11) in y.
    look_.gridX = 4;
    look_.gridY = 5;
    Paint();
    EXPECT_EQ(canvas_.At(0, 0), kBlack);
    EXPECT_EQ(canvas_.At(8, 10), kBlack);
    EXPECT_EQ(canvas_.At(9, 10), kWhite);
    EXPECT_EQ(canvas_.At(8, 11), kWhite);

    // Scrolled by (2, 0): the dot of form x 4 is at surface x 2.
    look_.view.origin = {2, 0};
    Paint({0, 0, 200, 150});
    EXPECT_EQ(canvas_.At(2, 5), kBlack);
    // Surface x 4 is form x 6 here, which is not a multiple of 4. Dots fixed to the surface
    // instead of the form would show up at this pixel.
    EXPECT_EQ(canvas_.At(4, 5), kWhite);

    // Updating a part only paints that part, with the same dots.
    DibCanvas part(200, 150, kRed);
    // The origin is still (2, 0), so surface (50, 50) is form (52, 50), a dot since 52 = 13 * 4
    // and 50 = 10 * 5. Column 49 lies outside the update area and keeps the red it started with.
    win::PaintSurface(part.Dc(), part.Bounds(), {50, 50, 100, 100}, look_, document_.Sites());
    EXPECT_EQ(part.At(49, 50), kRed);
    EXPECT_EQ(part.At(50, 50), kBlack);
    EXPECT_EQ(part.At(51, 50), kWhite);
}

// At zoom 1 the dots of a one-unit grid would touch and fill the surface with the fore colour, so
// none are drawn. At zoom 2 they are two pixels apart: even coordinates carry a dot and 11 falls
// between two.
TEST_F(Drawing, OnePixelGridIsPlainAtZoomOneAndDottedAtZoomTwo)
{
    Paint();
    EXPECT_EQ(canvas_.At(0, 0), kWhite);
    EXPECT_EQ(canvas_.At(9, 9), kWhite);
    look_.view.zoom = 2;
    Paint();
    EXPECT_EQ(canvas_.At(10, 10), kBlack);
    EXPECT_EQ(canvas_.At(11, 10), kWhite);
    EXPECT_EQ(canvas_.At(12, 12), kBlack);
}

TEST_F(Drawing, EdgesLeaveOutTheSidesOfTheScrollBars)
{
    look_.drawEdge = true;
    // The value 2 stands for a vertical bar alone, so one side loses its edge and the other three
    // keep theirs. The last column is 199 and the last row 149.
    look_.scrollBars = 2;
    Paint();
    EXPECT_NE(canvas_.At(0, 75), kWhite);   // left
    EXPECT_NE(canvas_.At(100, 0), kWhite);  // top
    EXPECT_NE(canvas_.At(100, 149), kWhite); // bottom
    EXPECT_EQ(canvas_.At(199, 75), kWhite); // right: the vertical bar's side
}

// The border width is kept in form units and grows with the zoom: 4 * 2 = 8 pixels. On the left it
// covers x 20 to 27, so 28 is the first fill pixel; 118 lies in the right-hand band.
TEST_F(Drawing, RectangleWithWideBorderAtZoomTwo)
{
    auto& shape = static_cast<ShapeSite&>(Create("Shape!Rect", {10, 10, 60, 50}));
    ASSERT_EQ(shape.SetPropertyValue(kDispBorderWidth, Value::Long(4)), Result::ok);
    look_.view.zoom = 2;
    Paint();
    // The 8-pixel pen lies inside the 20..120 by 20..100 rectangle.
    EXPECT_EQ(canvas_.At(19, 60), kWhite);
    EXPECT_EQ(canvas_.At(20, 60), kBlack);
    EXPECT_EQ(canvas_.At(27, 60), kBlack);
    EXPECT_EQ(canvas_.At(28, 60), kGreen);
    EXPECT_EQ(canvas_.At(70, 60), kGreen);
    EXPECT_EQ(canvas_.At(118, 60), kBlack);
    EXPECT_EQ(canvas_.At(121, 60), kWhite);
}

// The first line runs from top left to bottom right, and style 4 takes the other diagonal. Both
// pass through (30, 30), so that pixel alone cannot tell them apart; (45, 15) and (15, 15) do.
TEST_F(Drawing, LinesByStyleAndNothingForAnUnknownStyle)
{
    auto& line = static_cast<ShapeSite&>(Create("Shape!Line", {10, 10, 50, 50}));
    Paint();
    EXPECT_EQ(canvas_.At(30, 30), kBlack); // diagonal
    ASSERT_EQ(line.SetPropertyValue(kDispLineStyle, Value::Long(4)), Result::ok);
    Paint();
    EXPECT_EQ(canvas_.At(30, 30), kBlack);
    EXPECT_EQ(canvas_.At(45, 15), kBlack);
    EXPECT_EQ(canvas_.At(15, 15), kWhite);
    // The property accepts a style that has no drawing, and painting then leaves the shape out.
    ASSERT_EQ(line.SetPropertyValue(kDispLineStyle, Value::Long(7)), Result::ok);
    Paint();
    // Both diagonals are walked, x = y and x + y = 60, so a leftover of either earlier line would
    // be found.
    for (int i = 10; i < 50; ++i) {
        EXPECT_EQ(canvas_.At(i, i), kWhite);
        EXPECT_EQ(canvas_.At(60 - i, i), kWhite);
    }
}

// The top node sits in the middle of the upper side, at x (40 + 100) / 2 = 70. Selecting the site
// adds markers at the nodes and handles outside its rectangle: the pixels checked are 4 before the
// top-left corner and 3 past the right side.
TEST_F(Drawing, SelectedPolygonShowsNodeMarkersAndHandles)
{
    auto& poly = static_cast<ShapeSite&>(Create("Shape!Poly", {40, 40, 100, 100}));
    Paint();
    EXPECT_EQ(canvas_.At(70, 40), kBlack);    // the top node, on the polyline
    EXPECT_EQ(canvas_.At(70, 36), kWhite);    // no marker while unselected
    poly.SetSelected(true);
    Paint();
    EXPECT_EQ(canvas_.At(71, 41), kGreen);    // marker around (70, 40)
    EXPECT_EQ(canvas_.At(36, 36), kNavy);     // top-left handle
    EXPECT_EQ(canvas_.At(34, 34), kWhite);    // its white outline
    EXPECT_EQ(canvas_.At(103, 70), kNavy);    // right handle
}

// DrawHandles is called directly, without a surface or a tracker object. On a 10-pixel side a
// middle handle would run into the corner ones, so it is left out and the canvas keeps its red at
// those places.
TEST_F(Drawing, SmallSelectionShowsOnlyCornerHandles)
{
    DibCanvas canvas(60, 60, kRed);
    win::QTracker::DrawHandles(canvas.Dc(), {20, 20, 30, 30});
    EXPECT_EQ(canvas.At(16, 16), kNavy);
    EXPECT_EQ(canvas.At(33, 33), kNavy);
    EXPECT_EQ(canvas.At(25, 16), kRed); // no top middle handle
    EXPECT_EQ(canvas.At(16, 25), kRed); // no left middle handle
}

TEST_F(Drawing, ButtonLikenessIsStretchedByTheZoom)
{
    Create("Control!Button", {10, 10, 30, 20});
    look_.view.zoom = 3;
    Paint();
    // 20 x 10 form units cover 60 x 30 pixels from (30, 30); the fill is the
    // surface's BackColor the button took when it was made.
    const COLORREF fill = win::TranslateColor(surface_.BackColor());
    // The point (60, 45) is the middle of the button. The last two checks lie just past its right
    // side at 90 and its bottom at 60, so a likeness stretched too far would fail.
    EXPECT_EQ(canvas_.At(60, 33 + 12), fill);
    EXPECT_NE(canvas_.At(31, 31), kWhite);
    EXPECT_EQ(canvas_.At(91, 45), kWhite);
    EXPECT_EQ(canvas_.At(60, 61), kWhite);
}

TEST_F(Drawing, TextBoxAndGenericLikenesses)
{
    Create("Control!TextBox", {10, 10, 70, 30});
    SiteBase& generic = Create("Control!Generic", {100, 10, 160, 50});
    Paint();
    EXPECT_EQ(canvas_.At(40, 20), kWhite);       // the white box
    EXPECT_NE(canvas_.At(10, 10), kWhite);       // its sunken edge
    // The generic control's cross in the surface's ForeColor.
    EXPECT_EQ(canvas_.At(103, 12), kBlack);
    // The generic site is 60 x 40, so two rows down an arm of the cross has moved 2 * 60 / 40 = 3
    // pixels inward: x 103 from the left and 156 from the right. Column 110 lies between the arms.
    EXPECT_EQ(canvas_.At(156, 12), kBlack);
    EXPECT_EQ(canvas_.At(110, 12), kWhite);
    EXPECT_EQ(generic.NameText(), "Generic");
}

TEST_F(Drawing, EveryKindPaintsInsideItsOwnArea)
{
    // Seventeen kinds fill three rows of up to six. Sites are 26 x 30 on steps of 32 and 45, so
    // the last column ends at x 191 and the last row at y 125, inside the canvas.
    const char* kinds[] = {"Control!Label", "Control!TextBox", "Control!Button", "Control!CheckBox",
        "Control!RadioButton", "Control!ComboBox", "Control!ListBox", "Control!HScroll", "Control!VScroll",
        "Control!Frame", "Control!Image", "Control!Generic", "Shape!Rect", "Shape!Line", "Shape!Poly",
        "Shape!RoundRect", "Shape!Circle"};
    int index = 0;
    for (const char* kind : kinds) {
        const int x = 5 + (index % 6) * 32;
        const int y = 5 + (index / 6) * 45;
        Create(kind, {x, y, x + 26, y + 30});
        ++index;
    }
    // The site rows cover y 5 to 35, 50 to 80 and 95 to 125. The lines read below, 0, 45, 90 and
    // 135, cross none of them, and the red start also reveals background that was not painted.
    DibCanvas canvas(200, 150, kRed);
    win::PaintSurface(canvas.Dc(), canvas.Bounds(), canvas.Bounds(), look_, document_.Sites());
    // Between the sites only the background shows.
    for (int y = 0; y < 150; y += 45)
        for (int x = 0; x < 200; ++x)
            EXPECT_EQ(canvas.At(x, y), kWhite) << x << "," << y;
}

// The height of a line of the surface's default font, as the kinds that
// fit themselves measure it.
int DefaultLineHeight(const FontDescription& font)
{
    // Text metrics describe the font selected into the device context, so the font is selected
    // before measuring. It is selected out again before being deleted, as GDI objects must not be
    // deleted while in use.
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT handle = CreateFontA(font.height, 0, 0, 0, font.weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
        font.faceName.c_str());
    HGDIOBJ previous = SelectObject(dc, handle);
    TEXTMETRICA metrics {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    DeleteObject(handle);
    DeleteDC(dc);
    return metrics.tmHeight;
}

TEST_F(Drawing, KindsThatFitTheirOwnSizeWhileDrawn)
{
    const int line = DefaultLineHeight(surface_.Font());
    // The list is made 3 pixels taller than three lines plus its border. That remainder must be
    // less than a line, or a fourth line would fit and the expected height would be wrong.
    ASSERT_GT(line, 4);
    SiteBase& list = Create("Control!ListBox", {10, 10, 60, 10 + 3 * line + 7});
    SiteBase& combo = Create("Control!ComboBox", {70, 10, 120, 60});
    SiteBase& label = Create("Control!Label", {10, 100, 20, 105});
    ASSERT_EQ(label.PropertySet()->SetPropertyValue("Caption", "A much longer caption", true), Result::ok);
    ASSERT_EQ(label.PropertySet()->SetPropertyValue("Alignment", "0 - Left", true), Result::ok);
    ASSERT_EQ(label.PropertySet()->SetPropertyValue("AutoSize", "-1", true), Result::ok);
    std::vector<Rect> repainted;
    // Collects the areas that painting asks to have repainted when a site changes its own size.
    // The areas pointer has no initial value and must be set before the first Paint.
    struct Recorder : RecordingSurface {
        std::vector<Rect>* areas;
        void Repaint(const Rect& area, bool) override { areas->push_back(area); }
    } recorder;
    recorder.areas = &repainted;
    look_.repaint = &recorder;
    Paint();
    // Sunken list and combo boxes have a border depth of 2.
    EXPECT_EQ(list.ObjectRect().Height(), 3 * line + 4);
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    // The arrow needs its own height, so a font smaller than the arrow does not decide the size.
    EXPECT_EQ(combo.ObjectRect().Height(), std::max(line, arrow) + 4);
    EXPECT_GT(label.ObjectRect().Width(), 60);
    // With left alignment the label grows to the right and its left side stays put.
    EXPECT_EQ(label.ObjectRect().left, 10);
    // Three sites changed size, with one repaint request for each.
    EXPECT_EQ(repainted.size(), 3u);
    EXPECT_EQ(label.PropertySet()->GetPropertyValue("(Height)"), std::to_string(label.ObjectRect().Height()));

    // Once fitted they keep their size (a ComboBox whose font is smaller
    // than the arrow too).
    repainted.clear();
    Paint();
    for (const Rect& r : repainted)
        ADD_FAILURE() << r.left << "," << r.top << "," << r.right << "," << r.bottom;
}

// A BMP file of a plain colour, as a picture saves itself to a stream.
Picture PlainBitmap(int width, int height, COLORREF color)
{
    // BMP rows are padded to a multiple of 4 bytes. A width of 12 gives 36 bytes and no padding; a
    // width of 10 gives 30 bytes, rounded up to 32.
    const int stride = (width * 3 + 3) & ~3;
    const int pixels = stride * height;
    BITMAPFILEHEADER file {};
    BITMAPINFOHEADER info {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + pixels;
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    Picture picture;
    const auto* fileBytes = reinterpret_cast<const std::uint8_t*>(&file);
    const auto* infoBytes = reinterpret_cast<const std::uint8_t*>(&info);
    picture.stream.assign(fileBytes, fileBytes + sizeof file);
    picture.stream.insert(picture.stream.end(), infoBytes, infoBytes + sizeof info);
    // A positive height means rows are stored bottom up, which makes no difference in a plain
    // colour. Within a pixel the bytes run blue, green, red.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.stream.insert(picture.stream.end(), {GetBValue(color), GetGValue(color), GetRValue(color)});
        // Resizing appends the zero bytes that pad the row to its stride.
        picture.stream.resize(picture.stream.size() + (stride - width * 3));
    }
    return picture;
}

TEST_F(Drawing, PicturesOfImagesAndButtons)
{
    SiteBase& image = Create("Control!Image", {10, 10, 60, 60});
    ASSERT_EQ(image.SetPropertyValue(kDispPicture, Value::PictureValue(PlainBitmap(12, 8, kRed))), Result::ok);
    ASSERT_EQ(image.PropertySet()->SetPropertyValue("ImageScale", "2 - Scale image", true), Result::ok);
    SiteBase& button = Create("Control!Button", {80, 10, 180, 50});
    ASSERT_EQ(button.SetPropertyValue(kDispPicture, Value::PictureValue(PlainBitmap(10, 10, kNavy))), Result::ok);
    ASSERT_EQ(button.PropertySet()->SetPropertyValue("PicturePosition", "1 - Left", true), Result::ok);
    Paint();
    // The image takes its picture's size and shows it.
    EXPECT_EQ(image.ObjectRect(), (Rect {10, 10, 22, 18}));
    EXPECT_EQ(canvas_.At(15, 14), kRed);
    // Without a caption the picture sits left of the centre of the row.
    EXPECT_EQ(canvas_.At(80 + (100 - 4 - 14) / 2 + 5, 30), kNavy);
}

TEST_F(Drawing, BackgroundPictureOnlyWithoutScrollBars)
{
    DibCanvas source(4, 4, kRed);
    // The picture below takes ownership of its bitmap, so it gets a separate copy of the canvas.
    // The copy must be selected out of the memory context before it is passed on, and it is not
    // deleted here.
    HBITMAP bitmap = CreateCompatibleBitmap(source.Dc(), 4, 4);
    HDC dc = CreateCompatibleDC(source.Dc());
    HGDIOBJ previous = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, 4, 4, source.Dc(), 0, 0, SRCCOPY);
    SelectObject(dc, previous);
    DeleteDC(dc);
    PICTDESC description {};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_BITMAP;
    description.bmp.hbitmap = bitmap;
    velkast::com::ComPtr<IPicture> picture;
    ASSERT_EQ(OleCreatePictureIndirect(&description, IID_IPicture, TRUE, picture.ReceiveVoid()), S_OK);
    // The look holds a plain pointer; the ComPtr keeps the picture alive while it is painted.
    look_.picture = picture.Get();
    Paint();
    // The picture is just 4 x 4, so red at the centre shows that it is spread over the surface.
    EXPECT_EQ(canvas_.At(100, 75), kRed);
    look_.scrollBars = 3;
    Paint();
    EXPECT_EQ(canvas_.At(100, 75), kWhite);
}

TEST_F(Drawing, PlaceholderShowsBackgroundAndEdge)
{
    look_.drawEdge = true;
    win::PaintPlaceholder(canvas_.Dc(), canvas_.Bounds(), look_);
    EXPECT_EQ(canvas_.At(100, 140), kWhite);
    EXPECT_NE(canvas_.At(0, 75), kWhite);
    EXPECT_NE(canvas_.At(199, 75), kWhite);
}

} // namespace
} // namespace designpad::test
