// ProgressDialog: the window that tells which design the export works on,
// with its "Abort" button. It is not modal: the export reads IsAborted after
// each step.
#ifndef PROGRESSDIALOG_H
#define PROGRESSDIALOG_H

#include <velkast.h>

class ProgressDialog : public VelkDialog
{
public:
    VelkButton cmdCancel;
    VelkLabel lblCaption;
    VelkLabel lblProgress;

    // The window shown, owned by that window; 0 when it cannot be made.
    static ProgressDialog* CreateProgressDialog(HWND hWndOwner);
    void SetProgress(const char* pszText);
    BOOL IsAborted() const { return m_nResult != 0; }

    void __cdecl When_cmdCancelClick();

protected:
    virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
    virtual void LoadWindow();
    virtual void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase);
};

// Dispatches up to ten waiting messages, so that the windows stay answered
// while the export runs.
void ProcessWaitingMessages();

#endif
