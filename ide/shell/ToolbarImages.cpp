// Drawn pictures for the main window's image list.
#include "ToolbarImages.h"

#include <functional>

namespace velkast::shell {

const std::vector<std::wstring>& MenuImageKeys()
{
    static const std::vector<std::wstring> keys{
        L"Open", L"New", L"Save", L"RemoveFile", L"Exit", L"Cascade", L"Copy", L"Cut", L"Delete", L"HelpContents",
        L"TileHorz", L"Home", L"Page", L"Mail", L"Paste", L"FindInFiles", L"Print", L"Properties", L"SaveAll",
        L"Toolbox", L"Undo", L"TileVert", L"Find", L"FILE_IMPLEMENT", L"FILE_DEF", L"FILE_OTHER", L"FILE_FORM",
        L"Help", L"ObjectViewer", L"Web", L"FindNext", L"Replace", L"HelpSearch", L"Hourglass", L"Refresh",
        L"Close", L"OpenProject", L"NewForm", L"NewClass", L"CloseWindow", L"Options", L"Comment", L"Uncomment",
        L"SetBookmark", L"NextBookmark", L"PrevBookmark", L"ClearBookmark"};
    return keys;
}

HBITMAP MakeMenuImage(const std::wstring& key)
{
    constexpr int size = 16;
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);

    const RECT whole{0, 0, size, size};
    const HBRUSH mask = CreateSolidBrush(kMenuImageMask);
    FillRect(dc, &whole, mask);
    DeleteObject(mask);

    const size_t hash = std::hash<std::wstring>{}(key);
    const HBRUSH tint = CreateSolidBrush(RGB(64 + hash % 160, 64 + (hash >> 8) % 160, 64 + (hash >> 16) % 160));
    const RECT square{1, 1, size - 1, size - 1};
    FillRect(dc, &square, tint);
    DeleteObject(tint);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT textPlace = square;
    DrawTextW(dc, key.c_str(), 1, &textPlace, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    SelectObject(dc, previousBitmap);
    DeleteDC(dc);
    return bitmap;
}

}
