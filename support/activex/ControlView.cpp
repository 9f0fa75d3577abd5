// ControlBase's drawing: IViewObject2 for hosts that draw the control
// themselves (a control without a window), the placeholder picture and
// repainting.
#include "ControlBase.h"

namespace velkast::activex {

// The drawing hook of Draw; a control that does not replace it shows the placeholder.
void ControlBase::DrawContent(HDC dc, const RECT& bounds)
{
    DrawPlaceholder(dc, bounds);
}

void ControlBase::DrawPlaceholder(HDC dc, const RECT& bounds)
{
    HBRUSH background = CreateSolidBrush(TranslateColor(backColor_));
    FillRect(dc, &bounds, background);
    DeleteObject(background);

    HFONT font = nullptr;
    // The handle belongs to the font object, so it is selected here but not deleted.
    if (font_)
        font_->get_hFont(&font);
    HGDIOBJ previousFont = font ? SelectObject(dc, font) : nullptr;
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(dc, TranslateColor(foreColor_));
    // DrawTextW takes a writable rectangle, so it gets a copy.
    RECT text = bounds;
    DrawTextW(dc, info_.placeholderCaption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, previousColor);
    SetBkMode(dc, previousMode);
    // Without a font nothing was selected, and there is nothing to put back.
    if (previousFont)
        SelectObject(dc, previousFont);
}

void ControlBase::InvalidateControl()
{
    // A control with its own window repaints itself. One without can only tell the host's sink,
    // and does so only if the sink asked for the content aspect; -1 means the whole picture.
    if (window_)
        InvalidateRect(window_, nullptr, TRUE);
    else if (viewSink_ && (viewAdviseAspects_ & DVASPECT_CONTENT))
        viewSink_->OnViewChange(DVASPECT_CONTENT, -1);
}

STDMETHODIMP ControlBase::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds,
                               LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (!dc)
        return E_INVALIDARG;
    // The bounds may be omitted only when there is a window whose client area can stand in.
    RECT area = {};
    if (bounds)
        area = {bounds->left, bounds->top, bounds->right, bounds->bottom};
    else if (window_)
        GetClientRect(window_, &area);
    else
        return E_INVALIDARG;
    // Saving the whole device context lets DrawContent change pens, modes or clipping without
    // restoring them for the host.
    const int saved = SaveDC(dc);
    DrawContent(dc, area);
    RestoreDC(dc, saved);
    return S_OK;
}

STDMETHODIMP ControlBase::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors)
{
    if (colors)
        *colors = nullptr;
    return S_FALSE;
}

STDMETHODIMP ControlBase::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink)
{
    // There is one sink at a time: a new one replaces the old, and null ends the notices.
    viewSink_ = com::ComPtr<IAdviseSink>(sink);
    viewAdviseAspects_ = aspects;
    viewAdviseFlags_ = flags;
    return S_OK;
}

STDMETHODIMP ControlBase::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    if (aspects)
        *aspects = viewAdviseAspects_;
    if (flags)
        *flags = viewAdviseFlags_;
    if (sink) {
        *sink = viewSink_.Get();
        // The caller receives its own reference and must release it; without a sink it gets null.
        if (*sink)
            (*sink)->AddRef();
    }
    return S_OK;
}

STDMETHODIMP ControlBase::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size)
{
    // Forwards to the two-argument overload, so both interfaces report the same size.
    return GetExtent(aspect, size);
}

} // namespace velkast::activex
