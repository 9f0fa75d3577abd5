/*
 * Paints small sketches with plain GDI calls, sized to the window behind the device context. The
 * public functions first fill the background with paper and then pass rectangles down: Window
 * draws a frame and answers the space inside it, which Fields and Grid fill. Later shapes cover
 * earlier ones, so the order of the calls matters.
 */
#include "StepPictures.h"

#include "GdiObject.h"

namespace tabulo {

namespace {

constexpr COLORREF kInk = RGB(0, 0, 128);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kCaption = RGB(0, 0, 128);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kField = RGB(255, 255, 224);

RECT ClientOf(HDC dc)
{
    // The context must belong to a window. For a memory context the rectangle stays empty.
    RECT area{};
    GetClientRect(WindowFromDC(dc), &area);
    return area;
}

void Fill(HDC dc, RECT box, COLORREF color)
{
    velkast::win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(color));
    FillRect(dc, &box, brush.get());
}

void Outline(HDC dc, RECT box)
{
    velkast::win32::UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kInk));
    const HGDIOBJ old = SelectObject(dc, pen.get());
    // The null brush keeps Rectangle from painting over what was filled before. The old objects
    // are selected again before the pen is destroyed, as a pen still in use must not be deleted.
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, old);
}

// A window with a caption bar; answers its client area.
RECT Window(HDC dc, RECT box)
{
    Fill(dc, box, kFace);
    Outline(dc, box);
    // The bar takes an eighth of the height: a box from 0 to 80 has its caption from 2 to 12, and
    // its client area starts at 16.
    RECT caption{box.left + 2, box.top + 2, box.right - 2, box.top + 2 + (box.bottom - box.top) / 8};
    Fill(dc, caption, kCaption);
    return {box.left + 4, caption.bottom + 4, box.right - 4, box.bottom - 4};
}

// Rows of a label and a field.
void Fields(HDC dc, RECT area, int rows)
{
    // Each row takes twice the field's height. For 80 pixels and 4 rows a field is 10 high, and
    // the fields start at 5, 25, 45 and 65. The number of rows must not be 0.
    const int height = (area.bottom - area.top) / (rows * 2);
    for (int i = 0; i < rows; ++i) {
        const int top = area.top + i * height * 2 + height / 2;
        Fill(dc, {area.left, top + height / 4, area.left + (area.right - area.left) / 3, top + height / 2}, kInk);
        RECT field{area.left + (area.right - area.left) * 2 / 5, top, area.right, top + height};
        Fill(dc, field, kField);
        Outline(dc, field);
    }
}

void Grid(HDC dc, RECT area, int rows, int columns)
{
    Fill(dc, area, kPaper);
    Outline(dc, area);
    velkast::win32::UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kInk));
    const HGDIOBJ old = SelectObject(dc, pen.get());
    for (int r = 1; r < rows; ++r) {
        // Multiplying before dividing spreads the rounding: 100 pixels in 6 rows give lines at 16,
        // 33, 50, 66 and 83.
        const int y = area.top + (area.bottom - area.top) * r / rows;
        MoveToEx(dc, area.left, y, nullptr);
        LineTo(dc, area.right, y);
    }
    for (int c = 1; c < columns; ++c) {
        const int x = area.left + (area.right - area.left) * c / columns;
        MoveToEx(dc, x, area.top, nullptr);
        LineTo(dc, x, area.bottom);
    }
    SelectObject(dc, old);
    // Painted last, so the header row hides the column lines. FillRect leaves out the bottom edge,
    // so the first row line stays.
    Fill(dc, {area.left + 1, area.top + 1, area.right - 1, area.top + (area.bottom - area.top) / rows}, kFace);
}

RECT Inset(RECT box, int by)
{
    return {box.left + by, box.top + by, box.right - by, box.bottom - by};
}

} // namespace

void DrawClassPicture(HDC dc)
{
    const RECT area = Inset(ClientOf(dc), 6);
    Fill(dc, ClientOf(dc), kPaper);
    // A class box: its name above its members.
    Outline(dc, area);
    const int nameBottom = area.top + (area.bottom - area.top) / 4;
    Fill(dc, {area.left + 1, area.top + 1, area.right - 1, nameBottom}, kCaption);
    Fields(dc, {area.left + 6, nameBottom + 6, area.right - 6, area.bottom - 6}, 4);
}

void DrawFormPicture(HDC dc)
{
    Fill(dc, ClientOf(dc), kPaper);
    Fields(dc, Window(dc, Inset(ClientOf(dc), 6)), 4);
}

void DrawGridPicture(HDC dc)
{
    Fill(dc, ClientOf(dc), kPaper);
    Grid(dc, Inset(Window(dc, Inset(ClientOf(dc), 6)), 2), 6, 4);
}

void DrawMasterChildPicture(HDC dc)
{
    Fill(dc, ClientOf(dc), kPaper);
    const RECT area = Window(dc, Inset(ClientOf(dc), 6));
    const int middle = area.top + (area.bottom - area.top) / 2;
    Fields(dc, {area.left, area.top, area.right, middle - 2}, 2);
    Grid(dc, {area.left, middle + 2, area.right, area.bottom}, 4, 3);
}

void DrawFilesPicture(HDC dc)
{
    const RECT area = ClientOf(dc);
    Fill(dc, area, kPaper);
    const int width = (area.right - area.left) / 2;
    for (int i = 0; i < 2; ++i) {
        // The second page is moved right by half a page width and down by 10, and covers part of
        // the first.
        RECT page{area.left + 4 + i * width / 2, area.top + 4 + i * 10, area.left + width + i * width / 2,
                  area.bottom - 14 + i * 10};
        Fill(dc, page, kPaper);
        Outline(dc, page);
        // The remainder varies the line ends: lines at 12, 19 and 26 are shortened by 0, 4 and 8
        // pixels.
        for (int line = page.top + 8; line < page.bottom - 6; line += 7)
            Fill(dc, {page.left + 5, line, page.right - 5 - (line % 3) * 4, line + 2}, kInk);
    }
}

} // namespace tabulo
