/*
 * Shows a modeless progress window while a long job runs on the same thread. Messages are
 * dispatched once at creation and again after each new text, so that a click on the cancel button
 * can arrive between steps. The click sets m_nResult, which the job reads through IsAborted.
 */
#include "ProgressDialog.h"

void ProcessWaitingMessages()
{
    MSG msg;
    // The count is tested before PeekMessageA, so an eleventh message stays in the queue instead
    // of being removed and lost.
    for (int i = 0; i < 10 && PeekMessageA(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

ProgressDialog* ProgressDialog::CreateProgressDialog(HWND hWndOwner)
{
    ProgressDialog* pDialog = new ProgressDialog;
    if (!pDialog->CreateFromForm(hWndOwner, "ProgressDialog")) {
        // Creation can fail with a window already made, which must go before its object is
        // deleted.
        if (pDialog->m_hWnd)
            DestroyWindow(pDialog->m_hWnd);
        delete pDialog;
        return 0;
    }
    // Cleared before messages are dispatched, since a click handled there already counts as an
    // abort.
    pDialog->m_nResult = 0;
    ShowWindow(pDialog->m_hWnd, SW_SHOW);
    ProcessWaitingMessages();
    return pDialog;
}

BOOL ProgressDialog::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
    lpStruct->style &= ~0x00CB0000;
    lpStruct->style |= WS_THICKFRAME;
    AddControl(cmdCancel, "Button", "cmdCancel");
    AddControl(lblCaption, "Label", "lblCaption");
    AddControl(lblProgress, "Label", "lblProgress");
    BEGIN_AX_EVENTS(ProgressDialog)
    BEGIN_CONTROL_EVENTS("cmdCancel")
        ON_AX_EVENT(ProgressDialog, When_cmdCancelClick, -600 /*Click*/, 0)
    END_AX_EVENTS(ProgressDialog)
    return VelkDialog::PreCreateWindow(lpStruct);
}

void ProgressDialog::LoadWindow()
{
    CenterWindow(0);
    VelkDialog::LoadWindow();
}

void ProgressDialog::OnPaint(HDC hDC, RECT rctPaint, BOOL fErase)
{
    PrepareDC(hDC, &rctPaint);
    VelkDialog::OnPaint(hDC, rctPaint, fErase);
}

void ProgressDialog::SetProgress(const char* pszText)
{
    lblProgress.SetCaption(pszText);
    lblProgress.Refresh();
    ProcessWaitingMessages();
}

void __cdecl ProgressDialog::When_cmdCancelClick()
{
    m_nResult = 1;
    EndModal();
}
