// VelkMDIWindow: an MDI child form. CreateFromForm with the frame (or its
// MDI client) as parent makes it a child of the frame's MDI client.
#ifndef VELKMDIWINDOW_H
#define VELKMDIWINDOW_H

#include "VelkWindow.h"

class VelkMDIWindow : public VelkWindow
{
public:
    virtual LRESULT DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
    BOOL PreCreateStruct(LPCREATESTRUCT lpStruct);
};

#endif
