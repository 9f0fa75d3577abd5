// CDemoForm: the class of the designed form frmDemo. The blocks between
// "//[[" and "//]]" are the form code generator's; the rest is the
// programmer's.
#ifndef DEMOFORM_H
#define DEMOFORM_H

#include "ClassTree.h"
#include "TitleLabel.h"

// The window class behind frmDemo. Its control members and the handlers bound to control events
// carry the names written in the design text, so a rename in one place has to be repeated in the
// other.
class CDemoForm : public VelkWindow
{
public:
	CDemoForm();

//[[ Controls
	CTitleLabel lblTitle;
	VelkLabel lblSunken;
	VelkLabel lblRaised;
	VelkLabel lblEtched;
	VelkTextBox txtName;
	VelkComboBox cmbKind;
	VelkCheckBox chkActive;
	VelkRadioButton optOne;
	VelkListBox lstItems;
	VelkFrame fraGroup;
	VelkHScroll hsbValue;
	VelkVScroll vsbValue;
	VelkImage imgPicture;
	VelkButton cmdHello;
	VelkButton cmdClose;
	VelkTextBox txtStatus;
	// Held through the general control class; the design names this control by the program id
	// HILITOR.HilitorCtrl.1.
	VelkControl Editor;
	CClassTree Tree;
	// Shapes have no member, only an index counted from 0 in the order of the design's Shape!
	// blocks: Line1 is the sixth, so 5.
	enum shapes_frmDemo {
		shp_RECTANGLE1 = 0,
		shp_CIRCLE1 = 1,
		shp_ROUNDRECT1 = 2,
		shp_POLY1 = 3,
		shp_POLY2 = 4,
		shp_LINE1 = 5,
	};
//]]

protected:
	virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
	virtual void LoadWindow();
	virtual void OnCommand(int wNotifyCode, int wID, HWND hWndControl);
	virtual void OnUnhandledCommand(int wNotifyCode, int wID, HWND hWndControl);
	virtual void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase);
	void __cdecl When_cmdHelloClick();
	void __cdecl When_cmdCloseClick();
	void __cdecl When_txtNameGotFocus();
	void __cdecl When_txtNameLostFocus();
	void __cdecl When_txtNameMouseOut();
	void __cdecl When_EditorDirty();
	// The arguments are pointers, so a write through one reaches the caller's variable.
	void __cdecl When_TreeMouseDown(short* Button, short* Shift, float* x, float* y);
	void __cdecl When_mnuHelloClick();
	void __cdecl When_mnuNewWindowClick();
	void __cdecl When_mnuMDIWindowClick();
	void __cdecl When_mnuExitClick();

private:
	void ShowStatus(const char* pszText, int nValue);
	int m_nClicks;
	int m_nHellos;
	int m_nUnhandled;
};

#endif
