/*
 * Lets a control exist without a window handle of its own: creation records the styles, visibility
 * and created state and enters the control in its parent's windowless count, and Destroy takes it
 * out again before the base class cleans up.
 */
#include "VelkWindowlessCtrl.h"

#include "VelkWindow.h"

VelkWindowlessCtrl::VelkWindowlessCtrl() : m_bVisible(FALSE)
{
}

BOOL VelkWindowlessCtrl::CreateWindowless(DWORD dwStyle, DWORD dwExStyle)
{
    m_dwStyle = dwStyle;
    m_dwExStyle = dwExStyle;
    m_hWnd = 0;
    // Creating twice without Destroy between must not raise the parent's count twice.
    if (!m_bWindowless) {
        m_bWindowless = TRUE;
        if (m_pParent)
            m_pParent->AddWindowless();
    }
    m_bVisible = (dwStyle & WS_VISIBLE) != 0;
    m_bCreated = TRUE;
    return TRUE;
}

void VelkWindowlessCtrl::Destroy()
{
    if (m_bWindowless && m_pParent)
        m_pParent->RemoveWindowless();
    // Cleared so that a repeated Destroy does not lower the parent's count again.
    m_bWindowless = FALSE;
    VelkBaseCtrl::Destroy();
}

BOOL VelkWindowlessCtrl::IsVisible()
{
    return m_bVisible;
}

BOOL VelkWindowlessCtrl::SetVisible(BOOL bVisible)
{
    m_bVisible = bVisible;
    Refresh();
    return TRUE;
}
