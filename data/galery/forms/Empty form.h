// %frmName%: the class of the form in %frmFORMFile%, implemented in %frmCPPFile%.
// The block between "//[[" and "//]]" is written again whenever the form is
// saved in the designer; the rest is yours.
#ifndef %frmName%_H
#define %frmName%_H

class %frmName% : public VelkWindow
{
public:
//[[ Controls
//]]

protected:
	virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
};

#endif
