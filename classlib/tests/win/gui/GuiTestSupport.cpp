/*
 * Sets the process up for the GUI tests and gives them a form that logs its own events. A static
 * initialiser registers the environment, so OLE, the window class and the probe's factories are in
 * place before the first test and OLE is closed after the last. PreCreateWindow ties the form's
 * members and event numbers to names, and each handler then appends one string to the form's
 * events vector. The free functions let a test drain or run a message loop, fake held keys and
 * look up windows and controls.
 */
#include "GuiTestSupport.h"

#include "ProbeControl.h"

#include <gtest/gtest.h>

namespace classlib_gui_test {

namespace {

// OLE for the whole run, the library's window class, and the probe's
// class objects.
class GuiEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // COM must be running on this thread before RegisterProbeClasses hands it class objects.
        OleInitialize(nullptr);
        VelkApplication* app = new VelkApplication;
        // Run is not called on this application, so the instance handle is set by hand before the
        // window class is registered with it.
        app->m_hInstance = GetModuleHandleA(nullptr);
        app->RegisterWindowClass();
        app->ExitInstance();
        RegisterProbeClasses();
    }
    void TearDown() override { OleUninitialize(); }
};

// Initialising this variable makes the call before main, in time for RUN_ALL_TESTS. Google Test
// then owns the environment and deletes it.
testing::Environment* const environment = testing::AddGlobalTestEnvironment(new GuiEnvironment);

class LoopApplication : public VelkApplication {
public:
    explicit LoopApplication(const std::function<VelkWindow*()>& make) : make_(make) {}
    BOOL InitInstance() override
    {
        // The window is made here, inside Run, so make can refer to its caller's locals:
        // RunApplicationLoop does not return before Run does.
        m_pMainWindow = make_();
        return TRUE;
    }

private:
    std::function<VelkWindow*()> make_;
};

} // namespace

void PumpMessages()
{
    MSG msg;
    // The null window takes in messages for all windows of this thread. Messages posted by a
    // handler during dispatch are handled in the same call, so the loop ends only once the queue
    // is empty.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

int RunApplicationLoop(const std::function<VelkWindow*()>& make)
{
    char commandLine[] = "";
    return (new LoopApplication(make))->Run(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOW);
}

void HoldKey(int virtualKey, bool down)
{
    BYTE state[256];
    GetKeyboardState(state);
    // The high bit of a key's byte marks it as down, so VK_SHIFT held gives state[0x10] = 0x80.
    // Writing 0 also clears the low toggle bit. The index must be below 256.
    state[virtualKey] = down ? 0x80 : 0;
    SetKeyboardState(state);
}

std::string TextOf(HWND window)
{
    // Text beyond 511 characters is cut to leave room for the terminator; a window without text
    // gives an empty string.
    char text[512] = "";
    GetWindowTextA(window, text, sizeof(text));
    return text;
}

VelkBaseCtrl* ControlNamed(VelkWindow& window, const char* name)
{
    for (int i = 0; i < window.GetControlCount(); ++i) {
        const VelkControlRecord& record = window.GetControlRecord(i);
        const char* recordName = record.pszName ? record.pszName
                                                : (record.pControl ? record.pControl->GetName() : nullptr);
        // The comparison is case-sensitive and the first match wins. A record without a control is
        // passed over even if its name fits.
        if (record.pControl && recordName && lstrcmpA(recordName, name) == 0)
            return record.pControl;
    }
    return nullptr;
}

BOOL CFixtureForm::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
    //WARNING : VELKAST will create here default start properties
    // DO NOT REMOVE
    //[[ PreCreateWindow
// Create all controls on the form
	AddControl(lblName,_T("Label"),_T("lblName"));
	AddControl(txtName,_T("TextBox"),_T("txtName"));
	AddControl(cmbKind,_T("ComboBox"),_T("cmbKind"));
	AddControl(chkActive,_T("CheckBox"),_T("chkActive"));
	AddControl(cmdOK,_T("Button"),_T("cmdOK"));
	AddControl(cmdCancel,_T("Button"),_T("cmdCancel"));
	AddControl(optOne,_T("RadioButton"),_T("optOne"));
	AddControl(lstItems,_T("ListBox"),_T("lstItems"));
	AddControl(hsbValue,_T("HScroll"),_T("hsbValue"));
	AddControl(vsbValue,_T("VScroll"),_T("vsbValue"));
	AddControl(fraGroup,_T("Frame"),_T("fraGroup"));
	AddControl(imgPicture,_T("Image"),_T("imgPicture"));
	AddControl(genThing,_T("Generic"),_T("genThing"));
	// The first three points form a triangle spanning 0 to 40 across and 0 to 30 down, the same 40
	// and 30 that Poly1 gets as its size below.
	MAKE_SHAPE_DATA(Poly1) { {{20, 0}, 1}, {{0, 30}, 1}, {{40, 30}, 1}, {{-1, -1}, 0} };
	// The shapes are added in the order of the header's shapes_frmFixture, from Rectangle1 at 0 to
	// RoundRect1 at 4; a change to one needs the same change to the other.
	BEGIN_SHAPES(frmFixture)
		ADD_SHAPE_RECT(Rectangle1,10,200,60,30,0,65280,-1)
		ADD_SHAPE_CIRCLE(Circle1,80,200,30,30,0,255,1)
		ADD_SHAPE_LINE(Line1,10,240,100,0,128,2,1)
		ADD_SHAPE_POLY(Poly1,120,200,40,30,16711680,1)
		ADD_SHAPE_ROUNDRECT(RoundRect1,170,200,60,30,0,16776960,1)
	END_SHAPES(frmFixture)
// Make EVENT_SINK_MAP for all events of all controls
	BEGIN_AX_EVENTS(CFixtureForm)
	BEGIN_CONTROL_EVENTS(_T("txtName"))
		ON_AX_EVENT(CFixtureForm,When_txtNameChange,-700/*Change*/,0)
		ON_AX_EVENT(CFixtureForm,When_txtNameKeyPress,-603/*KeyPress*/,0)
		ON_AX_EVENT(CFixtureForm,When_txtNameGotFocus,-1 /*GotFocus*/,-2)
		ON_AX_EVENT(CFixtureForm,When_txtNameLostFocus,-2 /*LostFocus*/,-2)
		ON_AX_EVENT(CFixtureForm,When_txtNameMouseOut,-3 /*MouseOut*/,-3)
	BEGIN_CONTROL_EVENTS(_T("cmbKind"))
		ON_AX_EVENT(CFixtureForm,When_cmbKindClick,-600/*Click*/,0)
		ON_AX_EVENT(CFixtureForm,When_cmbKindChange,-700/*Change*/,0)
	BEGIN_CONTROL_EVENTS(_T("chkActive"))
		ON_AX_EVENT(CFixtureForm,When_chkActiveClick,-600/*Click*/,0)
	BEGIN_CONTROL_EVENTS(_T("cmdOK"))
		ON_AX_EVENT(CFixtureForm,When_cmdOKClick,-600/*Click*/,0)
	BEGIN_CONTROL_EVENTS(_T("cmdCancel"))
		ON_AX_EVENT(CFixtureForm,When_cmdCancelClick,-600/*Click*/,0)
	BEGIN_CONTROL_EVENTS(_T("Probe"))
		ON_AX_EVENT(CFixtureForm,When_ProbeClick,-600/*Click*/,0)
		ON_AX_EVENT(CFixtureForm,When_ProbeGotFocus,-1 /*GotFocus*/,-2)
		ON_AX_EVENT(CFixtureForm,When_ProbeLostFocus,-2 /*LostFocus*/,-2)
		ON_AX_EVENT(CFixtureForm,When_ProbeMouseOut,-3 /*MouseOut*/,-3)
	END_AX_EVENTS(CFixtureForm)
    //]]

    //TODO : ADD YOUR CODE HERE
    return VelkWindow::PreCreateStruct(lpStruct);
}

