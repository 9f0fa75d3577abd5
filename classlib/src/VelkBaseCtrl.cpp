// VelkBaseCtrl: what every control of a form does: creation from the form,
// subclassing, focus, stock events, colours and mnemonics.
#include "VelkBaseCtrl.h"

#include "VelkFormLoader.h"
#include "VelkWindow.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

namespace {

// Allocates with malloc because SetName, SetClassText and the destructor give the copy back with
// free. A failed allocation answers 0, which those two setters store as it is.
char* CopyText(LPCSTR lpszText)
{
    const size_t nLength = strlen(lpszText);
    char* pszCopy = static_cast<char*>(malloc(nLength + 1));
    if (pszCopy)
        memcpy(pszCopy, lpszText, nLength + 1);
    return pszCopy;
}

VARIANT LongArgument(LONG lValue)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = lValue;
    return value;
}

} // namespace

VelkBaseCtrl::VelkBaseCtrl()
    : m_pszName(0), m_pszClassText(0), m_eventSink(this), m_hWnd(0), m_dwStyle(0), m_dwExStyle(0),
      m_dwKind(VELK_KIND_TAB_ORDER), m_pParent(0), m_nID(0), m_bCreated(FALSE), m_dwTabFlags(0), m_bWindowless(FALSE),
      m_pFont(0), m_clrForeColor(GetSysColor(COLOR_WINDOWTEXT)), m_clrBackColor(GetSysColor(COLOR_WINDOW)),
      m_hBrush(0), m_bMnemonic(FALSE), m_pfnPrevWndProc(0)
{
    SetRectEmpty(&m_rect);
    m_tag[0] = 0;
}

VelkBaseCtrl::~VelkBaseCtrl()
{
    // The window goes first: it still uses the HFONT that belongs to m_pFont, so the font and the
    // brush are released only after it.
    Destroy();
    free(m_pszName);
    free(m_pszClassText);
    if (m_pFont)
        m_pFont->Release();
    if (m_hBrush)
        DeleteObject(m_hBrush);
}

void VelkBaseCtrl::Refresh()
{
    if (m_hWnd) {
        UpdateWindow(m_hWnd);
        return;
    }
    if (!m_pParent || !m_pParent->m_hWnd)
        return;
    HDC hDC = GetDC(m_pParent->m_hWnd);
    if (!hDC)
        return;
    // Draw gets the DC of the whole form, so clipping to m_rect keeps it from painting over its
    // neighbours. SelectClipRgn copies the region, which is why hRegion must still be deleted
    // here.
    HRGN hRegion = CreateRectRgnIndirect(&m_rect);
    SelectClipRgn(hDC, hRegion);
    // A control that no longer draws itself leaves the form's background.
    if (!IsVisible())
        InvalidateRect(m_pParent->m_hWnd, &m_rect, TRUE);
    Draw(hDC);
    SelectClipRgn(hDC, 0);
    DeleteObject(hRegion);
    ReleaseDC(m_pParent->m_hWnd, hDC);
}

