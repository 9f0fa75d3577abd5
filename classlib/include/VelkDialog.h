// VelkDialog: a window that runs modally: DoModal disables its owners,
// shows it and runs its own message loop until the dialog is ended or
// hidden. Its window is made with CreateFromForm before and kept after.
#ifndef VELKDIALOG_H
#define VELKDIALOG_H

#include "VelkWindow.h"

class VelkDialog : public VelkWindow
{
public:
    VelkDialog();
    virtual ~VelkDialog();
    virtual BOOL OnDestroy();
    virtual void EndDialog();

    int DoModal();
    // Ends the loop after the current message, keeping the window and
    // m_nResult as set.
    void EndModal();
    // The dialog's own keyboard handling of a message from its loop.
    BOOL PreTranslateDialogMessage(MSG* pMsg);

    int m_nResult;
    BOOL m_bModal;
};

#endif
