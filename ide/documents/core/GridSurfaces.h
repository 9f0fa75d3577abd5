// What the property grid draws with and on: the hidden canvas it paints and
// measures text with, the picture box its image is copied into, and the
// owner's scroll bar that scrolls it. All places and sizes are pixels.
#pragma once

#include <cstdint>
#include <string>

namespace velkast::documents {

// A colour as red, green and blue in the low three bytes, red lowest.
using GridColour = std::uint32_t;

constexpr GridColour GridRgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return red | (green << 8) | (blue << 16);
}

// The off-screen canvas: a persistent image the grid draws every row on.
class GridCanvas {
public:
    virtual ~GridCanvas() = default;

    // Text sizes in the canvas's font, as the platform gives them.
    virtual float TextWidth(const std::wstring& text) = 0;
    virtual float TextHeight(const std::wstring& text) = 0;

    // Clears the whole canvas to its background.
    virtual void Clear() = 0;
    // A box filled from corner to corner, both corners included.
    virtual void FillBox(long left, long top, long right, long bottom, GridColour colour) = 0;
    // The same box in the canvas's background colour.
    virtual void EraseBox(long left, long top, long right, long bottom) = 0;
    virtual void DrawLine(long x1, long y1, long x2, long y2, GridColour colour) = 0;
    virtual void SetTextColour(GridColour colour) = 0;
    // Text whose top left corner is at x, y, on a transparent background.
    virtual void PrintText(long x, long y, const std::wstring& text) = 0;
    // Copies a region of the canvas one to one into the same region of the
    // picture box.
    virtual void CopyToPictureBox(long left, long top, long width, long height) = 0;
};

// The picture box that shows the grid's image.
class GridPictureBox {
public:
    virtual ~GridPictureBox() = default;

    virtual long Width() const = 0;
    virtual long Height() const = 0;
    virtual void Clear() = 0;
};

// The owner's vertical scroll bar; its value is the first row drawn. A new
// value raises the owner's scroll event, which repaints the grid.
class GridScrollBar {
public:
    virtual ~GridScrollBar() = default;

    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual long Value() const = 0;
    virtual void SetValue(long value) = 0;
    virtual long Min() const = 0;
    virtual void SetMin(long value) = 0;
    virtual long Max() const = 0;
    virtual void SetMax(long value) = 0;
    virtual long LargeChange() const = 0;
    virtual void SetLargeChange(long value) = 0;
    virtual long Width() const = 0;
    virtual void Move(long left, long top, long width, long height) = 0;
};

}
