// VelkWindow: construction, destruction and the default members.
#include "VelkWindow.h"

#include "VelkBaseCtrl.h"
#include "VelkEventMap.h"
#include "VelkOleContainer.h"

#include <string.h>

// Only the object is set up here; the window itself comes later, so m_hWnd stays 0. The 96 dpi
// values stand if no screen DC can be had. The container and frame objects are created here and
// deleted in the destructor.
VelkWindow::VelkWindow()
    : m_pHotControl(0), m_pPicture(0), m_clrForeColor(GetSysColor(COLOR_WINDOWTEXT)),
      m_clrBackColor(GetSysColor(COLOR_BTNFACE)), m_hIcon(0), m_hWnd(0), m_bAutoDelete(FALSE),
      m_pCapturedWindowless(0), m_pFocusControl(0), m_bEaten(FALSE), m_pFont(0), m_pEventMap(0), m_nWindowless(0),
      m_nLogPixelsX(96), m_nLogPixelsY(96), m_pContainer(new VelkOleContainer(this)),
      m_pInPlaceFrame(new VelkOleInPlaceFrame(this)), m_pActiveObject(0), m_hFont(0), m_nControls(0)
{
    HDC hScreen = GetDC(0);
    if (hScreen) {
        m_nLogPixelsX = GetDeviceCaps(hScreen, LOGPIXELSX);
        m_nLogPixelsY = GetDeviceCaps(hScreen, LOGPIXELSY);
        ReleaseDC(0, hScreen);
    }
    memset(m_controls, 0, sizeof(m_controls));
}

VelkWindow::~VelkWindow()
{
    DestroyControls();
    m_hFont = 0;
    if (m_pPicture)
        m_pPicture->Release();
    m_pPicture = 0;
    if (m_pFont)
        m_pFont->Release();
    m_pFont = 0;
    if (m_hWnd && IsWindow(m_hWnd)) {
        // The property goes first, so that messages sent during DestroyWindow find no object and
        // end in DefWindowProcA. After HandleDestroy m_hWnd is already 0 and this block is
        // skipped.
        RemovePropA(m_hWnd, VELK_PROPERTY_HOLDER);
        DestroyWindow(m_hWnd);
    }
    m_hWnd = 0;
    delete m_pContainer;
    delete m_pInPlaceFrame;
}

// The class name is checked before the property is read because controls keep a VelkBaseCtrl
// pointer under the same property name, and the cast would be wrong for them. Returns 0 for a null
// handle or a window of another class.
VelkWindow* VelkWindow::FromHandle(HWND hWnd)
{
    char szClass[1024];
    if (!hWnd || !GetClassNameA(hWnd, szClass, sizeof(szClass)) || strcmp(szClass, VELK_WINDOW_CLASS) != 0)
        return 0;
    return static_cast<VelkWindow*>(GetPropA(hWnd, VELK_PROPERTY_HOLDER));
}

// Posted, so this returns at once; OnClose is asked only when the message is handled.
void VelkWindow::Close()
{
    PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
}

void VelkWindow::PrepareDC(HDC hDC, RECT* pBounds)
{
    if (m_pPicture)
        DrawPicture(hDC, pBounds);
    SetBkColor(hDC, m_clrBackColor);
    SetTextColor(hDC, m_clrForeColor);
}

// Stretches the picture over the whole client area; the bounds passed in are ignored.
BOOL VelkWindow::DrawPicture(HDC hDC, RECT*)
{
    if (!m_pPicture)
        return FALSE;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    m_pPicture->get_Width(&width);
    m_pPicture->get_Height(&height);
    RECT client;
    GetClientRect(m_hWnd, &client);
    // The source is read bottom-up, as HIMETRIC runs upwards.
    m_pPicture->Render(hDC, 0, 0, client.right, client.bottom, 0, height - 1, width, -height, 0);
    return TRUE;
}

void VelkWindow::SetShapes(const VelkShape* pShapes)
{
    m_shapes.SetShapes(this, pShapes);
}

// The pointers are given out without an AddRef here, and both objects are deleted with the window,
// so a caller must not use them beyond its lifetime.
HRESULT VelkWindow::GetContainerInterface(REFIID riid, void** ppv)
{
    if (IsEqualIID(riid, IID_IOleContainer)) {
        *ppv = static_cast<IOleContainer*>(m_pContainer);
        return S_OK;
    }
    if (IsEqualIID(riid, IID_IOleInPlaceFrame)) {
        *ppv = static_cast<IOleInPlaceFrame*>(m_pInPlaceFrame);
        return S_OK;
    }
    *ppv = 0;
    return E_NOTIMPL;
}

// Skips the hot control, which still has the mouse. WindowProc sets m_pHotControl to 0 at the
// start of each message, so OnMouseMove gets here unless a hot control was set while that same
// message was being handled.
void VelkWindow::MouseLeftControls()
{
    for (int i = 0; i < m_nControls; ++i)
        if (m_controls[i].pControl && m_controls[i].pControl != m_pHotControl)
            m_controls[i].pControl->OnMouseLeave();
}