void __cdecl CFixtureForm::When_txtNameChange()
{
    events.push_back("txtName.Change");
}

void __cdecl CFixtureForm::When_txtNameKeyPress(long* KeyAscii)
{
    // The code is logged before it can be changed: x is recorded as "txtName.KeyPress 120", then 0
    // goes back through the pointer. Other codes go back as they came.
    events.push_back("txtName.KeyPress " + std::to_string(*KeyAscii));
    if (*KeyAscii == 'x')
        *KeyAscii = 0;
}

void __cdecl CFixtureForm::When_txtNameGotFocus()
{
    events.push_back("txtName.GotFocus");
}

void __cdecl CFixtureForm::When_txtNameLostFocus()
{
    events.push_back("txtName.LostFocus");
}

void __cdecl CFixtureForm::When_txtNameMouseOut()
{
    events.push_back("txtName.MouseOut");
}

void __cdecl CFixtureForm::When_cmbKindClick()
{
    events.push_back("cmbKind.Click");
}

void __cdecl CFixtureForm::When_cmbKindChange()
{
    events.push_back("cmbKind.Change");
}

void __cdecl CFixtureForm::When_chkActiveClick()
{
    events.push_back("chkActive.Click");
}

void __cdecl CFixtureForm::When_cmdOKClick()
{
    events.push_back("cmdOK.Click");
}

void __cdecl CFixtureForm::When_cmdCancelClick()
{
    events.push_back("cmdCancel.Click");
}

// The probe's FireClick invokes DISPID_CLICK, which is -600, the number this handler is mapped to.
void __cdecl CFixtureForm::When_ProbeClick()
{
    events.push_back("Probe.Click");
}

void __cdecl CFixtureForm::When_ProbeGotFocus()
{
    events.push_back("Probe.GotFocus");
}

void __cdecl CFixtureForm::When_ProbeLostFocus()
{
    events.push_back("Probe.LostFocus");
}

void __cdecl CFixtureForm::When_ProbeMouseOut()
{
    events.push_back("Probe.MouseOut");
}

} // namespace classlib_gui_test
