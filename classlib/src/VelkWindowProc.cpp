// The library's window procedure: binds a window to its object at
// WM_CREATE, offers messages to windowless controls, reflects notifications
// to the controls they concern, and dispatches the rest to the virtual
// members with unpacked arguments.
#include "VelkWindow.h"

#include "VelkBaseCtrl.h"

namespace {

// The casts to short keep the sign, which positions left of or above the origin need: 0xFFFB
// becomes -5, not 65531.
POINT PointFromLParam(LPARAM lParam)
{
    POINT point;
    point.x = static_cast<short>(LOWORD(lParam));
    point.y = static_cast<short>(HIWORD(lParam));
    return point;
}

SIZE SizeFromLParam(LPARAM lParam)
{
    SIZE size;
    size.cx = static_cast<short>(LOWORD(lParam));
    size.cy = static_cast<short>(HIWORD(lParam));
    return size;
}

// The child a notification concerns; 0 for messages that are not reflected.
HWND NotifiedChild(VelkWindow& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NOTIFY:
        return lParam ? reinterpret_cast<NMHDR*>(lParam)->hwndFrom : 0;
    case WM_DRAWITEM:
        return lParam ? reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem : 0;
    case WM_MEASUREITEM: {
        // This message carries only a control id and no window handle, so the child is looked up
        // in the control table.
        VelkBaseCtrl* pControl = window.FindControlByID(static_cast<int>(wParam));
        return pControl ? pControl->m_hWnd : 0;
    }
    case WM_DELETEITEM:
        return lParam ? reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem : 0;
    case WM_COMPAREITEM:
        return lParam ? reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem : 0;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The handle is 0 for a menu or accelerator command and for the window's own scroll bars,
        // so those are not reflected.
        return reinterpret_cast<HWND>(lParam);
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
            return reinterpret_cast<HWND>(lParam);
        return 0;
    }
}

} // namespace

// Messages that arrive before WM_CREATE, or after HandleDestroy has removed the property, find no
// object and get the default handling.
LRESULT CALLBACK VelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        CREATESTRUCTA* pCreate = reinterpret_cast<CREATESTRUCTA*>(lParam);
        void* pParam = pCreate->lpCreateParams;
        // For an MDI child the create parameter is the MDICREATESTRUCT, and the object pointer is
        // in its lParam.
        if (pParam && (GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_MDICHILD))
            pParam = reinterpret_cast<void*>(static_cast<MDICREATESTRUCTA*>(pParam)->lParam);
        // Without an object the window could not be served, so -1 makes its creation fail.
        if (!pParam)
            return -1;
        VelkWindow* pWindow = static_cast<VelkWindow*>(pParam);
        // The property and m_hWnd are set before OnCreate, so that code there can already use the
        // handle and receive messages through the object.
        SetPropA(hWnd, VELK_PROPERTY_HOLDER, pWindow);
        pWindow->m_hWnd = hWnd;
        ReleaseCapture();
        return pWindow->OnCreate(pCreate) ? -1 : 0;
    }
    VelkWindow* pWindow = static_cast<VelkWindow*>(GetPropA(hWnd, VELK_PROPERTY_HOLDER));
    if (!pWindow)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    return pWindow->WindowProc(message, wParam, lParam);
}

LRESULT VelkWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Both members describe one message only, so they are reset before anything else looks at it.
    m_pHotControl = 0;
    m_bEaten = FALSE;
    if (m_nWindowless) {
        LRESULT result = 0;
        // A message taken by a windowless control ends here; it is neither reflected nor
        // dispatched.
        if (RouteToWindowless(message, wParam, lParam, &result))
            return result;
    }
    // The child window gets its copy first; Dispatch may then still offer the original message to
    // the control object.
    ReflectNotify(m_hWnd, message, wParam, lParam);
    return Dispatch(message, wParam, lParam);
}

// The child receives the message with its number raised by 0x2000, so WM_COMMAND, 0x0111, arrives
// as 0x2111. The answer is not used. The comparison with hWnd keeps the window from reflecting to
// itself.
void VelkWindow::ReflectNotify(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hWndChild = NotifiedChild(*this, message, wParam, lParam);
    if (hWndChild && hWndChild != hWnd)
        SendMessageA(hWndChild, message + 0x2000, wParam, lParam);
}

// Walks up from the child because the sender may be nested inside a control, like the edit field
// of a combo box. The first window with a control attached decides, and pResult counts only when
// TRUE is returned.
BOOL VelkWindow::ReflectToControl(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!hWndChild || !IsChild(m_hWnd, hWndChild))
        return FALSE;
    for (HWND hWnd = hWndChild; hWnd && hWnd != m_hWnd; hWnd = ::GetParent(hWnd)) {
        VelkBaseCtrl* pControl = static_cast<VelkBaseCtrl*>(GetPropA(hWnd, VELK_PROPERTY_HOLDER));
        if (pControl)
            return pControl->OnMessage(message, wParam, lParam, pResult) == S_OK;
    }
    return FALSE;
}

