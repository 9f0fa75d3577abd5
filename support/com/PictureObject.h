// OLE Automation picture objects made from what a program has at hand: the
// bytes of a picture file, or an icon handle.
#pragma once

#include "ComPtr.h"

#include <windows.h>
#include <ocidl.h>

#include <cstddef>

namespace velkast::com {

// The picture the bytes of a picture file (.bmp, .ico, ...) hold, as the
// system's picture loader reads it; null when it refuses them.
ComPtr<IPicture> PictureFromBytes(const void* bytes, std::size_t size);

// An icon picture (type PICTYPE_ICON) that owns the icon: it destroys the
// icon when released. Null when no picture could be made; the icon is then
// destroyed here.
ComPtr<IPicture> OwningIconPicture(HICON icon);

} // namespace velkast::com
