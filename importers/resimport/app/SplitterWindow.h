// SplitterWindow: the bar between the main window's two panes. Dragging it
// moves it, within 10 pixels of the left edge and 15 of the right, and
// releasing it lays the panes out around its new place.
#ifndef SPLITTERWINDOW_H
#define SPLITTERWINDOW_H

#include <velkast.h>

class SplitterWindow : public VelkWindow
{
public:
    SplitterWindow() : m_bDragging(FALSE) {}

protected:
    virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
    virtual void OnLMouseDown(UINT nFlags, POINT pnt);
    virtual void OnLMouseUp(UINT nFlags, POINT pnt);
    virtual void OnMouseMove(UINT nFlags, POINT pnt);
    virtual void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase);
    virtual BOOL OnSetCursor(HWND hWnd, int nHitTest, int MouseMessage);

private:
    BOOL m_bDragging;
};

#endif
