// Windowless controls on a window: the messages routed to them and their
// painting after the window's own.
#include "VelkWindow.h"

#include "VelkBaseCtrl.h"

// This count is the stopping point for the scans in RouteToWindowless and PaintWindowless, so it
// has to match the windowless entries in m_controls; one too few would leave the last such control
// without mouse hits and painting.
void VelkWindow::AddWindowless()
{
    ++m_nWindowless;
}

void VelkWindow::RemoveWindowless()
{
    // A call with no matching AddWindowless leaves the count at 0 instead of taking it below.
    if (m_nWindowless > 0)
        --m_nWindowless;
}

// TRUE means a control took the message and the window must not handle it as well; no target, a
// failing OnMessage or a message that is to go on gives FALSE.
BOOL VelkWindow::RouteToWindowless(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    VelkBaseCtrl* pTarget = 0;
    BOOL bPassOn = FALSE;
    const BOOL bFocusWindowless = m_pFocusControl && m_pFocusControl->IsWindowless();
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        pTarget = bFocusWindowless ? m_pFocusControl : 0;
    } else if ((message >= WM_KEYFIRST && message <= 0x10F) || message == WM_HELP || message == WM_CANCELMODE) {
        pTarget = bFocusWindowless ? m_pFocusControl : 0;
        bPassOn = TRUE;
    } else if ((message >= WM_MOUSEFIRST && message <= 0x209) || message == WM_CAPTURECHANGED ||
               message == WM_SETCURSOR) {
        // Of this group only WM_SETCURSOR stops at the control, as the window's own handling could
        // set another cursor over the control's.
        bPassOn = message != WM_SETCURSOR;
        // Capture goes before the hit test, so a drag that leaves the control's rectangle still
        // reaches it.
        if (m_pCapturedWindowless) {
            pTarget = m_pCapturedWindowless;
        } else {
            POINT point;
            if (message == WM_SETCURSOR) {
                // The lParam of WM_SETCURSOR holds a hit-test code and a message number, not a
                // position, so the cursor is asked for instead.
                GetCursorPos(&point);
                ScreenToClient(m_hWnd, &point);
            } else {
                // The cast to short keeps the sign: a captured mouse left of the client area may
                // send 0xFFFF, which must read as -1 and not 65535.
                point.x = static_cast<short>(LOWORD(lParam));
                point.y = static_cast<short>(HIWORD(lParam));
            }
            int nSeen = 0;
            for (int i = 0; i < m_nControls && nSeen < m_nWindowless; ++i) {
                VelkBaseCtrl* pControl = m_controls[i].pControl;
                if (!pControl || !pControl->IsWindowless())
                    continue;
                ++nSeen;
                // Where rectangles overlap, the control with the lower index in m_controls gets
                // the message.
                if (PtInRect(&pControl->GetRect(), point)) {
                    pTarget = pControl;
                    break;
                }
            }
        }
    }
    if (!pTarget)
        return FALSE;
    if (FAILED(pTarget->OnMessage(message, wParam, lParam, pResult)))
        return FALSE;
    // Keyboard and mouse messages go on into the window's own handling.
    return !bPassOn;
}

void VelkWindow::PaintWindowless(HDC hDC)
{
    RECT clip;
    GetClipBox(hDC, &clip);
    int nPainted = 0;
    for (int i = 0; i < m_nControls && nPainted < m_nWindowless; ++i) {
        VelkBaseCtrl* pControl = m_controls[i].pControl;
        if (!pControl || !pControl->IsWindowless())
            continue;
        // Counted before the clip test, since a control outside the clip box is still one of the
        // m_nWindowless the loop looks for.
        ++nPainted;
        RECT area;
        if (!IntersectRect(&area, &clip, &pControl->GetRect()))
            continue;
        HRGN hOld = CreateRectRgn(0, 0, 0, 0);
        // GetClipRgn fills an existing region and returns 1 only if the DC has a clip region, so
        // hOld is created first and the answer is kept for the restore.
        const BOOL bHadRegion = GetClipRgn(hDC, hOld) == 1;
        HRGN hRegion = CreateRectRgnIndirect(&area);
        SelectClipRgn(hDC, hRegion);
        pControl->Draw(hDC);
        // A null region removes clipping, which is the former state if there was none.
        // SelectClipRgn works on a copy, so both regions can be deleted afterwards.
        SelectClipRgn(hDC, bHadRegion ? hOld : 0);
        DeleteObject(hRegion);
        DeleteObject(hOld);
    }
}
