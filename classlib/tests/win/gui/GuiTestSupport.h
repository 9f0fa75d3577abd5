// What the GUI tests share: the process set-up (OLE, the library's window
// class, the probe control's classes), pumping messages, and the fixture
// form's class as the form code generator writes such classes.
#pragma once

#include <velkast.h>

#include <functional>
#include <string>
#include <vector>

namespace classlib_gui_test {

// Dispatches every message waiting for this thread.
void PumpMessages();

// The library's own loop: an application whose InitInstance makes the main
// window with make (a window made with new); Run returns when it is gone.
int RunApplicationLoop(const std::function<VelkWindow*()>& make);

// Sets or clears a key in this thread's keyboard state, as if held.
void HoldKey(int virtualKey, bool down);

// A window's text.
std::string TextOf(HWND window);

// The control of a window's table by its design name (the table's own
// name, or the control's name when the window created it).
VelkBaseCtrl* ControlNamed(VelkWindow& window, const char* name);

// The fixture form's class. Its members and PreCreateWindow are what the
// generator writes for the form "frmFixture"; its handlers record events.
// The designed probe control has no member: the window hosts it itself.
class CFixtureForm : public VelkWindow {
public:
    //[[ Controls
    VelkLabel lblName;
    VelkTextBox txtName;
    VelkComboBox cmbKind;
    VelkCheckBox chkActive;
    VelkButton cmdOK;
    VelkButton cmdCancel;
    VelkRadioButton optOne;
    VelkListBox lstItems;
    VelkHScroll hsbValue;
    VelkVScroll vsbValue;
    VelkFrame fraGroup;
    VelkImage imgPicture;
    VelkGeneric genThing;
    enum shapes_frmFixture {
        shp_RECTANGLE1 = 0,
        shp_CIRCLE1 = 1,
        shp_LINE1 = 2,
        shp_POLY1 = 3,
        shp_ROUNDRECT1 = 4,
    };
    //]]

    std::vector<std::string> events;

protected:
    BOOL PreCreateWindow(LPCREATESTRUCT lpStruct) override;
    void __cdecl When_txtNameChange();
    void __cdecl When_txtNameKeyPress(long* KeyAscii);
    void __cdecl When_txtNameGotFocus();
    void __cdecl When_txtNameLostFocus();
    void __cdecl When_txtNameMouseOut();
    void __cdecl When_cmbKindClick();
    void __cdecl When_cmbKindChange();
    void __cdecl When_chkActiveClick();
    void __cdecl When_cmdOKClick();
    void __cdecl When_cmdCancelClick();
    void __cdecl When_ProbeClick();
    void __cdecl When_ProbeGotFocus();
    void __cdecl When_ProbeLostFocus();
    void __cdecl When_ProbeMouseOut();
};

} // namespace classlib_gui_test
