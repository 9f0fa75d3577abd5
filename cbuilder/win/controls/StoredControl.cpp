// Stored properties through the property-bag exchange, change notices, and
// the fonts the controls' parts show.
#include "StoredControl.h"

#include "BagExchange.h"

#include <olectl.h>

namespace cbuilder::controls {

using velkast::com::ComPtr;

namespace {

// The controls keep no version of their stored properties.
constexpr DWORD kPropertyVersion = 0;

}

HRESULT StoredControl::ReadProperties(IPropertyBag& bag)
{
    // Reading and writing share ExchangeProperties, so a property listed there is both stored and
    // restored. The reader's result is asked for only after the whole exchange.
    velkast::activex::BagReader reader(bag, nullptr, kPropertyVersion);
    ExchangeProperties(reader);
    return reader.Result();
}

HRESULT StoredControl::WriteProperties(IPropertyBag& bag)
{
    velkast::activex::BagWriter writer(bag, kPropertyVersion, false);
    ExchangeProperties(writer);
    return writer.Result();
}

void StoredControl::NotifyChanged(const wchar_t* name)
{
    if (PropertyChanged)
        PropertyChanged(name);
}

ComPtr<IFont> StoredControl::AmbientFont()
{
    LOGFONTW logFont{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A negative lfHeight means a character height in pixels; only its size matters here. A height
    // of 11 at 96 dots per inch becomes 11 * 72 * 10000 / 96 = 82500 below, which is 8.25 points.
    const LONG height = logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight;
    FONTDESC description{};
    description.cbSizeofstruct = sizeof description;
    // Only a pointer into logFont, which therefore has to live until the font is created.
    description.lpstrName = logFont.lfFaceName;
    // Points, in the currency's ten-thousandths.
    description.cySize.int64 = static_cast<LONGLONG>(height) * 72 * 10000 / dotsPerInch;
    description.sWeight = static_cast<SHORT>(logFont.lfWeight);
    description.sCharset = logFont.lfCharSet;
    description.fItalic = logFont.lfItalic;
    description.fUnderline = logFont.lfUnderline;
    description.fStrikethrough = logFont.lfStrikeOut;
    ComPtr<IFont> font;
    OleCreateFontIndirect(&description, IID_IFont, font.ReceiveVoid());
    return font;
}

void StoredControl::ApplyFont(velkast::forms::Control& part, IFont* font)
{
    // The handle belongs to the IFont object and the part merely uses it, so nothing is deleted
    // here. A null font or a part without a window leaves the part's font unchanged.
    HFONT handle = nullptr;
    if (font && part.hWnd() && SUCCEEDED(font->get_hFont(&handle)))
        SendMessageW(part.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
}

}