// Cases that break go on to DefVelkWindowProc after the handler; cases that return keep the
// message from it.
LRESULT VelkWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hWnd = m_hWnd;
    LRESULT result = 0;
    switch (message) {
    case WM_DESTROY:
        if (OnDestroy())
            HandleDestroy();
        // The object may have deleted itself in HandleDestroy, so no member may be used from here
        // on.
        return 0;
    case WM_PAINT:
        PaintWindow();
        return 0;
    case WM_CLOSE:
        if (OnClose()) {
            // An MDI child has to be closed through its MDI client, which keeps track of its
            // children.
            if ((GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_MDICHILD) && ::GetParent(hWnd))
                SendMessageA(::GetParent(hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(hWnd), 0);
            else
                DestroyWindow(hWnd);
        }
        return 0;
    case WM_ERASEBKGND:
        OnEraseBackground(reinterpret_cast<HDC>(wParam));
        // Nonzero reports the background as erased, so BeginPaint does not ask for it again.
        return 1;
    case WM_TIMER:
        OnTimer(static_cast<int>(wParam), reinterpret_cast<TIMERPROC*>(lParam));
        return 0;
    case WM_INITDIALOG:
        return OnInitDialog(reinterpret_cast<HWND>(wParam), lParam);
    case WM_SETCURSOR:
        if (OnSetCursor(reinterpret_cast<HWND>(wParam), static_cast<short>(LOWORD(lParam)), HIWORD(lParam)))
            return 1;
        break;
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        // A control that answers S_OK ends the handling: EN_CHANGE from a VelkTextBox returns 1
        // here and never reaches OnCommand. Commands without a child handle go straight to the
        // virtual members.
        if (lParam && reinterpret_cast<HWND>(lParam) != hWnd &&
            ReflectToControl(reinterpret_cast<HWND>(lParam), message, wParam, lParam, &result))
            return result;
        if (message == WM_COMMAND)
            OnCommand(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        else if (message == WM_HSCROLL)
            OnHScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), reinterpret_cast<HWND>(lParam));
        else
            OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), reinterpret_cast<HWND>(lParam));
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        // The result is the brush the control chose; if it declines, the default procedure
        // supplies one.
        if (ReflectToControl(reinterpret_cast<HWND>(lParam), message, wParam, lParam, &result))
            return result;
        break;
    case WM_DRAWITEM:
        if (wParam && lParam &&
            ReflectToControl(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem, message, wParam, lParam, &result))
            return result;
        // fall through
    case WM_MEASUREITEM:
        // WM_DRAWITEM also arrives here when the route through hwndItem did not handle it, and
        // gets a second try by id. A wParam of 0 means a menu sent the message, so no control is
        // looked up.
        if (wParam && lParam) {
            VelkBaseCtrl* pControl = FindControlByID(static_cast<int>(wParam));
            if (pControl && ReflectToControl(pControl->m_hWnd, message, wParam, lParam, &result))
                return result;
        }
        break;
    case WM_NOTIFY:
        OnNotify(static_cast<int>(wParam), reinterpret_cast<LPNMHDR>(lParam));
        break;
    case WM_INITMENUPOPUP:
        OnInitMenu(reinterpret_cast<HMENU>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_ACTIVATE:
        OnActivate(static_cast<short>(LOWORD(wParam)), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    case WM_LBUTTONDOWN:
        OnLMouseDown(static_cast<UINT>(wParam), PointFromLParam(lParam));
        break;
    case WM_LBUTTONUP:
        OnLMouseUp(static_cast<UINT>(wParam), PointFromLParam(lParam));
        break;
    case WM_LBUTTONDBLCLK:
        OnLMouseDblClk(static_cast<UINT>(wParam), PointFromLParam(lParam));
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), PointFromLParam(lParam));
        break;
    case WM_RBUTTONDOWN:
        OnRMouseDown(static_cast<UINT>(wParam), PointFromLParam(lParam));
        break;
    case WM_RBUTTONUP:
        OnRMouseUp(static_cast<UINT>(wParam), PointFromLParam(lParam));
        break;
    case WM_RBUTTONDBLCLK:
        OnRMouseDblClk(static_cast<UINT>(wParam), PointFromLParam(lParam));
        break;
    case WM_KEYUP:
        OnKeyUp(static_cast<int>(wParam), static_cast<int>(lParam));
        break;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam), static_cast<int>(lParam));
        break;
    case WM_CHAR:
        OnChar(static_cast<char>(LOBYTE(wParam)), static_cast<int>(lParam));
        break;
    case WM_MOVE:
        OnMove(PointFromLParam(lParam));
        break;
    case WM_SIZE:
        OnSize(static_cast<int>(wParam), SizeFromLParam(lParam));
        break;
    case WM_KILLFOCUS:
        OnLostFocus(reinterpret_cast<HWND>(wParam));
        break;
    case WM_SETFOCUS:
        OnGotFocus(reinterpret_cast<HWND>(wParam));
        break;
    }
    return DefVelkWindowProc(hWnd, message, wParam, lParam);
}

// The controls go first, while the window and its binding still exist. Removing the property then
// keeps later messages away from the object, and clearing m_hWnd stops the destructor from
// destroying the window a second time.
void VelkWindow::HandleDestroy()
{
    DestroyControls();
    ReleaseCapture();
    RemovePropA(m_hWnd, VELK_PROPERTY_HOLDER);
    // The window no longer belongs to the object.
    m_hWnd = 0;
    // This has to be the last step, and it requires an object made with new when m_bAutoDelete is
    // set.
    if (m_bAutoDelete)
        delete this;
}

void VelkWindow::PaintWindow()
{
    PAINTSTRUCT paint;
    HDC hDC = BeginPaint(m_hWnd, &paint);
    if (!hDC)
        return;
    // Without a form font the DC keeps its own, and there is nothing to restore.
    HGDIOBJ hOldFont = m_hFont ? SelectObject(hDC, m_hFont) : 0;
    OnPaint(hDC, paint.rcPaint, paint.fErase);
    // The old font is back before the windowless controls paint, so they do not inherit the form
    // font from this DC.
    if (hOldFont)
        SelectObject(hDC, hOldFont);
    PaintWindowless(hDC);
    EndPaint(m_hWnd, &paint);
}
