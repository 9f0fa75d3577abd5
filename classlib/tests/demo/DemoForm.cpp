/*
 * Runs the demo's main form, which shows what happens to it in its status box. PreCreateWindow
 * sets the style, adds the controls and shapes and ties control events to handlers; LoadWindow
 * then fills the controls with sample content. Menu commands come through OnCommand to their
 * handlers, and unlisted ones are reported by OnUnhandledCommand. Further handlers open a second
 * form of the same class or an MDI frame with a child.
 */
#include "stdafx.h"
#include "DemoForm.h"
#include "DemoMDI.h"

#include <stdio.h>

// The counts belong to the object, so the first click in a second window shows "Clicked 1"
// whatever the main window has counted.
CDemoForm::CDemoForm() : m_nClicks(0), m_nHellos(0), m_nUnhandled(0)
{
}

BOOL CDemoForm::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
//WARNING : VELKAST will create here default start properties
// DO NOT REMOVE
//[[ PreCreateWindow
	lpStruct->style &= ~(WS_MAXIMIZEBOX);
	lpStruct->style |= WS_BORDER;
// Create all controls on the form
	AddControl(lblTitle,_T("Label"),_T("lblTitle"));
	AddControl(lblSunken,_T("Label"),_T("lblSunken"));
	AddControl(lblRaised,_T("Label"),_T("lblRaised"));
	AddControl(lblEtched,_T("Label"),_T("lblEtched"));
	AddControl(txtName,_T("TextBox"),_T("txtName"));
	AddControl(cmbKind,_T("ComboBox"),_T("cmbKind"));
	AddControl(chkActive,_T("CheckBox"),_T("chkActive"));
	AddControl(optOne,_T("RadioButton"),_T("optOne"));
	AddControl(lstItems,_T("ListBox"),_T("lstItems"));
	AddControl(fraGroup,_T("Frame"),_T("fraGroup"));
	AddControl(hsbValue,_T("HScroll"),_T("hsbValue"));
	AddControl(vsbValue,_T("VScroll"),_T("vsbValue"));
	AddControl(imgPicture,_T("Image"),_T("imgPicture"));
	AddControl(cmdHello,_T("Button"),_T("cmdHello"));
	AddControl(cmdClose,_T("Button"),_T("cmdClose"));
	AddControl(txtStatus,_T("TextBox"),_T("txtStatus"));
	// The editor is named by its ProgID, while Tree below passes the CLSID from its wrapper class;
	// both controls must be registered to be created.
	AddControl(Editor,_T("HILITOR.HilitorCtrl.1"),_T("Editor"));
	AddControl(Tree,Tree.GetCLSID(),_T("Tree"));
	// A {-1, -1} row closes both point tables: Poly1 has four points before it, Poly2 none.
	MAKE_SHAPE_DATA(Poly1) { {{0, 40}, 1}, {{15, 0}, 1}, {{30, 40}, 0}, {{50, 0}, 1}, {{-1, -1}, 0} };
	MAKE_SHAPE_DATA(Poly2) {{-1, -1},-1};
	BEGIN_SHAPES(frmDemo)
		ADD_SHAPE_RECT(Rectangle1,10,220,60,40,0,65280,-1)
		ADD_SHAPE_CIRCLE(Circle1,80,220,40,40,0,255,2)
		ADD_SHAPE_ROUNDRECT(RoundRect1,130,220,60,30,0,16776960,1)
		ADD_SHAPE_POLY(Poly1,200,220,50,40,16711680,2)
		ADD_SHAPE_POLY(Poly2,260,220,40,40,16711680,1)
		ADD_SHAPE_LINE(Line1,10,270,300,40,128,3,3)
	END_SHAPES(frmDemo)
// Make EVENT_SINK_MAP for all events of all controls
	BEGIN_AX_EVENTS(CDemoForm)
	BEGIN_CONTROL_EVENTS(_T("txtName"))
		ON_AX_EVENT(CDemoForm,When_txtNameGotFocus,-1 /*GotFocus*/,-2)
		ON_AX_EVENT(CDemoForm,When_txtNameLostFocus,-2 /*LostFocus*/,-2)
		ON_AX_EVENT(CDemoForm,When_txtNameMouseOut,-3 /*MouseOut*/,-3)
	BEGIN_CONTROL_EVENTS(_T("cmdHello"))
		ON_AX_EVENT(CDemoForm,When_cmdHelloClick,-600/*Click*/,0)
	BEGIN_CONTROL_EVENTS(_T("cmdClose"))
		ON_AX_EVENT(CDemoForm,When_cmdCloseClick,-600/*Click*/,0)
	BEGIN_CONTROL_EVENTS(_T("Editor"))
		ON_AX_EVENT(CDemoForm,When_EditorDirty,4/*Dirty*/,0)
	BEGIN_CONTROL_EVENTS(_T("Tree"))
		ON_AX_EVENT(CDemoForm,When_TreeMouseDown,4/*MouseDown*/,0)
	END_AX_EVENTS(CDemoForm)
//]]

	//TODO : ADD YOUR CODE HERE
	return VelkWindow::PreCreateStruct(lpStruct);
}

