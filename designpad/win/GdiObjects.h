// Ownership of GDI objects for the surface's drawing: the created objects
// (pen, brush, font, bitmap) and the selection of an object into a context
// come from the shared owners; a memory device context with a bitmap of its
// own is the surface's.
#pragma once

#include "GdiObject.h"

#include <windows.h>

namespace designpad::win {

using Pen = velkast::win32::UniqueGdiObject<HPEN>;
using Brush = velkast::win32::UniqueGdiObject<HBRUSH>;
using Font = velkast::win32::UniqueGdiObject<HFONT>;
using Bitmap = velkast::win32::UniqueGdiObject<HBITMAP>;
using velkast::win32::SelectedObject;

// A memory device context compatible with another, with a bitmap of the
// given size selected into it.
class MemoryCanvas {
public:
    MemoryCanvas(HDC compatibleWith, int width, int height)
        : dc_(CreateCompatibleDC(compatibleWith))
        , bitmap_(CreateCompatibleBitmap(compatibleWith, width > 0 ? width : 1, height > 0 ? height : 1))
        , previous_(SelectObject(dc_, bitmap_.get()))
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
