// VelkMDIFrame and VelkMDIWindow: the frame and the children of an MDI
// application.
#include "VelkMDIFrame.h"
#include "VelkMDIWindow.h"

namespace {

// MDI children get command IDs counting up from here, so menu and control IDs of the frame must
// stay clear of that range.
const UINT FirstChildID = 0xFF00;

} // namespace

VelkMDIFrame::VelkMDIFrame() : m_hWndClient(0)
{
}

BOOL VelkMDIFrame::PreCreateStruct(LPCREATESTRUCT lpStruct)
{
    lpStruct->style |= WS_CLIPCHILDREN;
    return VelkWindow::PreCreateStruct(lpStruct);
}

// The client is created with no size, as DefFrameProc fits it to the frame on WM_SIZE. FALSE
// reports success here and TRUE a failed creation.
BOOL VelkMDIFrame::OnCreate(LPCREATESTRUCT lpStruct)
{
    CLIENTCREATESTRUCT client;
    client.hWindowMenu = 0;
    client.idFirstChild = FirstChildID;
    m_hWndClient = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", 0,
                                   WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0, 0, 0,
                                   m_hWnd, 0, lpStruct->hInstance, &client);
    return m_hWndClient ? FALSE : TRUE;
}

LRESULT VelkMDIFrame::DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A message marked as eaten gets no default handling.
    if (m_bEaten)
        return 0;
    return DefFrameProcA(hWnd, m_hWndClient, message, wParam, lParam);
}

BOOL VelkMDIFrame::PreTranslateMessage(MSG* pMsg)
{
    // The client sees the keys first, so MDI shortcuts such as Ctrl+F6 work before the window's
    // own translation.
    if (m_hWndClient && TranslateMDISysAccel(m_hWndClient, pMsg))
        return TRUE;
    return VelkWindow::PreTranslateMessage(pMsg);
}

BOOL VelkMDIWindow::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
    return PreCreateStruct(lpStruct);
}

// A child of the frame's MDI client, which the parent is or holds.
BOOL VelkMDIWindow::PreCreateStruct(LPCREATESTRUCT lpStruct)
{
    lpStruct->dwExStyle = (lpStruct->dwExStyle | WS_EX_MDICHILD) & ~WS_EX_APPWINDOW;
    lpStruct->style &= ~WS_POPUP;
    // For a child window this field is an ID, not a menu.
    lpStruct->hMenu = 0;
    if (lpStruct->hwndParent) {
        // Only direct children are searched. If the parent is itself the client, nothing is found
        // and it stays as the parent.
        HWND hClient = FindWindowExA(lpStruct->hwndParent, 0, "MDICLIENT", 0);
        if (hClient)
            lpStruct->hwndParent = hClient;
    }
    return VelkWindow::PreCreateStruct(lpStruct);
}

LRESULT VelkMDIWindow::DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_bEaten)
        return 0;
    // MDI children need this default procedure in place of DefWindowProc for activation,
    // maximizing and the window menu.
    return DefMDIChildProcA(hWnd, message, wParam, lParam);
}
