/*
 * Converts between the stored bytes of a picture and live COM picture objects, and draws them. The
 * drawing and measuring functions that take stored bytes build a fresh object on each call and
 * release it afterwards, so no object is cached between calls. Both ways of drawing end in one
 * render helper and differ only in where the target size comes from. Bytes that yield no picture
 * lead to an empty result or to nothing being drawn.
 */
#include "PictureObjects.h"

#include "FormFiles.h"
#include "PictureObject.h"

#include <olectl.h>

using velkast::com::ComPtr;

namespace designpad::win {

namespace {

void RenderAt(HDC dc, IPicture* picture, int x, int y, int width, int height)
{
    OLE_XSIZE_HIMETRIC himetricWidth = 0;
    OLE_YSIZE_HIMETRIC himetricHeight = 0;
    picture->get_Width(&himetricWidth);
    picture->get_Height(&himetricHeight);
    // HIMETRIC y runs upwards from the bottom edge, so the source starts at the full height and
    // has a negative extent; otherwise the picture would come out upside down.
    picture->Render(dc, x, y, width, height, 0, himetricHeight, himetricWidth, -himetricHeight, nullptr);
}

SIZE NaturalSize(IPicture* picture)
{
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture->get_Width(&width);
    picture->get_Height(&height);
    HDC screen = GetDC(nullptr);
    const int perInchX = GetDeviceCaps(screen, LOGPIXELSX);
    const int perInchY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // An inch is 2540 HIMETRIC units: a width of 1270 at 96 pixels per inch gives 1270 * 96 / 2540
    // = 48 pixels. MulDiv keeps the product in 64 bits and rounds.
    return {MulDiv(width, perInchX, 2540), MulDiv(height, perInchY, 2540)};
}

} // namespace

ComPtr<IPicture> LoadPictureObject(const Picture& picture)
{
    return velkast::com::PictureFromBytes(picture.stream.data(), picture.stream.size());
}

std::optional<Picture> SavePictureObject(IUnknown* picture)
{
    ComPtr<IPersistStream> persist;
    ComPtr<IStream> stream;
    // The order matters, since each step uses the result of the one before. TRUE lets the stream
    // free its memory on its final release, so the bytes must be copied out while the stream is
    // alive.
    if (!picture || FAILED(picture->QueryInterface(IID_IPersistStream, persist.ReceiveVoid()))
        || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive())) || FAILED(persist->Save(stream.Get(), FALSE)))
        return std::nullopt;
    HGLOBAL memory = nullptr;
    STATSTG status {};
    if (FAILED(GetHGlobalFromStream(stream.Get(), &memory)) || FAILED(stream->Stat(&status, STATFLAG_NONAME)))
        return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(memory));
    if (!bytes)
        return std::nullopt;
    // The length comes from the stream's own size, because the global memory block can be larger
    // than what was written.
    Picture saved {Bytes(bytes, bytes + status.cbSize.QuadPart)};
    GlobalUnlock(memory);
    return saved;
}

std::optional<Picture> LoadPictureFile(const std::string& path)
{
    std::optional<Bytes> bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    Picture picture{std::move(*bytes)};
    // The object is built only to prove that the bytes hold a picture, then dropped; the form
    // keeps the bytes.
    if (!LoadPictureObject(picture))
        return std::nullopt;
    return picture;
}

std::optional<SIZE> NaturalPictureSize(const Picture& picture)
{
    ComPtr<IPicture> object = LoadPictureObject(picture);
    if (!object)
        return std::nullopt;
    return NaturalSize(object.Get());
}

void DrawPictureAt(HDC dc, const Picture& picture, POINT topLeft)
{
    ComPtr<IPicture> object = LoadPictureObject(picture);
    if (!object)
        return;
    const SIZE size = NaturalSize(object.Get());
    RenderAt(dc, object.Get(), topLeft.x, topLeft.y, size.cx, size.cy);
}

void DrawPictureStretched(HDC dc, const Picture& picture, const RECT& area)
{
    // The temporary owner lives until the end of the full expression, so the raw pointer stays
    // valid throughout the call.
    RenderPicture(dc, LoadPictureObject(picture).Get(), area);
}

void RenderPicture(HDC dc, IPicture* picture, const RECT& area)
{
    if (picture)
        RenderAt(dc, picture, area.left, area.top, area.right - area.left, area.bottom - area.top);
}

} // namespace designpad::win
