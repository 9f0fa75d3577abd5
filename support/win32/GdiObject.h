// Owners for GDI drawing: a GDI object (a bitmap, a font, a brush, a pen)
// deleted when it goes, a memory device context, and an object selected into
// a device context for one scope.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace velkast::win32 {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

template <class Handle>
using UniqueGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

// A memory device context compatible with the screen.
class MemoryDeviceContext {
public:
    MemoryDeviceContext() : dc_(CreateCompatibleDC(nullptr)) {}
    MemoryDeviceContext(const MemoryDeviceContext&) = delete;
    MemoryDeviceContext& operator=(const MemoryDeviceContext&) = delete;
    ~MemoryDeviceContext()
    {
        if (dc_)
            DeleteDC(dc_);
    }

    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// A bitmap of that size in the screen's format, for drawing pictures.
inline UniqueGdiObject<HBITMAP> ScreenBitmap(int width, int height)
{
    HDC screen = GetDC(nullptr);
    UniqueGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, width, height));
    ReleaseDC(nullptr, screen);
    return bitmap;
}

// Selects an object into a context and puts the previous one back; a null
// object selects nothing.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject()
    {
        if (previous_)
            SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace velkast::win32
