// The demo's MDI frame and its child, designed as the form kinds MDIFrame
// and MDIWindow.
#ifndef DEMOMDI_H
#define DEMOMDI_H

class CDemoFrame : public VelkMDIFrame
{
protected:
	virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
	virtual BOOL  OnCreate(LPCREATESTRUCT lpStruct);
};

class CDemoChild : public VelkMDIWindow
{
protected:
	virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
	virtual void OnSize(int nFlags, SIZE size);
};

#endif