void VelkBaseCtrl::Move(int x, int y)
{
    if (x == m_rect.left && y == m_rect.top)
        return;
    OffsetRect(&m_rect, x - m_rect.left, y - m_rect.top);
    if (m_hWnd)
        SetWindowPos(m_hWnd, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        Refresh();
}

void VelkBaseCtrl::SetSize(int nWidth, int nHeight)
{
    if (nWidth == m_rect.right - m_rect.left && nHeight == m_rect.bottom - m_rect.top)
        return;
    m_rect.right = m_rect.left + nWidth;
    m_rect.bottom = m_rect.top + nHeight;
    if (m_hWnd)
        SetWindowPos(m_hWnd, 0, 0, 0, nWidth, nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        Refresh();
}

// Must come before Create and LoadFromForm, which both answer FALSE without a parent. The pointer
// is only borrowed; the destructor leaves the form alone.
void VelkBaseCtrl::Attach(VelkWindow* pParent)
{
    m_pParent = pParent;
    m_eventSink.SetWindow(pParent);
}

BOOL VelkBaseCtrl::IsVisible()
{
    return m_hWnd && IsWindowVisible(m_hWnd);
}

BOOL VelkBaseCtrl::SetVisible(BOOL bVisible)
{
    ShowWindow(m_hWnd, bVisible ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void VelkBaseCtrl::Draw(HDC)
{
}

void VelkBaseCtrl::SetFocus()
{
    if (!m_bWindowless) {
        ::SetFocus(m_hWnd);
        return;
    }
    if (!m_pParent || m_pParent->m_pFocusControl == this)
        return;
    // A windowless control takes the focus as a click on it would give it.
    ReleaseCapture();
    ::SetFocus(0);
    m_pParent->m_pCapturedWindowless = 0;
    // One pixel inside the top left corner, so that the click falls on this control: a rectangle
    // starting at 10,20 gives the point 11,21.
    const LPARAM lPoint = MAKELPARAM(m_rect.left + 1, m_rect.top + 1);
    SendMessageA(m_pParent->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    SendMessageA(m_pParent->m_hWnd, WM_LBUTTONUP, MK_LBUTTON, lPoint);
}

DWORD VelkBaseCtrl::GetFlags(DWORD dwMask)
{
    return m_dwTabFlags & dwMask;
}

DWORD VelkBaseCtrl::GetKind()
{
    return m_dwKind;
}

BOOL VelkBaseCtrl::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader)
{
    if (m_hWnd)
        Destroy();
    if (!m_pParent)
        return FALSE;
    // m_rect comes in as the client area and is widened by the borders the styles bring: with a
    // plain WS_BORDER, 10,10,60,30 becomes 9,9,61,31. The enlarged rectangle stays in m_rect, so
    // Move and SetSize later compare against the outer bounds.
    AdjustWindowRectEx(&m_rect, dwStyle, FALSE, dwExStyle);
    m_hWnd = CreateWindowExA(dwExStyle, lpszClass, lpszText ? lpszText : "", dwStyle, m_rect.left, m_rect.top,
                             m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, m_pParent->m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_nID)), GetModuleHandleA(0), 0);
    if (!m_hWnd) {
        m_bCreated = FALSE;
        return FALSE;
    }
    m_dwStyle = dwStyle;
    m_dwExStyle = dwExStyle;
    SetWindowLongPtrA(m_hWnd, GWLP_ID, m_nID);
    // VelkControlProc finds the control through this slot and answers 0 to every message while it
    // is empty, so it must be filled before Subclass installs that procedure.
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (dwStyle & WS_VISIBLE)
        SetVisible(TRUE);
    HFONT hFont = 0;
    if (m_pFont && SUCCEEDED(m_pFont->get_hFont(&hFont)))
        SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), TRUE);
    LPCSTR lpszEnabled = 0;
    if (pLoader && SUCCEEDED(pLoader->GetString("Enabled", &lpszEnabled)) && lpszEnabled[0] == '0')
        EnableWindow(m_hWnd, FALSE);
    m_bCreated = TRUE;
    return TRUE;
}

// Packs the tab index and its switches into one DWORD that GetFlags reads by mask. TabIndex 3 with
// a nonzero TabStop gives 3 | VELK_TAB_STOP; without a TabIndex the value starts as
// VELK_NO_TAB_INDEX and TabStop is not even read.
void VelkBaseCtrl::LoadTabFlags(VelkFormLoader* pLoader)
{
    m_dwTabFlags = VELK_NO_TAB_INDEX;
    if (!(GetKind() & VELK_KIND_TAB_ORDER))
        return;
    long lIndex = 0, lStop = 0, lValue = 0;
    if (SUCCEEDED(pLoader->GetLong("TabIndex", &lIndex))) {
        m_dwTabFlags = static_cast<DWORD>(lIndex) & VELK_TAB_INDEX_MASK;
        if (SUCCEEDED(pLoader->GetLong("TabStop", &lStop)) && lStop)
            m_dwTabFlags |= VELK_TAB_STOP;
    }
    if (GetKind() & VELK_KIND_BUTTON) {
        if (SUCCEEDED(pLoader->GetLong("Default", &lValue)) && lValue)
            m_dwTabFlags |= VELK_TAB_DEFAULT;
        if (SUCCEEDED(pLoader->GetLong("Cancel", &lValue)) && lValue)
            m_dwTabFlags |= VELK_TAB_CANCEL;
    }
}

