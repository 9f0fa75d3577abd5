// UniqueGdiObject: owns one GDI object (a bitmap, a font, a brush, a pen) and
// deletes it when it goes.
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

} // namespace velkast::win32
