// Node pictures drawn in memory: a coloured square for each index, so that
// every kind of node looks different from the others.
#include "NodeImages.h"

#include <array>
#include <vector>

namespace codescan::win {

namespace {

constexpr int PictureSize = 16;

// Index 0 and 2 and 9 are not used by any node; they keep the indices of the others.
constexpr std::array<COLORREF, 16> PictureColours = {
    RGB(255, 255, 255), RGB(200, 160, 40), RGB(255, 255, 255), RGB(40, 120, 200),
    RGB(40, 160, 200),  RGB(40, 60, 140),  RGB(160, 60, 200),  RGB(200, 60, 160),
    RGB(120, 40, 120),  RGB(255, 255, 255), RGB(230, 200, 80), RGB(240, 220, 120),
    RGB(80, 160, 80),   RGB(80, 120, 200),  RGB(200, 120, 80), RGB(140, 140, 140),
};

HBITMAP SquareOf(COLORREF colour)
{
    std::vector<DWORD> pixels(PictureSize * PictureSize, 0);
    const DWORD rgb = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    for (int y = 2; y < PictureSize - 2; ++y)
        for (int x = 2; x < PictureSize - 2; ++x)
            pixels[y * PictureSize + x] = rgb;
    return CreateBitmap(PictureSize, PictureSize, 1, 32, pixels.data());
}

} // namespace

NodeImages::NodeImages()
    : list_(ImageList_Create(PictureSize, PictureSize, ILC_COLOR32, static_cast<int>(PictureColours.size()), 0))
{
    for (COLORREF colour : PictureColours) {
        HBITMAP square = SquareOf(colour);
        ImageList_Add(list_, square, nullptr);
        DeleteObject(square);
    }
}

NodeImages::~NodeImages()
{
    if (list_)
        ImageList_Destroy(list_);
}

} // namespace codescan::win