BOOL VelkBaseCtrl::LoadFromForm(LPCSTR lpszKind, int nID, const RECT& rect, VelkFormLoader* pLoader)
{
    if (!m_pParent || !pLoader)
        return FALSE;
    DWORD dwStyle = WS_CHILD, dwExStyle = 0;
    m_rect = rect;
    long lBits = 0;
    if (SUCCEEDED(pLoader->GetLong("MiscBits1", &lBits)))
        dwStyle |= static_cast<DWORD>(lBits);
    if (SUCCEEDED(pLoader->GetLong("MiscBits2", &lBits)))
        dwExStyle |= static_cast<DWORD>(lBits);
    LPCSTR lpszVisible = 0;
    // A missing Visible property counts as no: the window then starts visible only if MiscBits1
    // brings WS_VISIBLE itself.
    if (SUCCEEDED(pLoader->GetString("Visible", &lpszVisible)) && lpszVisible[0] != '0')
        dwStyle |= WS_VISIBLE;
    pLoader->GetStringN("Tag", m_tag, sizeof(m_tag));
    LoadTabFlags(pLoader);
    m_nID = nID;
    if (!Create(dwStyle, dwExStyle, lpszKind, 0, pLoader))
        return FALSE;
    if (CanSubclass() && m_hWnd && !m_bWindowless)
        Subclass();
    return TRUE;
}

// Must run once per window. A second call would get VelkControlProc back as the previous
// procedure, and CallWindowProcA would then call it without end.
void VelkBaseCtrl::Subclass()
{
    SetPropA(m_hWnd, VELK_PROPERTY_HOLDER, this);
    m_pfnPrevWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(VelkControlProc)));
}

// Offers each message to OnMessage first. S_OK means handled, and its result is final; any other
// code sends the message on to the procedure the window had before Subclass.
LRESULT CALLBACK VelkControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    VelkBaseCtrl* pControl = reinterpret_cast<VelkBaseCtrl*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (!pControl)
        return 0;
    LRESULT result = 0;
    if (pControl->OnMessage(message, wParam, lParam, &result) == S_OK)
        return result;
    return CallWindowProcA(pControl->m_pfnPrevWndProc, hWnd, message, wParam, lParam);
}

// For handlers that need the window's own reaction inside OnMessage, as OnKeyMessage does. They
// must then return S_OK, or VelkControlProc would pass the message on a second time.
LRESULT VelkBaseCtrl::CallPrevious(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_pfnPrevWndProc)
        return DefWindowProcA(m_hWnd, message, wParam, lParam);
    return CallWindowProcA(m_pfnPrevWndProc, m_hWnd, message, wParam, lParam);
}

void VelkBaseCtrl::OnMouseLeave()
{
    FireEvent(VELK_DISPID_MOUSEOUT);
}

void VelkBaseCtrl::FireEvent(DISPID dispID, VARIANT* pArguments, UINT nCount)
{
    m_eventSink.Fire(dispID, pArguments, nCount);
}

HRESULT VelkBaseCtrl::OnKeyMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The handler may change the key or swallow it with 0.
    LONG lKey = static_cast<LONG>(wParam);
    // Only a change of lKey counts; the previous procedure gets the original lParam. A KEYPRESS
    // handler that turns 97 into 65 makes an edit field receive A instead of a.
    LONG lData = static_cast<LONG>(lParam);
    VARIANT arguments[2];
    VariantInit(&arguments[0]);
    VariantInit(&arguments[1]);
    arguments[0].vt = VT_I4 | VT_BYREF;
    arguments[0].plVal = &lKey;
    arguments[1].vt = VT_I4 | VT_BYREF;
    arguments[1].plVal = &lData;
    if (message == WM_CHAR)
        FireEvent(VELK_DISPID_KEYPRESS, arguments, 1);
    else
        FireEvent(message == WM_KEYDOWN ? VELK_DISPID_KEYDOWN : VELK_DISPID_KEYUP, arguments, 2);
    *pResult = lKey ? CallPrevious(message, static_cast<WPARAM>(lKey), lParam) : 0;
    return S_OK;
}

