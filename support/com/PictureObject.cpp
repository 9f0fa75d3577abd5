// OLE Automation picture objects.
#include "PictureObject.h"

#include <olectl.h>

#include <cstring>

namespace velkast::com {

ComPtr<IPicture> PictureFromBytes(const void* bytes, std::size_t size)
{
    // A movable block of 0 bytes cannot be locked for the copy below, so empty input ends here.
    if (size == 0)
        return {};
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return {};
    std::memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    ComPtr<IStream> stream;
    // TRUE makes the stream own the memory and free it on its last release; only when no stream
    // was made must it be freed here.
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, stream.Receive()))) {
        GlobalFree(memory);
        return {};
    }
    ComPtr<IPicture> picture;
    if (FAILED(OleLoadPicture(stream.Get(), static_cast<LONG>(size), FALSE, IID_IPicture, picture.ReceiveVoid())))
        return {};
    return picture;
}

ComPtr<IPicture> OwningIconPicture(HICON icon)
{
    if (!icon)
        return {};
    PICTDESC description{sizeof(PICTDESC), PICTYPE_ICON, {}};
    description.icon.hicon = icon;
    ComPtr<IPicture> picture;
    // TRUE passes the icon to the picture, so the caller must not destroy it in either outcome.
    if (FAILED(OleCreatePictureIndirect(&description, IID_IPicture, TRUE, picture.ReceiveVoid()))) {
        DestroyIcon(icon);
        return {};
    }
    return picture;
}

} // namespace velkast::com
