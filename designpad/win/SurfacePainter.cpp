/*
 * Paints the design surface without flicker: an update area is composed in a memory picture and
 * copied to the target in one step. Inside that picture, pixel (0, 0) stands for the update area's
 * top left corner, so whatever is given in surface pixels is shifted by that corner first. The
 * grid goes in first because its tiles overwrite everything beneath them, and the sites go in
 * last, on top.
 */
#include "SurfacePainter.h"

#include "GdiObjects.h"
#include "PictureObjects.h"
#include "SitePainter.h"

namespace designpad::win {

namespace {

void Fill(HDC dc, const RECT& area, COLORREF color)
{
    Brush brush(CreateSolidBrush(color));
    FillRect(dc, &area, brush.get());
}

// The edge on the sides that no scroll bar takes.
UINT EdgeSides(std::int32_t scrollBars)
{
    // With 1 the bottom stays open, with 2 the right side; another non-zero value leaves both
    // open.
    UINT sides = BF_LEFT | BF_TOP;
    if (scrollBars == 0)
        sides |= BF_RIGHT | BF_BOTTOM;
    else if (scrollBars == 1)
        sides |= BF_RIGHT;
    else if (scrollBars == 2)
        sides |= BF_BOTTOM;
    return sides;
}

// Tiles the whole picture with the grid cell so that the dots stay at fixed
// form positions whatever the scroll origin.
void PaintGrid(HDC dc, int width, int height, const RECT& update, const SurfaceLook& look)
{
    const GridTile tile = GridTileFor(look.gridX, look.gridY, look.view.zoom);
    MemoryCanvas cell(dc, tile.width, tile.height);
    const RECT cellArea {0, 0, tile.width, tile.height};
    Fill(cell.Get(), cellArea, look.backColor);
    if (tile.hasDot)
        SetPixel(cell.Get(), 0, 0, look.foreColor);
    // Starts one tile early so that the first column begins left of the picture even when the
    // remainder is negative. With update.left 25, origin 0 and tiles 10 wide, x0 is -5 - 10 = -15;
    // the dots fall on picture columns 5, 15 and so on, which are surface columns 30, 40.
    const int x0 = -((update.left + look.view.origin.x) % tile.width) - tile.width;
    const int y0 = -((update.top + look.view.origin.y) % tile.height) - tile.height;
    for (int y = y0; y <= height + 10; y += tile.height)
        for (int x = x0; x < width + 10; x += tile.width)
            BitBlt(dc, x, y, tile.width, tile.height, cell.Get(), 0, 0, SRCCOPY);
}

RECT Shifted(const RECT& r, int dx, int dy)
{
    return {r.left - dx, r.top - dy, r.right - dx, r.bottom - dy};
}

} // namespace

void PaintPlaceholder(HDC dc, const RECT& bounds, const SurfaceLook& look)
{
    Fill(dc, bounds, look.backColor);
    RenderPicture(dc, look.picture, bounds);
    SelectedObject font(dc, GetStockObject(SYSTEM_FONT));
    SetTextColor(dc, look.foreColor);
    SetBkColor(dc, look.backColor);
    RECT text = bounds;
    DrawTextA(dc, "Form Designer ActiveX Module", -1, &text, DT_CENTER | DT_WORDBREAK);
    if (look.drawEdge) {
        RECT edge = bounds;
        DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    }
}

void PaintSurface(HDC dc, const RECT& bounds, const RECT& update, const SurfaceLook& look, const Controls& sites)
{
    const int width = update.right - update.left;
    const int height = update.bottom - update.top;
    if (width <= 0 || height <= 0)
        return;
    MemoryCanvas picture(dc, width, height);
    PaintGrid(picture.Get(), width, height, update, look);
    RECT edgeArea = Shifted(bounds, update.left, update.top);
    if (look.drawEdge)
        DrawEdge(picture.Get(), &edgeArea, EDGE_RAISED, EdgeSides(look.scrollBars));
    if (look.scrollBars == 0)
        RenderPicture(picture.Get(), look.picture, edgeArea);
    // The sites are tested in form units, while the shift handed on with them stays in surface
    // pixels.
    const Rect area = SurfaceToForm(Rect {update.left, update.top, update.right, update.bottom}, look.view);
    PaintSites(picture.Get(), sites, area, {update.left, update.top}, look);
    BitBlt(dc, update.left, update.top, width, height, picture.Get(), 0, 0, SRCCOPY);
}

} // namespace designpad::win
