// A 32-bit DIB section selected into a memory device context: the tests
// draw into it and read its pixels back as COLORREF values.
#pragma once

#include <windows.h>

#include <cstdint>

namespace velkast::testing {

// Owns the device context, the bitmap and its pixel memory, which GDI draws into and the readers
// index directly.
class DibCanvas {
public:
    DibCanvas(int width, int height, COLORREF background = RGB(255, 0, 255))
        : width_(width)
        , height_(height)
    {
        BITMAPINFO info {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        // A negative height makes the rows run from the top down, so that y counts as GDI's does
        // and Pixel needs no flipping.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
        const RECT all {0, 0, width, height};
        HBRUSH brush = CreateSolidBrush(background);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;
    ~DibCanvas()
    {
        // A bitmap still selected in a device context cannot be deleted, so the previous one goes
        // back first.
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    HDC Dc() const { return dc_; }
    RECT Bounds() const { return {0, 0, width_, height_}; }

    COLORREF At(int x, int y) const
    {
        // GDI may hold drawing calls back in a batch; they must reach the bitmap before its memory
        // is read.
        GdiFlush();
        return Pixel(x, y);
    }

    // How many pixels of a colour lie in a rectangle.
    int Count(COLORREF colour, const RECT& area) const
    {
        GdiFlush();
        int count = 0;
        // Right and bottom are left out, as in FillRect: {0, 0, 2, 3} covers six pixels. The area
        // must lie within the canvas, since nothing clips it.
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += Pixel(x, y) == colour;
        return count;
    }

private:
    COLORREF Pixel(int x, int y) const
    {
        // Rows of 32-bit pixels have no padding: on a canvas 10 wide, (3, 2) is element 23.
        const std::uint32_t pixel = bits_[y * width_ + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }

    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

} // namespace velkast::testing
