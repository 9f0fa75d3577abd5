/*
 * Implements a child window that the user drags sideways. Button down captures the mouse and
 * darkens the bar, moves shift it inside the parent, and button up has the parent lay itself out
 * again from the bar's new position.
 */
#include "SplitterWindow.h"

namespace {

const int LeftMargin = 10;
const int RightMargin = 15;

} // namespace

BOOL SplitterWindow::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
    lpStruct->style &= ~(0x00CB0000 | WS_POPUP);
    // WS_CHILD and WS_POPUP exclude each other, so the popup bit is cleared first.
    lpStruct->style |= WS_CHILD;
    m_bDragging = FALSE;
    return VelkWindow::PreCreateWindow(lpStruct);
}

void SplitterWindow::OnLMouseDown(UINT, POINT)
{
    m_bDragging = TRUE;
    // Without the capture, moves would stop arriving once the pointer leaves the narrow bar.
    SetCapture(m_hWnd);
    m_clrBackColor = 0x808080;
    InvalidateRect(m_hWnd, 0, TRUE);
}

void SplitterWindow::OnMouseMove(UINT nFlags, POINT pnt)
{
    if (m_bDragging) {
        HWND hParent = GetParent(m_hWnd);
        POINT cursor = pnt;
        MapWindowPoints(m_hWnd, hParent, &cursor, 1);
        RECT client;
        GetClientRect(hParent, &client);
        // In a client 600 wide, x may run from 11 to 584; beyond that the bar stays put.
        if (cursor.x > LeftMargin && cursor.x + RightMargin < client.right) {
            RECT own;
            GetWindowRect(m_hWnd, &own);
            MapWindowPoints(0, hParent, reinterpret_cast<POINT*>(&own), 2);
            SetWindowPos(m_hWnd, 0, cursor.x, own.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        }
    }
    VelkWindow::OnMouseMove(nFlags, pnt);
}

void SplitterWindow::OnLMouseUp(UINT, POINT)
{
    m_bDragging = FALSE;
    ReleaseCapture();
    m_clrBackColor = 0xC0C0C0;
    HWND hParent = GetParent(m_hWnd);
    RECT client;
    GetClientRect(hParent, &client);
    // The parent's size has not changed; the message only makes its OnSize run.
    SendMessageA(hParent, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    InvalidateRect(hParent, 0, TRUE);
}

void SplitterWindow::OnPaint(HDC hDC, RECT rctPaint, BOOL fErase)
{
    PrepareDC(hDC, &rctPaint);
    VelkWindow::OnPaint(hDC, rctPaint, fErase);
}

BOOL SplitterWindow::OnSetCursor(HWND hWnd, int, int)
{
    if (hWnd != m_hWnd)
        return FALSE;
    SetCursor(LoadCursor(0, IDC_SIZEWE));
    return TRUE;
}
