/*
 * Converts font descriptions to OLE font objects and back. The two directions mirror each other:
 * pixel heights become sizes in ten-thousandths of a point and return, both using the screen's
 * vertical resolution.
 */
#include "FontObjects.h"

#include "Bstr.h"

#include <olectl.h>

#include <cstdlib>

using velkast::com::ComPtr;

namespace designpad::win {

namespace {

// Falls back to 96 if the device reports nothing usable, which also keeps the division in
// MakeFontObject from dividing by zero.
int ScreenPixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int perInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return perInch > 0 ? perInch : 96;
}

} // namespace

ComPtr<IDispatch> MakeFontObject(const FontDescription& font)
{
    const std::wstring face = velkast::com::WideFromAnsi(font.faceName);
    FONTDESC description {};
    description.cbSizeofstruct = sizeof(description);
    // Points into face, which must stay alive until the font has been created.
    description.lpstrName = const_cast<LPOLESTR>(face.c_str());
    // An inch has 72 points, hence 720000 units. At 96 pixels per inch, a height of -13 becomes
    // 97500, that is 9.75 points; the sign is dropped.
    description.cySize.int64 = static_cast<LONGLONG>(std::abs(font.height)) * 720000 / ScreenPixelsPerInch();
    description.sWeight = static_cast<SHORT>(font.weight);
    description.sCharset = DEFAULT_CHARSET;
    description.fItalic = font.italic;
    description.fUnderline = font.underline;
    description.fStrikethrough = font.strikeOut;
    ComPtr<IDispatch> object;
    if (FAILED(OleCreateFontIndirect(&description, IID_IDispatch, object.ReceiveVoid())))
        return {};
    return object;
}

std::optional<FontDescription> DescribeFont(IDispatch* object)
{
    ComPtr<IFont> font;
    if (!object || FAILED(object->QueryInterface(IID_IFont, font.ReceiveVoid())))
        return std::nullopt;
    FontDescription description;
    velkast::com::Bstr name;
    CY size {};
    SHORT weight = FW_NORMAL;
    BOOL italic = FALSE;
    BOOL underline = FALSE;
    BOOL strikeOut = FALSE;
    // Name and size are required; the remaining attributes keep their defaults above if their
    // calls fail.
    if (FAILED(font->get_Name(name.Receive())) || FAILED(font->get_Size(&size)))
        return std::nullopt;
    font->get_Weight(&weight);
    font->get_Italic(&italic);
    font->get_Underline(&underline);
    font->get_Strikethrough(&strikeOut);
    description.faceName = velkast::com::AnsiFromBstr(name.Get());
    // Adding half the divisor rounds to the nearest pixel, so 97500 at 96 per inch returns to 13.
    // The result is negative, which Windows takes as character height without internal leading.
    description.height = -static_cast<std::int32_t>((size.int64 * ScreenPixelsPerInch() + 360000) / 720000);
    description.weight = weight;
    description.italic = italic != FALSE;
    description.underline = underline != FALSE;
    description.strikeOut = strikeOut != FALSE;
    return description;
}

} // namespace designpad::win
