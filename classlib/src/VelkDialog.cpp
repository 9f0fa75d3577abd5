// VelkDialog: a window run modally.
#include "VelkDialog.h"

#include <string.h>

namespace {

// The size of the fixed array in DoModal; the walk up the owners stops when it is full.
const int MaxDisabledOwners = 64;

} // namespace

VelkDialog::VelkDialog() : m_nResult(0), m_bModal(FALSE)
{
}

VelkDialog::~VelkDialog()
{
    // Cleared before the window is destroyed, so that OnDestroy would not take its hiding path
    // here.
    m_bModal = FALSE;
    if (m_hWnd && IsWindow(m_hWnd)) {
        DestroyControls();
        RemovePropA(m_hWnd, VELK_PROPERTY_HOLDER);
        DestroyWindow(m_hWnd);
    }
    m_hWnd = 0;
}

// A modal dialog that is destroyed only hides: its window object stays for
// the destructor.
BOOL VelkDialog::OnDestroy()
{
    if (!m_bModal)
        return TRUE;
    m_bModal = FALSE;
    m_nResult = 0;
    ShowWindow(m_hWnd, SW_HIDE);
    return FALSE;
}

void VelkDialog::EndDialog()
{
    // With the flag already FALSE, OnDestroy lets the window really go. EndModal, by contrast,
    // only ends the loop, and DoModal then hides the window.
    m_bModal = FALSE;
    DestroyWindow(m_hWnd);
}

void VelkDialog::EndModal()
{
    m_bModal = FALSE;
}

BOOL VelkDialog::PreTranslateDialogMessage(MSG* pMsg)
{
    if (!pMsg->hwnd || (pMsg->hwnd != m_hWnd && !IsChild(m_hWnd, pMsg->hwnd)))
        return FALSE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > 0x108)
        return FALSE;
    char szClass[1024];
    if (!GetClassNameA(m_hWnd, szClass, sizeof(szClass)) || strcmp(szClass, VELK_WINDOW_CLASS) != 0)
        return FALSE;
    return PreTranslateMessage(pMsg);
}

int VelkDialog::DoModal()
{
    HWND disabled[MaxDisabledOwners];
    int nDisabled = 0;
    HWND hDesktop = GetDesktopWindow();
    for (HWND hOwner = reinterpret_cast<HWND>(GetWindowLongPtrA(m_hWnd, GWLP_HWNDPARENT));
         nDisabled < MaxDisabledOwners && hOwner && hOwner != hDesktop && IsWindow(hOwner);
         hOwner = reinterpret_cast<HWND>(GetWindowLongPtrA(hOwner, GWLP_HWNDPARENT))) {
        // Owners that are already disabled are passed over and not recorded, so the end of DoModal
        // does not enable a window that someone else had disabled.
        if (!IsWindowVisible(hOwner) || !IsWindowEnabled(hOwner))
            continue;
        EnableWindow(hOwner, FALSE);
        disabled[nDisabled++] = hOwner;
    }

    ShowWindow(m_hWnd, SW_SHOW);
    m_bModal = TRUE;
    m_nResult = 0;
    // The loop waits for each message and tests every way out after it.
    while (m_bModal) {
        MSG msg;
        const BOOL bGot = GetMessageA(&msg, 0, 0, 0);
        if (bGot == 0) {
            // WM_QUIT belongs to the application's own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // GetMessage gives -1 on an error and msg is then not valid, so only a positive result is
        // dispatched.
        if (bGot > 0 && !PreTranslateDialogMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (!IsWindow(m_hWnd)) {
            m_nResult = 0;
            break;
        }
        // This is how the loop ends after OnDestroy has hidden the window; m_nResult is kept.
        if (!IsWindowVisible(m_hWnd))
            break;
    }
    m_bModal = FALSE;

    ReleaseCapture();
    // The owners are enabled before the dialog is hidden; otherwise Windows would find them
    // disabled and could activate another application's window. The nearest owner, disabled[0],
    // then gets the focus.
    for (int i = nDisabled - 1; i >= 0; --i)
        EnableWindow(disabled[i], TRUE);
    if (nDisabled) {
        SetForegroundWindow(disabled[0]);
        SetFocus(disabled[0]);
    }
    if (IsWindow(m_hWnd))
        ShowWindow(m_hWnd, SW_HIDE);
    return m_nResult;
}
