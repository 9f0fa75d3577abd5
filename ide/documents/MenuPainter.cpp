// The designed menu's drawing.
#include "MenuPainter.h"

#include "MenuCaption.h"
#include "SystemFunction.h"

namespace velkast::documents {

namespace {

// Measures and paints the parts of a drawn menu: captions, backgrounds and small pictures. Text is
// measured on a screen device context with the same GUI font that captions are drawn in, so
// measuring needs no window. The painter keeps two fonts, the plain one and an underlined copy,
// and DrawCaption switches between them. What DrawCaption changes in the caller's device context
// it puts back.
constexpr COLORREF kHighlightText = RGB(255, 255, 255);
constexpr COLORREF kHighlightBack = RGB(0, 0, 128);
constexpr COLORREF kNormalText = RGB(0, 0, 0);
constexpr COLORREF kPictureMask = RGB(255, 0, 255);
constexpr int kPictureSize = 8;

// A device context of the screen with the font selected, for measuring.
class MeasuringContext {
public:
    // Relies on dc_ being declared before previous_: members are initialised in that order, and
    // SelectObject needs the context.
    explicit MeasuringContext(HFONT font) : dc_(GetDC(nullptr)), previous_(SelectObject(dc_, font)) {}
    ~MeasuringContext()
    {
        // The font must be out of the context before the context goes back to the system.
        SelectObject(dc_, previous_);
        ReleaseDC(nullptr, dc_);
    }
    MeasuringContext(const MeasuringContext&) = delete;
    MeasuringContext& operator=(const MeasuringContext&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

long Width(HDC dc, const std::wstring& text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

}

// The stock font belongs to the system and needs no deleting; the underlined copy, alike but for
// the underline, is created here and owned.
MenuPainter::MenuPainter() : font_(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))
{
    LOGFONTW description{};
    GetObjectW(font_, sizeof(description), &description);
    description.lfUnderline = TRUE;
    underlined_.reset(CreateFontIndirectW(&description));
}

long MenuPainter::MeasureTextHeight() const
{
    MeasuringContext dc(font_);
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), L"j8g", 3, &size);
    return size.cy;
}

long MenuPainter::TextWidth(const std::wstring& text) const
{
    MeasuringContext dc(font_);
    return Width(dc.Get(), text);
}

// Draws one character at a time because the font can change between them, and returns the x after
// the last: from 10, widths 6 and 7 give 23. An empty caption returns x unchanged.
long MenuPainter::DrawCaption(HDC dc, long x, long y, const std::wstring& caption, bool highlighted) const
{
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc, highlighted ? kHighlightText : kNormalText);
    const HGDIOBJ previousFont = SelectObject(dc, font_);
    for (const CaptionGlyph& glyph : CaptionGlyphs(caption)) {
        SelectObject(dc, glyph.underlined ? underlined_.get() : font_);
        const std::wstring character(1, glyph.character);
        TextOutW(dc, x, y, character.c_str(), 1);
        // Measured with the font just used, so the next character starts where this one ends.
        x += Width(dc, character);
    }
    SelectObject(dc, previousFont);
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
    return x;
}

COLORREF MenuPainter::Background(bool highlighted)
{
    return highlighted ? kHighlightBack : GetSysColor(COLOR_BTNFACE);
}

void MenuPainter::Fill(HDC dc, const RECT& area, COLORREF colour)
{
    const win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &area, brush.get());
}

void MenuPainter::DrawPicture(HDC dc, const wchar_t* name, long x, long y)
{
    // The bitmap loads at its own size, but only its top left 8 by 8 pixels are drawn. Without
    // such a resource nothing is drawn.
    const win32::UniqueGdiObject<HBITMAP> picture(
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!picture)
        return;
    win32::MemoryDeviceContext source;
    // Destroyed first of the three, so the bitmap is out of the context before either is deleted.
    win32::SelectedObject selected(source.Get(), picture.get());
    // The blending DLL is loaded with the first picture drawn.
    static const auto transparentBlt = win32::SystemFunction<decltype(TransparentBlt)>(L"msimg32.dll", "TransparentBlt");
    // Pixels in the mask colour are left out, so the background already painted shows through
    // them.
    if (transparentBlt)
        transparentBlt(dc, x, y, kPictureSize, kPictureSize, source.Get(), 0, 0, kPictureSize, kPictureSize, kPictureMask);
}

}
