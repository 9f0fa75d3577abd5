/*
 * Paints a control's likeness from the property values and style bits its site reports.
 * PaintBuiltin first lets FitSize correct the site's size using the control's own font, then
 * renders at unzoomed size and copies the result to the target rectangle. PaintKind chooses the
 * routine for the site's kind; the routines take a Canvas carrying the device context, area,
 * colours and border depth, and most read properties through KindValues. Fitting has to come
 * before rendering, because the memory picture is created from the site's rectangle as it stands
 * after the fit.
 */
#include "BuiltinPainter.h"

#include "BuiltinSizing.h"
#include "GdiObjects.h"
#include "PictureObjects.h"

#include "Value.h"

#include <string>

namespace designpad::win {

namespace {

// The values a kind draws from, read through the site's own property table.
class KindValues {
public:
    // Keeps a reference, so the site must outlive this object. Nothing is cached: a later read
    // sees whatever the site holds by then.
    explicit KindValues(BuiltinControlSite& site)
        : site_(site)
    {
    }

    // Tries the value as a number first, then falls back to the number at the start of its text. A
    // failed read gives 0, which callers cannot tell from a real 0; a site that does not supply
    // Enabled is therefore drawn as disabled.
    std::int32_t Number(std::int32_t dispid) const
    {
        Value value;
        if (site_.GetPropertyValue(dispid, value) != Result::ok)
            return 0;
        if (const std::optional<std::int32_t> number = value.ToLong())
            return *number;
        return LeadingNumber(value.ToText().value_or(""));
    }

    std::string Text(std::int32_t dispid) const
    {
        Value value;
        if (site_.GetPropertyValue(dispid, value) != Result::ok)
            return {};
        return value.ToText().value_or("");
    }

    // A picture with an empty stream counts as no picture, so callers need only test the optional.
    // The result is a copy, because the value it is read from ends with this call.
    std::optional<Picture> PictureValue() const
    {
        Value value;
        if (site_.GetPropertyValue(kDispPicture, value) != Result::ok || !value.AsPicture()
            || value.AsPicture()->stream.empty())
            return std::nullopt;
        return *value.AsPicture();
    }