void VelkWindow::OnInitMenu(HMENU, UINT, BOOL)
{
}

void VelkWindow::OnUnhandledCommand(int, int, HWND)
{
}

// TRUE means pVar holds a value the caller now owns: the scale units string and the font interface
// have to be released with VariantClear. For an id that is not listed, pVar stays empty and FALSE
// is returned.
BOOL VelkWindow::GetAmbientProperty(DISPID dispID, VARIANT* pVar)
{
    VariantInit(pVar);
    switch (dispID) {
    case DISPID_AMBIENT_APPEARANCE:
        pVar->vt = VT_I2;
        pVar->iVal = 1;
        return TRUE;
    case DISPID_AMBIENT_AUTOCLIP:
    case DISPID_AMBIENT_SUPPORTSMNEMONICS:
    case DISPID_AMBIENT_USERMODE:
    case DISPID_AMBIENT_MESSAGEREFLECT:
        pVar->vt = VT_BOOL;
        // VARIANT_TRUE is -1, not the 1 of TRUE, so the two must not be mixed in boolVal.
        pVar->boolVal = VARIANT_TRUE;
        return TRUE;
    case DISPID_AMBIENT_DISPLAYASDEFAULT:
    case DISPID_AMBIENT_SHOWHATCHING:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_UIDEAD:
        pVar->vt = VT_BOOL;
        pVar->boolVal = VARIANT_FALSE;
        return TRUE;
    case DISPID_AMBIENT_SCALEUNITS:
        pVar->vt = VT_BSTR;
        pVar->bstrVal = SysAllocString(L"Pixel");
        return TRUE;
    case DISPID_AMBIENT_LOCALEID:
        pVar->vt = VT_I4;
        pVar->lVal = static_cast<LONG>(GetThreadLocale());
        return TRUE;
    case DISPID_AMBIENT_FORECOLOR:
        pVar->vt = VT_I4;
        pVar->lVal = static_cast<LONG>(m_clrForeColor);
        return TRUE;
    case DISPID_AMBIENT_FONT:
        // The type is set only once QueryInterface has succeeded; on failure pVar stays VT_EMPTY
        // and there is nothing to release.
        if (!m_pFont || FAILED(m_pFont->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pVar->pdispVal))))
            return FALSE;
        pVar->vt = VT_DISPATCH;
        return TRUE;
    case DISPID_AMBIENT_BACKCOLOR:
        pVar->vt = VT_I4;
        pVar->lVal = static_cast<LONG>(m_clrBackColor);
        return TRUE;
    default:
        return FALSE;
    }
}

// Setting m_bEaten while a message is handled keeps it from the default procedure and makes the
// result 0. WindowProc clears the flag before each message.
LRESULT VelkWindow::DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_bEaten)
        return 0;
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

BOOL VelkWindow::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
    return PreCreateStruct(lpStruct);
}

// A null or empty class name is replaced by the library's own. A FALSE result from this step makes
// CreateFromForm give up before a window exists.
BOOL VelkWindow::PreCreateStruct(LPCREATESTRUCT lpStruct)
{
    if (!lpStruct->lpszClass || !*lpStruct->lpszClass)
        lpStruct->lpszClass = VELK_WINDOW_CLASS;
    return TRUE;
}

void VelkWindow::OnEraseBackground(HDC hdc)
{
    RECT clip;
    GetClipBox(hdc, &clip);
    HBRUSH hBrush = CreateSolidBrush(m_clrBackColor);
    HGDIOBJ hOld = SelectObject(hdc, hBrush);
    PatBlt(hdc, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, PATCOPY);
    // The old brush goes back first, because a brush must not be deleted while it is selected into
    // a DC.
    SelectObject(hdc, hOld);
    DeleteObject(hBrush);
}

void VelkWindow::OnTimer(int, TIMERPROC*)
{
}

// TRUE lets Dispatch go on to destroy the window; FALSE keeps it open.
BOOL VelkWindow::OnClose()
{
    return TRUE;
}

void VelkWindow::OnActivate(short, BOOL, HWND)
{
}

void VelkWindow::LoadWindow()
{
}

BOOL VelkWindow::OnInitDialog(HWND, LPARAM)
{
    return FALSE;
}

// PaintWindow has already selected the form font, and it paints the windowless controls
// afterwards, so they lie over the shapes.
void VelkWindow::OnPaint(HDC hDC, RECT, BOOL)
{
    m_shapes.Draw(hDC);
}

// TRUE lets Dispatch call HandleDestroy, which destroys the controls and detaches the object from
// its window.
BOOL VelkWindow::OnDestroy()
{
    return TRUE;
}

void VelkWindow::OnLMouseDown(UINT, POINT)
{
}

void VelkWindow::OnLMouseUp(UINT, POINT)
{
}

void VelkWindow::OnLMouseDblClk(UINT, POINT)
{
}

