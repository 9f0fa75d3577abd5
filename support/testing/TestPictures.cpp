/*
 * Builds a bitmap, writes its pixels straight into memory and wraps it in a picture object that
 * takes over the handle.
 */
#include "TestPictures.h"

namespace velkast::testing {

com::ComPtr<IPictureDisp> MakeBitmapPicture(int width, int height, COLORREF fill)
{
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Rows of blue, green, red bytes, each row padded to four bytes.
    const int stride = (width * 3 + 3) & ~3;
    auto* row = static_cast<BYTE*>(bits);
    // The stride steps over the padding: a row 5 pixels wide has 15 bytes of colour and takes 16.
    // Without bits nothing is written.
    for (int y = 0; bits && y < height; ++y, row += stride) {
        for (int x = 0; x < width; ++x) {
            row[x * 3] = GetBValue(fill);
            row[x * 3 + 1] = GetGValue(fill);
            row[x * 3 + 2] = GetRValue(fill);
        }
    }
    PICTDESC description = {};
    description.cbSizeofstruct = sizeof(description);
    description.picType = PICTYPE_BITMAP;
    description.bmp.hbitmap = bitmap;
    com::ComPtr<IPictureDisp> picture;
    // TRUE makes the picture delete the bitmap when it goes; if no picture was made, the bitmap is
    // still ours to delete.
    if (FAILED(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture.ReceiveVoid())))
        DeleteObject(bitmap);
    return picture;
}

} // namespace velkast::testing