void CDemoForm::LoadWindow()
{
	//TODO : ADD YOUR CODE HERE
	cmbKind.AddItem("Form");
	cmbKind.AddItem("Dialog");
	cmbKind.SetText("Dialog");
	lstItems.AddItem("VelkWindow");
	lstItems.AddItem("VelkDialog");
	lstItems.AddItem("VelkControl");
	lstItems.SetListIndex(2);
	static BYTE parms[] = {0x7F, 0};
	// The dispatch id of SelText is looked up by name at run time. A property put returns nothing,
	// hence VT_EMPTY and NULL for the result.
	Editor.InvokeHelper(Editor.GetDispID("SelText"), DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, parms,
	                    "// The editor control, hosted by its ProgID\r\nint main()\r\n{\r\n\treturn 0;\r\n}\r\n");
	VelkWindow::LoadWindow();
}

// A new menu command needs a WHEN_COMMAND line here besides its handler; without one its id is
// treated as unhandled, as 9999 would be.
void CDemoForm::OnCommand(int wNotifyCode, int wID, HWND hWndControl)
{
	//Dispatch routines for the menu
	PROCESS_MENU_CMD(wNotifyCode,wID,hWndControl)
	WHEN_COMMAND(ID_HELLO,When_mnuHelloClick)
	WHEN_COMMAND(ID_NEWWINDOW,When_mnuNewWindowClick)
	WHEN_COMMAND(ID_MDIWINDOW,When_mnuMDIWindowClick)
	WHEN_COMMAND(ID_EXIT,When_mnuExitClick)
	END_PROCESS_MENU_CMD()
	VelkWindow::OnCommand(wNotifyCode, wID, hWndControl);
}

// Controls' notifications come here too; only commands of menus and
// accelerators are shown (showing one changes the status text, whose own
// notification would come back here).
void CDemoForm::OnUnhandledCommand(int wNotifyCode, int wID, HWND hWndControl)
{
	if (!hWndControl) {
		// 128 bytes are ample: the fixed text takes 27 characters and each number at most 11, 50
		// in all with the terminator.
		char szStatus[128];
		sprintf(szStatus, "Unhandled command %d, %d so far", wID, ++m_nUnhandled);
		txtStatus.SetText(szStatus);
	}
	VelkWindow::OnUnhandledCommand(wNotifyCode, wID, hWndControl);
}

void CDemoForm::OnPaint(HDC hDC, RECT rctPaint, BOOL fErase)
{
// Do not add BeginPaint ... EndPaint to this procedure

//WARNING : VELKAST will paint form in default style
// DO NOT REMOVE
//[[ OnPaint

//]]

	//TODO : ADD YOUR CODE HERE
	VelkWindow::OnPaint(hDC, rctPaint, fErase);
}

// pszText may have at most 115 characters: the space, a number of up to 11 characters and the
// terminator take the other 13 bytes of the buffer.
void CDemoForm::ShowStatus(const char* pszText, int nValue)
{
	char szStatus[128];
	sprintf(szStatus, "%s %d", pszText, nValue);
	txtStatus.SetText(szStatus);
}

void __cdecl CDemoForm::When_cmdHelloClick()
{
	// Raised before it is passed, so the first click shows 1.
	ShowStatus("Clicked", ++m_nClicks);
}

void __cdecl CDemoForm::When_cmdCloseClick()
{
	Close();
}

void __cdecl CDemoForm::When_txtNameGotFocus()
{
	txtStatus.SetText("Name has the focus");
}

void __cdecl CDemoForm::When_txtNameLostFocus()
{
	txtStatus.SetText("Name lost the focus");
}

void __cdecl CDemoForm::When_txtNameMouseOut()
{
}

void __cdecl CDemoForm::When_EditorDirty()
{
	txtStatus.SetText("The editor's text changed");
}

// The event hands over its arguments by pointer, so Button must point to a value when this runs.
// The casts to void only mark the other parameters as unused.
void __cdecl CDemoForm::When_TreeMouseDown(short* Button, short* Shift, float* x, float* y)
{
	ShowStatus("Tree pressed with button", *Button);
	(void)Shift;
	(void)x;
	(void)y;
}

void __cdecl CDemoForm::When_mnuHelloClick()
{
	ShowStatus("Hello", ++m_nHellos);
}

void __cdecl CDemoForm::When_mnuNewWindowClick()
{
	CDemoForm* pForm = new CDemoForm;
	// The local pointer is lost when the handler returns, so nothing here could delete the form
	// later; the flag leaves that to the window.
	pForm->m_bAutoDelete = TRUE;
	if (!pForm->CreateFromForm(NULL, "FRMDEMO")) {
		delete pForm;
		return;
	}
	// Both windows come from the form FRMDEMO and would carry the same title; this one tells them
	// apart, and it is set before the window is shown.
	SetWindowText(pForm->m_hWnd, "Velkast demo, second window");
	ShowWindow(pForm->m_hWnd, SW_SHOW);
}

void __cdecl CDemoForm::When_mnuMDIWindowClick()
{
	CDemoFrame* pFrame = new CDemoFrame;
	pFrame->m_bAutoDelete = TRUE;
	if (!pFrame->CreateFromForm(NULL, "FRMDEMOFRAME")) {
		delete pFrame;
		return;
	}
	CDemoChild* pChild = new CDemoChild;
	pChild->m_bAutoDelete = TRUE;
	// The child is created with the frame's handle, so the frame has to exist first. If the child
	// fails, only the child is deleted and the frame is still shown, without it.
	if (!pChild->CreateFromForm(pFrame->m_hWnd, "FRMDEMOCHILD"))
		delete pChild;
	ShowWindow(pFrame->m_hWnd, SW_SHOW);
}

void __cdecl CDemoForm::When_mnuExitClick()
{
	// Takes the same way out as the Close button's handler.
	Close();
}