HRESULT VelkBaseCtrl::OnColorMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* pResult)
{
    // Without a brush, which LoadCommonProps creates, the control declines and the default colours
    // apply.
    if (!m_hBrush)
        return E_NOTIMPL;
    HDC hDC = reinterpret_cast<HDC>(wParam);
    COLORREF clrText = m_clrForeColor;
    // A disabled edit field asks with WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT. Grey text on a
    // background of the same grey would vanish, so the button face colour replaces it there.
    if (message == WM_CTLCOLORSTATIC && m_hWnd && !IsWindowEnabled(m_hWnd)) {
        clrText = GetSysColor(COLOR_GRAYTEXT);
        if (clrText == m_clrBackColor)
            clrText = GetSysColor(COLOR_BTNFACE);
    }
    SetBkColor(hDC, m_clrBackColor);
    SetTextColor(hDC, clrText);
    *pResult = reinterpret_cast<LRESULT>(m_hBrush);
    return S_OK;
}

// Events for focus and the mouse only inform: E_NOTIMPL then lets the window's own procedure do
// its work, without which an edit field would get no caret and a button no click. Key and colour
// messages can be answered here for good.
HRESULT VelkBaseCtrl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_SETFOCUS:
        if (m_pParent)
            m_pParent->SetFocusControl(this);
        FireEvent(VELK_DISPID_GOTFOCUS);
        return E_NOTIMPL;
    case WM_KILLFOCUS:
        FireEvent(VELK_DISPID_LOSTFOCUS);
        return E_NOTIMPL;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        return m_hWnd ? OnKeyMessage(message, wParam, lParam, pResult) : E_NOTIMPL;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        return OnColorMessage(message, wParam, lParam, pResult);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        VARIANT arguments[4] = {LongArgument(static_cast<LONG>(wParam)), LongArgument(static_cast<LONG>(wParam)),
                                LongArgument(LOWORD(lParam)), LongArgument(HIWORD(lParam))};
        DISPID dispID = VELK_DISPID_MOUSEMOVE;
        if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN)
            dispID = VELK_DISPID_MOUSEDOWN;
        else if (message != WM_MOUSEMOVE)
            dispID = VELK_DISPID_MOUSEUP;
        FireEvent(dispID, arguments, 4);
        return E_NOTIMPL;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        FireEvent(VELK_DISPID_DBLCLICK);
        return E_NOTIMPL;
    default:
        return E_NOTIMPL;
    }
}

BOOL VelkBaseCtrl::CanFocus()
{
    return m_hWnd && IsWindowVisible(m_hWnd) && IsWindowEnabled(m_hWnd);
}

// The first single & decides and later ones are ignored; a double && stands for a printed & and is
// skipped. In "R&&D &Open" the key is O in either case, and a lone & at the very end gives FALSE.
BOOL VelkBaseCtrl::TextHasMnemonic(LPCSTR lpszText, char chKey)
{
    const int nKey = toupper(static_cast<unsigned char>(chKey));
    for (const char* p = lpszText; *p; ++p) {
        if (*p != '&')
            continue;
        if (p[1] == '&') {
            ++p;
            continue;
        }
        return p[1] && toupper(static_cast<unsigned char>(p[1])) == nKey;
    }
    return FALSE;
}

// A disabled or hidden control takes no mnemonic: pressing it would click
// a button the user cannot use.
BOOL VelkBaseCtrl::IsMnemonic(MSG* pMsg)
{
    if (!m_bMnemonic || !m_hWnd || !(GetKeyState(VK_MENU) & 0x8000) || !IsWindowEnabled(m_hWnd) ||
        !IsWindowVisible(m_hWnd))
        return FALSE;
    // The shortest text with a mnemonic has two characters, such as &X. The buffer holds 255
    // characters, so a prefix further on is not found.
    char szText[256];
    if (GetWindowTextA(m_hWnd, szText, sizeof(szText)) < 2)
        return FALSE;
    return TextHasMnemonic(szText, static_cast<char>(pMsg->wParam));
}

void VelkBaseCtrl::SetText(LPCSTR lpszText)
{
    if (!m_hWnd)
        return;
    // Writing equal text again would redraw the window and make an edit field send EN_CHANGE, so
    // it is skipped. A null text counts as empty.
    const int nLength = GetWindowTextLengthA(m_hWnd);
    if (nLength > 0) {
        VelkString strCurrent;
        GetText(strCurrent);
        if (strcmp(strCurrent, lpszText ? lpszText : "") == 0)
            return;
    }
    SetWindowTextA(m_hWnd, lpszText ? lpszText : "");
}

