// VelkMDIFrame: the frame of an MDI application; its MDI client is made
// when the window is created, and messages it does not handle go to the
// frame's default procedure.
#ifndef VELKMDIFRAME_H
#define VELKMDIFRAME_H

#include "VelkWindow.h"

class VelkMDIFrame : public VelkWindow
{
public:
    VelkMDIFrame();
    virtual BOOL OnCreate(LPCREATESTRUCT lpStruct);
    virtual LRESULT DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    BOOL PreCreateStruct(LPCREATESTRUCT lpStruct);
    HWND GetClientWindow() const { return m_hWndClient; }

    HWND m_hWndClient;
};

#endif
