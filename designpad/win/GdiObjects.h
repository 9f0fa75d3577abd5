// Ownership of GDI objects for the surface's drawing: a created object
// (pen, brush, font, bitmap) deleted when it goes, a memory device context
// with a bitmap of its own, and the selection of an object into a context
// undone at the end of a scope.
#pragma once

#include <windows.h>

#include <utility>

namespace designpad::win {

template <class Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle)
        : handle_(handle)
    {
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    GdiObject(GdiObject&& other) noexcept
        : handle_(std::exchange(other.handle_, nullptr))
    {
    }
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~GdiObject()
    {
        if (handle_)
            DeleteObject(handle_);
    }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    Handle handle_ = nullptr;
};

using Pen = GdiObject<HPEN>;
using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;

class Selection {
public:
    Selection(HDC dc, HGDIOBJ object)
        : dc_(dc)
        , previous_(object ? SelectObject(dc, object) : nullptr)
    {
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection()
    {
        if (previous_)
            SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A memory device context compatible with another, with a bitmap of the
// given size selected into it.
class MemoryCanvas {
public:
    MemoryCanvas(HDC compatibleWith, int width, int height)
        : dc_(CreateCompatibleDC(compatibleWith))
        , bitmap_(CreateCompatibleBitmap(compatibleWith, width > 0 ? width : 1, height > 0 ? height : 1))
        , previous_(SelectObject(dc_, bitmap_.Get()))
    {
    }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;
    ~MemoryCanvas()
    {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }

    HDC Get() const { return dc_; }

private:
    HDC dc_;
    Bitmap bitmap_;
    HGDIOBJ previous_;
};

} // namespace designpad::win