    std::optional<FontDescription> FontValue() const
    {
        Value value;
        if (site_.GetPropertyValue(kDispFont, value) != Result::ok || !value.AsFont())
            return std::nullopt;
        return *value.AsFont();
    }

private:
    BuiltinControlSite& site_;
};

// What the paint routines share for one paint. The area starts at 0,0 in the memory picture, in
// unzoomed units, and depth is the border width on each side: 0, 1 or 2.
struct Canvas {
    HDC dc;
    RECT area;
    COLORREF fore;
    COLORREF back;
    int depth;
};

void Fill(HDC dc, const RECT& area, COLORREF color)
{
    Brush brush(CreateSolidBrush(color));
    FillRect(dc, &area, brush.get());
}

// The client edge widens the border only when the border style is set too; without that style the
// depth is 0 whatever the extended style says. Depth in BuiltinSizing.cpp follows the same rule
// and must stay in step, or fitted sizes will not match what is drawn.
int BorderDepth(const BuiltinControlSite& site)
{
    if (!(site.Style() & kStyleBorder))
        return 0;
    return (site.ExStyle() & kExStyleClientEdge) ? 2 : 1;
}

void DrawFramedBackground(const Canvas& c)
{
    Fill(c.dc, c.area, c.back);
    RECT edge = c.area;
    if (c.depth == 2)
        DrawEdge(c.dc, &edge, EDGE_SUNKEN, BF_RECT);
    else if (c.depth == 1)
        FrameRect(c.dc, &edge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

RECT Content(const Canvas& c)
{
    RECT content = c.area;
    InflateRect(&content, -c.depth, -c.depth);
    return content;
}

int ArrowSize()
{
    return GetSystemMetrics(SM_CXVSCROLL);
}

// The thumb is one arrow long and sits directly after the first arrow; the control's value plays
// no part. For a horizontal bar 100 wide with arrows of 17, the first arrow covers 0..17, the
// thumb 17..34 and the last arrow 83..100. A disabled bar gets inactive arrows and no thumb.
void DrawScrollLikeness(HDC dc, const RECT& area, bool horizontal, bool enabled)
{
    Fill(dc, area, RGB(192, 192, 192));
    Brush gray(CreateSolidBrush(RGB(128, 128, 128)));
    FrameRect(dc, &area, gray.get());
    const int arrow = ArrowSize();
    const UINT inactive = enabled ? 0 : DFCS_INACTIVE;
    RECT first = area;
    RECT last = area;
    RECT thumb = area;
    if (horizontal) {
        first.right = first.left + arrow;
        last.left = last.right - arrow;
        thumb.left = first.right;
        thumb.right = thumb.left + arrow;
        DrawFrameControl(dc, &first, DFC_SCROLL, DFCS_SCROLLLEFT | inactive);
        DrawFrameControl(dc, &last, DFC_SCROLL, DFCS_SCROLLRIGHT | inactive);
    } else {
        first.bottom = first.top + arrow;
        last.top = last.bottom - arrow;
        thumb.top = first.bottom;
        thumb.bottom = thumb.top + arrow;
        DrawFrameControl(dc, &first, DFC_SCROLL, DFCS_SCROLLUP | inactive);
        DrawFrameControl(dc, &last, DFC_SCROLL, DFCS_SCROLLDOWN | inactive);
    }
    if (enabled)
        DrawFrameControl(dc, &thumb, DFC_BUTTON, DFCS_BUTTONPUSH);
}

// Where a Button's caption and picture go: Top and Bottom stack them
// centred, Left and Right put them side by side with a 4-pixel gap.
struct ButtonLayout {
    RECT caption;
    POINT picture;
};

// Position 1 puts the picture left of the caption, 2 right of it, 3 below it, and any other value
// above it. With a height of 40, a caption 13 high and a picture 16 high, the column is 29 and
// starts at 5: position 3 gives the caption 5..18 and the picture at 18, while the default gives
// the picture at 5 and the caption 21..34.
ButtonLayout LayOutButton(const RECT& area, SIZE caption, SIZE picture, int position)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    ButtonLayout layout {};
    if (position == 1 || position == 2) {
        const int row = caption.cx + picture.cx + 4;
        const int x = area.left + (width - 4 - row) / 2;
        const int captionX = position == 1 ? x + picture.cx + 4 : x;
        const int pictureX = position == 1 ? x : x + caption.cx + 4;
        layout.caption = {captionX, area.top + (height - caption.cy) / 2, captionX + caption.cx,
            area.top + (height + caption.cy) / 2};
        layout.picture = {pictureX, area.top + (height - picture.cy) / 2};
        return layout;
    }
    const int column = caption.cy + picture.cy;
    const int y = area.top + (height - column) / 2;
    const int captionY = position == 3 ? y : y + picture.cy;
    const int pictureY = position == 3 ? y + caption.cy : y;
    // Stacked captions get the full width and rely on DT_CENTER in PaintButton for their
    // horizontal place; only the picture's x is computed here.
    layout.caption = {area.left, captionY, area.right, captionY + caption.cy};
    layout.picture = {area.left + (width - picture.cx) / 2, pictureY};
    return layout;
}

void PaintButton(const Canvas& c, const KindValues& values)
{
    Fill(c.dc, c.area, c.back);
    const std::string caption = values.Text(kDispCaption);
    RECT measured = c.area;
    // DT_CALCRECT only measures and draws nothing. The layout needs the caption's size before
    // either part can be placed.
    DrawTextA(c.dc, caption.c_str(), -1, &measured, DT_SINGLELINE | DT_CENTER | DT_CALCRECT);
    // An empty caption is given no height, so that a picture on its own is centred without a blank
    // text line beside it in the column.
    const SIZE captionSize {measured.right - measured.left, caption.empty() ? 0 : measured.bottom - measured.top};
    const std::optional<Picture> picture = values.PictureValue();
    // A missing picture, or one whose natural size cannot be found, takes part in the layout as 0
    // by 0.
    const SIZE pictureSize = picture ? NaturalPictureSize(*picture).value_or(SIZE {}) : SIZE {};
    const ButtonLayout layout = LayOutButton(c.area, captionSize, pictureSize, values.Number(kDispPicturePosition));
    if (picture)
        DrawPictureAt(c.dc, *picture, layout.picture);
    RECT text = layout.caption;
    if (!values.Number(kDispEnabled))
        SetTextColor(c.dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(c.dc, TRANSPARENT);
    DrawTextA(c.dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_CENTER);
    RECT edge = c.area;
    DrawEdge(c.dc, &edge, EDGE_RAISED, BF_RECT);
}

// The box is a fixed 15 units, centred vertically: in a content height of 25 it starts 5 down. The
// caption takes the remaining width after a gap of 1, and leftText moves the box to the right edge
// and aligns the caption right.
void PaintCheck(const Canvas& c, const KindValues& values, bool radio, bool leftText)
{
    DrawFramedBackground(c);
    RECT content = Content(c);
    const int box = 15;
    const int boxTop = content.top + (content.bottom - content.top - box) / 2;
    RECT boxArea = leftText ? RECT {content.right - box, boxTop, content.right, boxTop + box}
                            : RECT {content.left, boxTop, content.left + box, boxTop + box};
    UINT state = radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    if (values.Number(kDispValue))
        state |= DFCS_CHECKED;
    DrawFrameControl(c.dc, &boxArea, DFC_BUTTON, state);
    RECT text = content;
    if (leftText)
        text.right -= box + 1;
    else
        text.left += box + 1;
    const std::string caption = values.Text(kDispCaption);
    RECT measured = text;
    const UINT format = DT_WORDBREAK | (leftText ? DT_RIGHT : DT_LEFT);
    // Measured with the same width and format as the real drawing, so the wrapped lines agree and
    // the whole block can be centred by its height.
    DrawTextA(c.dc, caption.c_str(), -1, &measured, format | DT_CALCRECT);
    const int blockHeight = measured.bottom - measured.top;
    text.top += (text.bottom - text.top - blockHeight) / 2;
    if (values.Number(kDispEnabled)) {
        DrawTextA(c.dc, caption.c_str(), -1, &text, format);
        return;
    }
    // The disabled look is a white copy one unit down and right with a gray copy over it. The gray
    // one must come second, and the background must be transparent, or its text cells would wipe
    // out the white copy.
    SetBkMode(c.dc, TRANSPARENT);
    RECT shifted = text;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(c.dc, RGB(255, 255, 255));
    DrawTextA(c.dc, caption.c_str(), -1, &shifted, format);
    SetTextColor(c.dc, RGB(128, 128, 128));
    DrawTextA(c.dc, caption.c_str(), -1, &text, format);
}

void PaintTextBox(const Canvas& c, const KindValues& values, const BuiltinControlSite& site)
{
    DrawFramedBackground(c);
    RECT content = Content(c);
    const int arrow = ArrowSize();
    const bool vertical = site.Style() & kStyleVScroll;
    const bool horizontal = site.Style() & kStyleHScroll;
    // The vertical bar is placed first and stops short of the corner when both bars exist;
    // narrowing content then keeps the horizontal bar out of that corner too. For a 100 by 60
    // content and arrows of 17, the vertical bar covers x 83..100, y 0..43 and the horizontal one
    // x 0..83, y 43..60.
    if (vertical) {
        RECT bar {content.right - arrow, content.top, content.right, content.bottom - (horizontal ? arrow : 0)};
        DrawScrollLikeness(c.dc, bar, false, true);
        content.right -= arrow;
    }
    if (horizontal) {
        RECT bar {content.left, content.bottom - arrow, content.right, content.bottom};
        DrawScrollLikeness(c.dc, bar, true, true);
        content.bottom -= arrow;
    }
    std::string text = values.Text(kDispCaption);
    // Only the first character of the password text is used, repeated once for each byte of the
    // real text, which is therefore never drawn.
    const std::string password = values.Text(kDispPasswordChar);
    if (!password.empty())
        text.assign(text.size(), password.front());
    content.left += 2;
    const UINT lines = (site.Style() & kStyleMultiLine) ? DT_WORDBREAK : DT_SINGLELINE;
    // DT_NOPREFIX shows an ampersand as typed instead of turning it into an underline.
    DrawTextA(c.dc, text.c_str(), -1, &content, DT_NOPREFIX | DT_EDITCONTROL | lines);
}

void PaintCombo(const Canvas& c, const KindValues& values, const BuiltinControlSite& site)
{
    DrawFramedBackground(c);
    RECT content = Content(c);
    const int style = values.Number(kDispStyle);
    // Style 2 shows the site's name in place of the caption text. Style 1 is the one drawn without
    // an arrow button, so its text keeps the full width.
    const std::string text = style == 2 ? site.NameText().value_or("") : values.Text(kDispCaption);
    if (style != 1) {
        const int arrow = ArrowSize();
        RECT button {content.right - arrow, content.top, content.right, content.top + arrow};
        DrawFrameControl(c.dc, &button, DFC_SCROLL, DFCS_SCROLLDOWN);
        content.right -= arrow;
    }
    DrawTextA(c.dc, text.c_str(), -1, &content, DT_NOPREFIX | DT_SINGLELINE);
}

void PaintListBox(const Canvas& c, const BuiltinControlSite& site)
{
    DrawFramedBackground(c);
    RECT content = Content(c);
    const std::string name = site.NameText().value_or("");
    DrawTextA(c.dc, name.c_str(), -1, &content, DT_NOPREFIX | DT_SINGLELINE);
}

void PaintLabel(const Canvas& c, const KindValues& values)
{
    Fill(c.dc, c.area, c.back);
    const int border = values.Number(kDispLabelBorderStyle);
    // Borders of 2 and above are edges two units wide. LabelSize in BuiltinSizing.cpp repeats this
    // inset and the alignment choice below; a change to one needs the same change in the other, or
    // an auto-sized label will not fit its caption.
    const int inset = border == 0 ? 0 : border == 1 ? 1 : 2;
    RECT text = c.area;
    InflateRect(&text, -inset, -inset);
    UINT format = DT_EXPANDTABS;
    switch (values.Number(kDispLabelAlignment)) {
    case 1:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case 2:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case 3:
        format |= DT_LEFT | DT_WORDBREAK;
        break;
    // Any alignment other than 1, 2 or 3 also turns wrapping off, so the caption stays on one line
    // and is clipped at the right.
    default:
        format |= DT_LEFT | DT_SINGLELINE;
        break;
    }
    const std::string caption = values.Text(kDispCaption);
    DrawTextA(c.dc, caption.c_str(), -1, &text, format);
    RECT edge = c.area;
    if (border == 1)
        FrameRect(c.dc, &edge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    else if (border == 2)
        DrawEdge(c.dc, &edge, EDGE_SUNKEN, BF_RECT);
    else if (border == 3)
        DrawEdge(c.dc, &edge, EDGE_RAISED, BF_RECT);
    else if (border == 4)
        DrawEdge(c.dc, &edge, EDGE_ETCHED, BF_RECT);
}

void PaintFrame(const Canvas& c, const KindValues& values)
{
    Fill(c.dc, c.area, c.back);
    const std::string caption = values.Text(kDispCaption);
    SIZE extent {};
    // An empty caption is measured as a single space, so the frame's top edge stays at the same
    // height with or without text.
    GetTextExtentPoint32A(c.dc, caption.empty() ? " " : caption.c_str(),
        caption.empty() ? 1 : static_cast<int>(caption.size()), &extent);
    RECT edge = c.area;
    // The top edge runs through the middle of the caption: with text 13 high it lies at 6 while
    // the caption covers 0..13. The caption is drawn afterwards so that it lies over the line.
    edge.top += extent.cy / 2;
    DrawEdge(c.dc, &edge, EDGE_ETCHED, BF_RECT);
    RECT text {c.area.left + 5, c.area.top, c.area.right, c.area.top + extent.cy};
    if (!caption.empty())
        DrawTextA(c.dc, caption.c_str(), -1, &text, DT_SINGLELINE);
}

void PaintImage(const Canvas& c, const KindValues& values)
{
    Fill(c.dc, c.area, c.back);
    if (const std::optional<Picture> picture = values.PictureValue()) {
        // A scale of 1 stretches the picture to the area; anything else draws it from the top left
        // corner at its own size. For a scale of 2, FitSize has already tried to give the site the
        // picture's size.
        if (values.Number(kDispImageScale) == 1)
            DrawPictureStretched(c.dc, *picture, c.area);
        else
            DrawPictureAt(c.dc, *picture, {c.area.left, c.area.top});
    }
}

// Uses the surface's colours, not the control's own. With a picture it paints like an Image;
// otherwise it draws a cross with the site's name over it. The edge comes last so that neither
// covers it.
void PaintGeneric(const Canvas& c, const KindValues& values, const BuiltinControlSite& site, const SurfaceLook& look)
{
    Fill(c.dc, c.area, look.backColor);
    if (values.PictureValue()) {
        PaintImage({c.dc, c.area, c.fore, look.backColor, 0}, values);
    } else {
        Pen pen(CreatePen(PS_SOLID, 1, look.foreColor));
        SelectedObject chosen(c.dc, pen.get());
        MoveToEx(c.dc, c.area.left, c.area.top, nullptr);
        LineTo(c.dc, c.area.right, c.area.bottom);
        // LineTo leaves out its end point, so both diagonals aim one step beyond the last pixel.
        // In a 10 by 10 area this one starts at 9,0 and its last pixel is 0,9.
        MoveToEx(c.dc, c.area.right - 1, c.area.top, nullptr);
        LineTo(c.dc, c.area.left - 1, c.area.bottom);
        SetTextColor(c.dc, look.foreColor);
        SetBkColor(c.dc, look.backColor);
        const std::string name = site.NameText().value_or("");
        RECT text = c.area;
        DrawTextA(c.dc, name.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // One edge at most is drawn: the client edge wins over the window edge, which wins over the
    // plain border.
    RECT edge = c.area;
    if (site.ExStyle() & kExStyleClientEdge)
        DrawEdge(c.dc, &edge, EDGE_SUNKEN, BF_RECT);
    else if (site.ExStyle() & WS_EX_WINDOWEDGE)
        DrawEdge(c.dc, &edge, EDGE_RAISED, BF_RECT);
    else if (site.Style() & kStyleBorder)
        FrameRect(c.dc, &edge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void PaintKind(const Canvas& c, BuiltinControlSite& site, const SurfaceLook& look)
{
    const KindValues values(site);
    switch (site.Kind()) {
    case kButton:
        PaintButton(c, values);
        break;
    case kCheckBox:
    case kRadioButton:
        PaintCheck(c, values, site.Kind() == kRadioButton, site.Style() & kStyleLeftText);
        break;
    case kTextBox:
        PaintTextBox(c, values, site);
        break;
    case kComboBox:
        PaintCombo(c, values, site);
        break;
    case kListBox:
        PaintListBox(c, site);
        break;
    case kHScroll:
    case kVScroll:
        DrawScrollLikeness(c.dc, c.area, site.Kind() == kHScroll, values.Number(kDispEnabled) != 0);
        break;
    case kLabel:
        PaintLabel(c, values);
        break;
    case kFrame:
        PaintFrame(c, values);
        break;
    case kImage:
        PaintImage(c, values);
        break;
    case kGeneric:
        PaintGeneric(c, values, site, look);
        break;
    // A kind without a case adds nothing to the memory picture, yet PaintBuiltin still copies it
    // to the target.
    default:
        break;
    }
}

// Returns null without a description, and the caller then selects the default GUI font. A font
// that is returned belongs to the caller.
HFONT CreateFontFor(const std::optional<FontDescription>& font)
{
    if (!font)
        return nullptr;
    return CreateFontA(font->height, 0, 0, 0, font->weight, font->italic, font->underline, font->strikeOut,
        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
        font->faceName.c_str());
}

// Re-places a site whose kind wants another size; its old and new areas
// are repainted. The rectangle it is drawn in follows.
void FitSize(HDC dc, BuiltinControlSite& site, Rect& r, const SurfaceLook& look)
{
    // Text is measured with whatever font is selected into dc, so the caller must select the
    // control's font first.
    const std::optional<Point> wanted = WantedSize(dc, site);
    const Rect before = site.ObjectRect();
    // Stopping when the size already fits is what ends the cycle, since the repaint requested
    // below leads back here. WantedSize must therefore give the same answer for a size it has just
    // produced.
    if (!wanted || (wanted->x == before.Width() && wanted->y == before.Height()))
        return;
    // Taken before the move; afterwards the site reports only its new area, and the old one could
    // not be repainted.
    const Rect beforeArea = site.GetUpdateRect();
    if (!site.PositionWindow({before.left, before.top, before.left + wanted->x, before.top + wanted->y}))
        return;
    // The top left corner stays put and the extent is scaled: a fitted width of 50 at zoom 3 makes
    // r 150 wide.
    r.right = r.left + site.ObjectRect().Width() * look.view.zoom;
    r.bottom = r.top + site.ObjectRect().Height() * look.view.zoom;
    if (look.repaint)
        look.repaint->Repaint(UnionOf(beforeArea, site.GetUpdateRect()), true);
}

} // namespace

void PaintBuiltin(HDC dc, BuiltinControlSite& site, const Rect& area, const SurfaceLook& look)
{
    Rect r = area;
    {
        // A one-pixel canvas is enough, as it only provides a context to select the font into and
        // measure with. The real canvas has to wait until the size is settled.
        MemoryCanvas measuring(dc, 1, 1);
        Font font(CreateFontFor(KindValues(site).FontValue()));
        SelectedObject chosen(measuring.Get(), font ? static_cast<HGDIOBJ>(font.get()) : GetStockObject(DEFAULT_GUI_FONT));
        FitSize(measuring.Get(), site, r, look);
    }
    const Rect own = site.ObjectRect();
    const int width = own.Width();
    const int height = own.Height();
    if (width <= 0 || height <= 0)
        return;
    const KindValues values(site);
    MemoryCanvas picture(dc, width, height);
    Font font(CreateFontFor(values.FontValue()));
    // Declared after the font so that it is destroyed first; the font is then no longer selected
    // when it is deleted.
    SelectedObject chosenFont(picture.Get(), font ? static_cast<HGDIOBJ>(font.get()) : GetStockObject(DEFAULT_GUI_FONT));
    const Canvas canvas {picture.Get(), {0, 0, width, height}, TranslateColor(values.Number(kDispForeColor)),
        TranslateColor(values.Number(kDispBackColor)), BorderDepth(site)};
    // These are the starting text colours for every kind. Routines may change them without
    // restoring them, because the context serves this one paint only.
    SetTextColor(canvas.dc, canvas.fore);
    SetBkColor(canvas.dc, canvas.back);
    PaintKind(canvas, site, look);
    if (look.view.zoom == 1)
        BitBlt(dc, r.left, r.top, width, height, picture.Get(), 0, 0, SRCCOPY);
    else
        StretchBlt(dc, r.left, r.top, r.Width(), r.Height(), picture.Get(), 0, 0, width, height, SRCCOPY);
}

} // namespace designpad::win