void VelkBaseCtrl::GetText(VelkString& strText)
{
    strText = "";
    if (!m_hWnd)
        return;
    const int nLength = GetWindowTextLengthA(m_hWnd);
    strText.Reserve(nLength + 1);
    GetWindowTextA(m_hWnd, strText.GetBuffer(), nLength + 1);
}

// Ends the window if it still lives; the form's window may already have taken it down as its
// child. The window fields are cleared in either case, so a second call, as from the destructor,
// finds no window to destroy.
void VelkBaseCtrl::Destroy()
{
    if (m_hWnd && IsWindow(m_hWnd)) {
        // The old procedure comes back before DestroyWindow, so the messages of the teardown,
        // WM_KILLFOCUS among them, no longer reach OnMessage and fire no events.
        if (m_pfnPrevWndProc) {
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnPrevWndProc));
            RemovePropA(m_hWnd, VELK_PROPERTY_HOLDER);
        }
        SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hWnd);
    }
    m_pfnPrevWndProc = 0;
    m_hWnd = 0;
    m_bCreated = FALSE;
    m_eventSink.Disconnect();
}

BOOL VelkBaseCtrl::IsWindowless()
{
    return m_bWindowless;
}

LPCSTR VelkBaseCtrl::GetClassName()
{
    return "UNKNOWN";
}

// LoadFromForm asks this once the window exists. A control that answers FALSE keeps its own window
// procedure, so VelkControlProc does not bring its messages to OnMessage.
BOOL VelkBaseCtrl::CanSubclass()
{
    return TRUE;
}

// Colours start from the form's, then the control's own properties override them, and the brush is
// made last from the final background. Runs before VelkBaseCtrl::Create, as in VelkButton::Create,
// because that call sends the font loaded here to the new window.
void VelkBaseCtrl::LoadCommonProps(VelkFormLoader* pLoader)
{
    if (m_pParent) {
        m_clrForeColor = m_pParent->m_clrForeColor;
        m_clrBackColor = m_pParent->m_clrBackColor;
    }
    if (pLoader) {
        IFont* pFont = 0;
        if (SUCCEEDED(pLoader->GetObject("Font", IID_IFont, reinterpret_cast<void**>(&pFont))))
            SetFont(pFont);
        long lColor = 0;
        if (SUCCEEDED(pLoader->GetLong("BackColor", &lColor)))
            m_clrBackColor = static_cast<COLORREF>(lColor);
        if (SUCCEEDED(pLoader->GetLong("ForeColor", &lColor)))
            m_clrForeColor = static_cast<COLORREF>(lColor);
    }
    if (m_hBrush)
        DeleteObject(m_hBrush);
    m_hBrush = CreateSolidBrush(m_clrBackColor);
}

// Takes over the caller's reference: a new pointer is stored without AddRef, and released when
// another font replaces it or the control ends.
void VelkBaseCtrl::SetFont(IFont* pFont)
{
    if (pFont != m_pFont) {
        if (m_pFont)
            m_pFont->Release();
        m_pFont = pFont;
    }
    HFONT hFont = 0;
    if (m_hWnd && m_pFont && SUCCEEDED(m_pFont->get_hFont(&hFont)))
        SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), TRUE);
}

void VelkBaseCtrl::SetName(LPCSTR lpszName)
{
    if (!lpszName || !*lpszName)
        return;
    free(m_pszName);
    m_pszName = CopyText(lpszName);
}

void VelkBaseCtrl::SetClassText(LPCSTR lpszText)
{
    if (!lpszText || !*lpszText)
        return;
    free(m_pszClassText);
    m_pszClassText = CopyText(lpszText);
}

// m_rect is in the form's coordinates, so hDC must be a DC of the form, such as the one Refresh
// hands to Draw.
void VelkBaseCtrl::FillBackground(HDC hDC)
{
    if (!m_hBrush)
        return;
    HGDIOBJ hOld = SelectObject(hDC, m_hBrush);
    PatBlt(hDC, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, PATCOPY);
    SelectObject(hDC, hOld);
}