void VelkWindow::OnMouseMove(UINT, POINT)
{
    if (!m_pHotControl)
        MouseLeftControls();
}

void VelkWindow::OnRMouseDown(UINT, POINT)
{
}

void VelkWindow::OnRMouseUp(UINT, POINT)
{
}

void VelkWindow::OnRMouseDblClk(UINT, POINT)
{
}

void VelkWindow::OnKeyUp(int, int)
{
}

void VelkWindow::OnKeyDown(int, int)
{
}

void VelkWindow::OnChar(char, int)
{
}

// FALSE passes the message on to the default procedure, which sets the class cursor.
BOOL VelkWindow::OnSetCursor(HWND, int, int)
{
    return FALSE;
}

void VelkWindow::OnVScroll(int, int, HWND)
{
}

void VelkWindow::OnHScroll(int, int, HWND)
{
}

void VelkWindow::OnMove(POINT)
{
}

void VelkWindow::OnSize(int, SIZE)
{
}

void VelkWindow::OnCommand(int, int, HWND)
{
}

void VelkWindow::OnLostFocus(HWND)
{
}

// FALSE means carry on: VelkWindowProc turns a nonzero result into -1, which makes the window's
// creation fail.
BOOL VelkWindow::OnCreate(LPCREATESTRUCT)
{
    return FALSE;
}

// Here TRUE means carry on, the reverse of OnCreate; FALSE ends CreateFromForm before the controls
// are made.
BOOL VelkWindow::PreCreateControls(VelkFormLoader*)
{
    return TRUE;
}

void VelkWindow::OnNotify(int, LPNMHDR)
{
}

// An inch is 2540 HIMETRIC units, so at 96 dpi 2540 becomes 96 pixels. MulDiv multiplies in 64
// bits and rounds to the nearest whole number.
void VelkWindow::HimetricToPixels(SIZE* pSize)
{
    pSize->cx = MulDiv(pSize->cx, m_nLogPixelsX, 2540);
    pSize->cy = MulDiv(pSize->cy, m_nLogPixelsY, 2540);
}

void VelkWindow::HimetricToPixels(POINT* pPoint)
{
    pPoint->x = MulDiv(pPoint->x, m_nLogPixelsX, 2540);
    pPoint->y = MulDiv(pPoint->y, m_nLogPixelsY, 2540);
}

// The inverse, subject to rounding: at 96 dpi one pixel becomes 26 units, and 26 units become one
// pixel again.
void VelkWindow::PixelsToHimetric(SIZE* pSize)
{
    pSize->cx = MulDiv(pSize->cx, 2540, m_nLogPixelsX);
    pSize->cy = MulDiv(pSize->cy, 2540, m_nLogPixelsY);
}

void VelkWindow::PixelsToHimetric(POINT* pPoint)
{
    pPoint->x = MulDiv(pPoint->x, 2540, m_nLogPixelsX);
    pPoint->y = MulDiv(pPoint->y, 2540, m_nLogPixelsY);
}

// Goes by way of pixels, then applies the mapping mode of the window's DC. In a plain MM_TEXT DC
// the result equals the pixel value.
void VelkWindow::HimetricToLogical(POINT* pPoint)
{
    HimetricToPixels(pPoint);
    HDC hDC = GetDC(m_hWnd);
    DPtoLP(hDC, pPoint, 1);
    ReleaseDC(m_hWnd, hDC);
}

void VelkWindow::CenterWindow(HWND hWndOver)
{
    if (!hWndOver)
        hWndOver = GetDesktopWindow();
    RECT mine, other;
    GetWindowRect(m_hWnd, &mine);
    GetWindowRect(hWndOver, &other);
    int x = ((other.right - other.left) - (mine.right - mine.left)) / 2;
    int y = ((other.bottom - other.top) - (mine.bottom - mine.top)) / 2;
    // A popup is positioned in screen coordinates, so the other window's origin is added. Over a
    // window 1000 wide at left 200, a popup 400 wide gets x = 300 + 200 = 500.
    if (GetWindowLongA(m_hWnd, GWL_STYLE) & WS_POPUP) {
        x += other.left;
        y += other.top;
    }
    SetWindowPos(m_hWnd, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Takes over the caller's reference: the pointer is stored without an AddRef, and a different font
// held before is released. Passing the same font again only fetches its handle anew. The HFONT
// belongs to the IFont and must not be deleted separately.
void VelkWindow::SetFormFont(IFont* pFont)
{
    if (pFont != m_pFont) {
        if (m_pFont)
            m_pFont->Release();
        m_pFont = pFont;
    }
    HFONT hFont = 0;
    m_hFont = m_pFont && SUCCEEDED(m_pFont->get_hFont(&hFont)) ? hFont : 0;
}

// Only the pointer is kept, so the table must stay valid. BindEventMap reads it near the end of
// CreateFromForm, so it has to be set before then.
void VelkWindow::SetEventMap(const VelkEventEntry* pEventMap)
{
    m_pEventMap = pEventMap;
}
