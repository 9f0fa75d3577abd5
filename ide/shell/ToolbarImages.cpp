// The main window's image list pictures, made from their drawings.
#include "ToolbarImages.h"

#include "MenuPictureArt.h"

#include <algorithm>

namespace velkast::shell {

const std::vector<std::wstring>& MenuImageKeys()
{
    static const std::vector<std::wstring> keys = [] {
        std::vector<std::wstring> list;
        for (const PictureArt& picture : MenuPictureArt())
            list.push_back(picture.key);
        return list;
    }();
    return keys;
}

HBITMAP MakeArtImage(const PictureArt& picture)
{
    constexpr int size = 16;
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Once, under Wine on a loaded machine, a section came back without its
    // bits; the picture is then left out rather than written through null.
    if (bitmap && !bits)
        DeleteObject(bitmap);
    if (!bitmap || !bits)
        return nullptr;
    auto* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const COLORREF colour = ArtColour(picture.rows[y][x]);
            pixels[y * size + x] = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        }
    }
    return bitmap;
}

HBITMAP MakeMenuImage(const std::wstring& key)
{
    const std::vector<PictureArt>& pictures = MenuPictureArt();
    const auto found =
        std::find_if(pictures.begin(), pictures.end(), [&key](const PictureArt& picture) { return picture.key == key; });
    return found == pictures.end() ? nullptr : MakeArtImage(*found);
}

}
