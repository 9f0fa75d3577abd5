// UserControl: a composite control, one control on its form made of parts of
// its own (text boxes, buttons, lists) laid out in twips within it, with its
// own events. The parts are controls of the form as well, so their key and
// mouse events and their messages reach them as on any form.
//
//     class PathBox : public UserControl {
//     public:
//         TextBox txt;
//         CommandButton cmdSelect;
//         std::function<void()> Change;      // the composite's own event
//     protected:
//         std::vector<ControlLayout> Parts() override
//         {
//             return {{&txt, L"txt", L"", 0, 0, 4425, 375},
//                     {&cmdSelect, L"cmdSelect", L"...", 4425, 0, 375, 375}};
//         }
//         void UserControl_Resize() override { ... PlacePart(txt, ...) ... }
//     };
#pragma once

#include "PictureBox.h"

#include <vector>

namespace velkast::forms {

class UserControl : public PictureBox {
public:
    // True while the focus is on the control itself or one of its parts.
    bool HasFocus() const;

protected:
    // The parts, their places in twips within the control (a part's
    // container, when given, is another part).
    virtual std::vector<ControlLayout> Parts() = 0;
    // The control's size changed (also once when it is created).
    virtual void UserControl_Resize() {}
    // The focus came to the control or one of its parts from elsewhere.
    virtual void UserControl_EnterFocus() {}
    // The focus went from the control and its parts to a window outside it.
    // Both are raised from the message loop just after the focus moved, with
    // the focus where it went.
    virtual void UserControl_ExitFocus() {}

    // Inner size in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Places a part, in twips within the control.
    void PlacePart(Control& part, double left, double top, double width, double height);

    void AfterCreate() override;
    DWORD WindowStyle() const override { return WS_CLIPCHILDREN | WS_TABSTOP; }
    DWORD ExtendedStyle() const override { return WS_EX_CONTROLPARENT; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT CALLBACK PartProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                          DWORD_PTR control);
    // Raises EnterFocus or ExitFocus when the focus crossed the control's edge.
    void FocusMoved();
    bool Contains(HWND window) const;
    void WatchFocus(HWND part);

    bool focusInside_ = false;
};

}
