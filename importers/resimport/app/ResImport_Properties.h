// ResImport_Properties: the pane that edits the export settings of the
// selected design (class name, files, base class, import flag) and writes
// every change straight back into its element of the import document.
#ifndef RESIMPORT_PROPERTIES_H
#define RESIMPORT_PROPERTIES_H

#include <velkast.h>

#include "DomDocument.h"

class ResImport_Properties : public VelkWindow
{
public:
    VelkLabel lbl1;
    VelkTextBox txtClass;
    VelkLabel lbl2;
    VelkTextBox txtImpl;
    VelkLabel lbl3;
    VelkTextBox txtDef;
    VelkCheckBox cbImport;
    VelkLabel lblCaption;
    VelkButton cmdUpdate;
    VelkButton cmdSelImpl;
    VelkButton cmdSelDef;
    VelkLabel lblExpl;
    VelkComboBox cmbBaseClass;
    VelkLabel lblBaseClass;

    ResImport_Properties() : m_bUpdating(FALSE) {}

    void ShowControls(BOOL bShow);
    // The design element to edit; an empty node hides the edit controls.
    void SetNode(const DomNode& design);

    void __cdecl When_txtChange();
    void __cdecl When_cmdUpdateClick();
    void __cdecl When_txtGotFocus();
    void __cdecl When_cmdSelImplClick();
    void __cdecl When_cmdSelDefClick();

protected:
    virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
    virtual void LoadWindow();
    virtual void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase);
    virtual void OnSize(int nFlags, SIZE size);

private:
    void WriteChild(const char* pszChild, const char* pszText);
    VelkString ChildText(const char* pszChild);
    // The save dialog of a C++ file into its text box.
    void ChooseFile(VelkTextBox& box, const char* pszFilter);

    DomNode m_design;
    BOOL m_bUpdating;
};

#endif
