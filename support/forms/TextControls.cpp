// TextBox and Label.
#include "TextControls.h"

#include "TranslateColor.h"

namespace velkast::forms {

// Wraps the system's EDIT and STATIC windows, turning their notifications into handler calls.
// Style flags are read when the window style is asked for, while text and selection go straight to
// the window by message. The box's background is kept as a colour, and its brush is made from it
// on demand.
DWORD TextBox::WindowStyle() const
{
    DWORD style = WS_TABSTOP | ES_AUTOHSCROLL;
    if (MultiLine)
        style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
    if (MultiLine && HorizontalScrollBar)
        style |= WS_HSCROLL;
    if (Locked)
        style |= ES_READONLY;
    return style;
}

long TextBox::SelStart() const
{
    DWORD start = 0;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<long>(start);
}

long TextBox::SelLength() const
{
    DWORD start = 0;
    DWORD end = 0;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The end is the position after the last selected character: start 2 and end 5 give length 3.
    return static_cast<long>(end - start);
}

void TextBox::SetSelection(long start, long length)
{
    Send(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
}

void TextBox::SetSelText(const std::wstring& text)
{
    Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void TextBox::SetBackColor(long color)
{
    backColor_ = color;
    // Dropping the old brush makes OnControlColor build one in the new colour at the repaint.
    backBrush_.reset();
    if (hWnd())
        InvalidateRect(hWnd(), nullptr, TRUE);
}

HBRUSH TextBox::OnControlColor(HDC dc)
{
    if (!backColor_)
        return nullptr;
    const COLORREF color = TranslateColor(*backColor_);
    if (!backBrush_)
        backBrush_.reset(CreateSolidBrush(color));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, color);
    // The box keeps the brush because the system paints with it after this returns.
    return backBrush_.get();
}

void TextBox::Detach()
{
    backBrush_.reset();
    Control::Detach();
}

bool TextBox::OnCommand(int code, int)
{
    const std::function<void()>* handler = code == EN_CHANGE      ? &Change
                                           : code == EN_SETFOCUS  ? &GotFocus
                                           : code == EN_KILLFOCUS ? &LostFocus
                                                                  : nullptr;
    if (!handler)
        return false;
    if (*handler)
        (*handler)();
    return true;
}

bool Label::OnCommand(int code, int)
{
    if (code != STN_CLICKED)
        return false;
    if (Click)
        Click();
    return true;
}

}
