// VelkHScroll and VelkVScroll.
#include "VelkScrollBar.h"

#include "VelkFormLoader.h"

VelkScrollBar::VelkScrollBar() : m_nSmallChange(1), m_nBigChange(10), m_nScrollMessage(0)
{
}

BOOL VelkScrollBar::CreateBar(DWORD dwStyle, DWORD dwExStyle, DWORD dwBarStyle, UINT nScrollMessage,
                              VelkFormLoader* pLoader)
{
    // Tells the two directions apart in OnMessage: a bar handles only the scroll message stored
    // here.
    m_nScrollMessage = nScrollMessage;
    // The low bits carry the direction, so the ones from the form are replaced by the bar's own.
    if (!VelkBaseCtrl::Create((dwStyle & ~0xFu) | dwBarStyle, dwExStyle, "SCROLLBAR", 0, pLoader))
        return FALSE;
    long lMin = 0, lMax = 100, lValue = 0, lChange = 0;
    if (pLoader) {
        pLoader->GetLong("Min", &lMin);
        pLoader->GetLong("Max", &lMax);
        pLoader->GetLong("Value", &lValue);
        // The step changes only if the property was read; otherwise the constructor's 1 and 10
        // remain.
        if (SUCCEEDED(pLoader->GetLong("SmallChange", &lChange)))
            m_nSmallChange = static_cast<int>(lChange);
        if (SUCCEEDED(pLoader->GetLong("BigChange", &lChange)))
            m_nBigChange = static_cast<int>(lChange);
    }
    // The range goes in before the position, which Windows limits to the current range. Only the
    // second call redraws.
    SetScrollRange(m_hWnd, SB_CTL, static_cast<int>(lMin), static_cast<int>(lMax), FALSE);
    SetScrollPos(m_hWnd, SB_CTL, static_cast<int>(lValue), TRUE);
    return TRUE;
}

int VelkScrollBar::GetValue()
{
    return GetScrollPos(m_hWnd, SB_CTL);
}

// Moves the thumb without firing a change event; OnMessage fires that itself for user scrolling.
void VelkScrollBar::SetValue(int nValue)
{
    SetScrollPos(m_hWnd, SB_CTL, nValue, TRUE);
}

// The form hands its WM_HSCROLL or WM_VSCROLL from the bar to the bar.
HRESULT VelkScrollBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != m_nScrollMessage)
        return VelkBaseCtrl::OnMessage(message, wParam, lParam, pResult);
    int nMin = 0, nMax = 0;
    // A scroll bar control does not move its own thumb. The new position is worked out here from
    // the current one and then set.
    GetScrollRange(m_hWnd, SB_CTL, &nMin, &nMax);
    int nValue = GetValue();
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        nValue -= m_nSmallChange;
        break;
    case SB_LINEDOWN:
        nValue += m_nSmallChange;
        break;
    case SB_PAGEUP:
        nValue -= m_nBigChange;
        break;
    case SB_PAGEDOWN:
        nValue += m_nBigChange;
        break;
    case SB_TOP:
        nValue = nMin;
        break;
    case SB_BOTTOM:
        nValue = nMax;
        break;
    case SB_THUMBTRACK:
        // The position arrives as 16 bits; the cast to short keeps negative values, so 0xFFFB is
        // read as -5.
        nValue = static_cast<short>(HIWORD(wParam));
        FireEvent(VELK_DISPID_SCROLL);
        break;
    case SB_THUMBPOSITION:
        nValue = static_cast<short>(HIWORD(wParam));
        break;
    default:
        *pResult = 0;
        // Codes without a movement, such as SB_ENDSCROLL, end here with no event.
        return S_OK;
    }
    // With a range of 0 to 100, a page down of 10 from 95 gives 105 and is held at 100.
    nValue = nValue < nMin ? nMin : (nValue > nMax ? nMax : nValue);
    // At the end of the range a further step changes nothing, so no change event is fired.
    if (nValue != GetValue()) {
        SetValue(nValue);
        FireEvent(VELK_DISPID_CHANGE);
    }
    *pResult = 0;
    return S_OK;
}

BOOL VelkHScroll::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    return CreateBar(dwStyle, dwExStyle, SBS_HORZ, WM_HSCROLL, pLoader);
}

LPCSTR VelkHScroll::GetClassName()
{
    return "VelkHScroll";
}

BOOL VelkVScroll::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    return CreateBar(dwStyle, dwExStyle, SBS_VERT, WM_VSCROLL, pLoader);
}

LPCSTR VelkVScroll::GetClassName()
{
    return "VelkVScroll";
}
