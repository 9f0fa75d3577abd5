// The control class that an imported dialog's progress bar names as its
// "(ControlClass)": a window of the common control's class, as a programmer
// writes one for a window class of the system's.
#ifndef IMPORTEDCONTROLS_H
#define IMPORTEDCONTROLS_H

class MSCTLS_PROGRESS32 : public VelkBaseCtrl
{
public:
	virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
	{
		LoadCommonProps(pLoader);
		return VelkBaseCtrl::Create(dwStyle, dwExStyle, PROGRESS_CLASSA, "", pLoader);
	}
};

#endif
