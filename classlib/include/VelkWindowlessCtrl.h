// VelkWindowlessCtrl: a library control without a window of its own (the
// label, the image): its form counts it, routes its mouse messages to it
// and paints it; it is shown and hidden by a flag.
#ifndef VELKWINDOWLESSCTRL_H
#define VELKWINDOWLESSCTRL_H

#include "VelkBaseCtrl.h"

class VelkWindowlessCtrl : public VelkBaseCtrl
{
public:
    VelkWindowlessCtrl();
    virtual BOOL IsVisible();
    virtual BOOL SetVisible(BOOL bVisible);
    virtual void Destroy();

    BOOL m_bVisible;

protected:
    // Keeps the styles, counts the control on its form and takes its
    // visibility from WS_VISIBLE; the control has no window.
    BOOL CreateWindowless(DWORD dwStyle, DWORD dwExStyle);
};

#endif
