// Toolbox bitmaps from control files.
#include "mdlExtractIcon.h"

#include "IconFileName.h"
#include "Screen.h"

#include <memory>
#include <type_traits>

namespace velkast::shell {

namespace {

struct ModuleFree {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using ModuleHandle = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFree>;

}

win32::UniqueGdiObject<HBITMAP> LoadToolboxBitmap(const std::wstring& szFileName)
{
    const IconFileName name = ParseIconFileName(szFileName);
    // The file named by registry data is read for its resources only, never
    // run: a full load would call its entry point.
    const ModuleHandle module(
        LoadLibraryExW(name.file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!module || name.resource <= 0 || name.resource > 0xFFFF)
        return {};
    const auto resource = MAKEINTRESOURCEW(name.resource);
    win32::UniqueGdiObject<HBITMAP> bitmap(LoadBitmapW(module.get(), resource));
    if (!bitmap)
        bitmap.reset(static_cast<HBITMAP>(LoadImageW(module.get(), resource, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
    return bitmap;
}

bool DrawIconFromFile(const std::wstring& szFileName, forms::PixelPictureBox& Ctrl)
{
    // An empty picture: the box shows its background again.
    InvalidateRect(Ctrl.hWnd(), nullptr, TRUE);
    UpdateWindow(Ctrl.hWnd());

    const win32::UniqueGdiObject<HBITMAP> bitmap = LoadToolboxBitmap(szFileName);
    if (!bitmap)
        return false;

    BITMAP facts{};
    GetObjectW(bitmap.get(), sizeof facts, &facts);
    Ctrl.Move(Ctrl.Left(), Ctrl.Top(), facts.bmWidth * forms::Screen::TwipsPerPixelX(), facts.bmHeight * forms::Screen::TwipsPerPixelY());

    const win32::MemoryDeviceContext memory;
    const win32::SelectedObject selected(memory.Get(), bitmap.get());
    BitBlt(Ctrl.hDC(), 0, 0, facts.bmWidth, facts.bmHeight, memory.Get(), 0, 0, SRCCOPY);
    return true;
}

}
