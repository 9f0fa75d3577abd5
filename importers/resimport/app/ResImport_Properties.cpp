/*
 * Binds a set of controls to one design element of the import document. SetNode fills the controls
 * from the element's children; change and focus events lead to When_cmdUpdateClick, which writes
 * the values back. m_bUpdating separates the two directions: while it is set, events write
 * nothing. LoadWindow sets it and SetNode clears it, so nothing is written before the first call
 * of SetNode.
 */
#include "ResImport_Properties.h"

#include <commdlg.h>

namespace {

// Upper limit for the width of the edit area; a wider pane stretches only the caption beyond it.
const int MaxEditWidth = 400;

int WidthOf(VelkBaseCtrl& control)
{
    return control.GetRect().right - control.GetRect().left;
}

int HeightOf(VelkBaseCtrl& control)
{
    return control.GetRect().bottom - control.GetRect().top;
}

} // namespace

BOOL ResImport_Properties::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
    // WS_POPUP and WS_CHILD exclude each other, so the first has to go before the pane can be a
    // child window.
    lpStruct->style &= ~(WS_POPUP | 0x00CB0000);
    lpStruct->style |= WS_CHILD;
    AddControl(lbl1, "Label", "lbl1");
    AddControl(txtClass, "TextBox", "txtClass");
    AddControl(lbl2, "Label", "lbl2");
    AddControl(txtImpl, "TextBox", "txtImpl");
    AddControl(lbl3, "Label", "lbl3");
    AddControl(txtDef, "TextBox", "txtDef");
    AddControl(cbImport, "CheckBox", "cbImport");
    AddControl(lblCaption, "Label", "lblCaption");
    AddControl(cmdUpdate, "Button", "cmdUpdate");
    AddControl(cmdSelImpl, "Button", "cmdSelImpl");
    AddControl(cmdSelDef, "Button", "cmdSelDef");
    AddControl(lblExpl, "Label", "lblExpl");
    AddControl(cmbBaseClass, "ComboBox", "cmbBaseClass");
    AddControl(lblBaseClass, "Label", "lblBaseClass");
    // Changes go through When_txtChange and loss of focus goes straight to When_cmdUpdateClick, so
    // the element follows the controls without a press of the button.
    BEGIN_AX_EVENTS(ResImport_Properties)
    BEGIN_CONTROL_EVENTS("txtClass")
        ON_AX_EVENT(ResImport_Properties, When_txtChange, -700 /*Change*/, 0)
        ON_AX_EVENT(ResImport_Properties, When_txtGotFocus, -1 /*GotFocus*/, 0)
        ON_AX_EVENT(ResImport_Properties, When_cmdUpdateClick, -2 /*LostFocus*/, 0)
    BEGIN_CONTROL_EVENTS("cmbBaseClass")
        ON_AX_EVENT(ResImport_Properties, When_txtChange, -600 /*Click*/, 0)
        ON_AX_EVENT(ResImport_Properties, When_cmdUpdateClick, -2 /*LostFocus*/, 0)
    BEGIN_CONTROL_EVENTS("txtImpl")
        ON_AX_EVENT(ResImport_Properties, When_txtChange, -700 /*Change*/, 0)
        ON_AX_EVENT(ResImport_Properties, When_txtGotFocus, -1 /*GotFocus*/, 0)
        ON_AX_EVENT(ResImport_Properties, When_cmdUpdateClick, -2 /*LostFocus*/, 0)
    BEGIN_CONTROL_EVENTS("cmdSelImpl")
        ON_AX_EVENT(ResImport_Properties, When_cmdSelImplClick, -600 /*Click*/, 0)
    BEGIN_CONTROL_EVENTS("txtDef")
        ON_AX_EVENT(ResImport_Properties, When_txtChange, -700 /*Change*/, 0)
        ON_AX_EVENT(ResImport_Properties, When_txtGotFocus, -1 /*GotFocus*/, 0)
        ON_AX_EVENT(ResImport_Properties, When_cmdUpdateClick, -2 /*LostFocus*/, 0)
    BEGIN_CONTROL_EVENTS("cmdSelDef")
        ON_AX_EVENT(ResImport_Properties, When_cmdSelDefClick, -600 /*Click*/, 0)
    BEGIN_CONTROL_EVENTS("cbImport")
        ON_AX_EVENT(ResImport_Properties, When_txtChange, -600 /*Click*/, 0)
        ON_AX_EVENT(ResImport_Properties, When_cmdUpdateClick, -2 /*LostFocus*/, 0)
    BEGIN_CONTROL_EVENTS("cmdUpdate")
        ON_AX_EVENT(ResImport_Properties, When_cmdUpdateClick, -600 /*Click*/, 0)
    END_AX_EVENTS(ResImport_Properties)
    return VelkWindow::PreCreateWindow(lpStruct);
}

void ResImport_Properties::LoadWindow()
{
    // Stays set after this method, which keeps events from the filling of the list from writing;
    // SetNode clears it.
    m_bUpdating = TRUE;
    cmbBaseClass.AddItem("VelkWindow");
    cmbBaseClass.AddItem("VelkDialog");
    cmbBaseClass.AddItem("VelkMDIWindow");
    ShowControls(FALSE);
    VelkWindow::LoadWindow();
}

void ResImport_Properties::OnPaint(HDC hDC, RECT rctPaint, BOOL fErase)
{
    PrepareDC(hDC, &rctPaint);
    VelkWindow::OnPaint(hDC, rctPaint, fErase);
}

// Switches between the editing view and the "No selection" view. lblCaption and lblExpl are left
// out of the list because they stay visible in both and only change their text.
void ResImport_Properties::ShowControls(BOOL bShow)
{
    VelkBaseCtrl* const edits[] = {&lbl1, &lbl2, &lbl3, &txtClass, &txtImpl, &txtDef, &cbImport, &cmdSelImpl,
                                   &cmdSelDef, &lblBaseClass, &cmbBaseClass};
    for (VelkBaseCtrl* pControl : edits)
        pControl->SetVisible(bShow);
    // Hidden in both views, since the events already write the changes.
    cmdUpdate.SetVisible(FALSE);
    if (bShow) {
        lblExpl.SetCaption("These properties will be used when exporting the resource into VELKAST format");
        return;
    }
    lblCaption.SetCaption("No selection");
    InvalidateRect(m_hWnd, 0, TRUE);
    lblExpl.SetCaption("On the left side select resource that you want to import!");
}

VelkString ResImport_Properties::ChildText(const char* pszChild)
{
    DomNode child = m_design.SelectSingleNode(pszChild);
    // A missing child reads as an empty string, so GetText is not called on an empty node.
    return child.IsEmpty() ? VelkString("") : child.GetText();
}

void ResImport_Properties::SetNode(const DomNode& design)
{
    // Must be set before the first control is filled. Otherwise a change event from txtClass could
    // write the previous design's file names, still standing in the other boxes, into the new
    // element.
    m_bUpdating = TRUE;
    m_design = design;
    if (m_design.IsEmpty()) {
        ShowControls(FALSE);
        // This early return has to clear the flag too; from here the empty m_design is what stops
        // writes.
        m_bUpdating = FALSE;
        return;
    }
    try {
        lblCaption.SetCaption(VelkString("Properties of ", m_design.GetNodeName()));
        txtClass.SetText(ChildText("C_NAME"));
        txtImpl.SetText(ChildText("IMPLEMENTATION"));
        txtDef.SetText(ChildText("DEFINITION"));
        cmbBaseClass.SetText(ChildText("BASE"));
        // Only "0" clears the box, so a missing or empty IMPORT counts as chosen.
        cbImport.SetCheck(lstrcmpiA(ChildText("IMPORT"), "0") != 0);
    } catch (VelkCOMException* pError) {
        delete pError;
    }
    EnableWindow(cmdUpdate.m_hWnd, FALSE);
    ShowControls(TRUE);
    m_bUpdating = FALSE;
}

// The update disables the button again after writing. While SetNode fills the controls the update
// returns at once, and SetNode disables the button itself.
void __cdecl ResImport_Properties::When_txtChange()
{
    EnableWindow(cmdUpdate.m_hWnd, TRUE);
    When_cmdUpdateClick();
}

// Only existing children are changed; a missing one is not created.
void ResImport_Properties::WriteChild(const char* pszChild, const char* pszText)
{
    DomNode child = m_design.SelectSingleNode(pszChild);
    if (!child.IsEmpty())
        child.SetText(pszText);
}

// Writes all five values whichever control raised the event, so a repeated call just stores the
// same values again.
void __cdecl ResImport_Properties::When_cmdUpdateClick()
{
    if (m_bUpdating || m_design.IsEmpty())
        return;
    VelkString strText;
    try {
        txtClass.GetText(strText);
        WriteChild("C_NAME", strText);
        txtImpl.GetText(strText);
        WriteChild("IMPLEMENTATION", strText);
        txtDef.GetText(strText);
        WriteChild("DEFINITION", strText);
        cmbBaseClass.GetText(strText);
        WriteChild("BASE", strText);
        WriteChild("IMPORT", cbImport.GetCheck() ? "1" : "0");
    } catch (VelkCOMException* pError) {
        delete pError;
    }
    EnableWindow(cmdUpdate.m_hWnd, FALSE);
}

// One handler serves the three text boxes and finds the one concerned through m_pHotControl. The
// cast pointer is compared with their addresses before it is used, so null or another control ends
// the call.
void __cdecl ResImport_Properties::When_txtGotFocus()
{
    VelkTextBox* pBox = static_cast<VelkTextBox*>(m_pHotControl);
    if (pBox != &txtClass && pBox != &txtImpl && pBox != &txtDef)
        return;
    pBox->SetSelStart(0);
    // A length of 0x4000 (16384) from position 0 selects the whole text up to that size, so typing
    // replaces it.
    pBox->SetSelLength(0x4000);
}

// Uses the save dialog, because the file may not exist yet. The box's text is the suggestion, cut
// to 1023 characters by lstrcpynA; cancelling leaves the box and the element unchanged.
void ResImport_Properties::ChooseFile(VelkTextBox& box, const char* pszFilter)
{
    char szFile[1024] = "";
    VelkString strCurrent;
    box.GetText(strCurrent);
    lstrcpynA(szFile, strCurrent, sizeof(szFile));
    OPENFILENAMEA save;
    ZeroMemory(&save, sizeof(save));
    save.lStructSize = sizeof(save);
    save.hwndOwner = m_hWnd;
    save.lpstrFilter = pszFilter;
    save.lpstrFile = szFile;
    save.nMaxFile = sizeof(szFile);
    save.lpstrTitle = "Select file...";
    save.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_CREATEPROMPT;
    if (!GetSaveFileNameA(&save))
        return;
    box.SetText(szFile);
    // Writes the chosen path to the element at once, without relying on SetText to raise a change
    // event.
    When_cmdUpdateClick();
}

void __cdecl ResImport_Properties::When_cmdSelImplClick()
{
    ChooseFile(txtImpl, "CPP files (*.cpp)\0*.cpp\0");
}

void __cdecl ResImport_Properties::When_cmdSelDefClick()
{
    ChooseFile(txtDef, "H files (*.h)\0*.h\0");
}

// With cx = 600, w is 400 and both file buttons end at 390. If a button is 20 wide and its box
// starts at 80, the button moves to 370 and the box becomes 370 - 80 - 2 = 288 wide. The buttons
// must move first, because the boxes are measured from their new left edges.
void ResImport_Properties::OnSize(int, SIZE size)
{
    const int cx = size.cx;
    if (cx < txtClass.GetRect().left)
        return;
    lblCaption.SetSize(cx - 2 * lblCaption.GetRect().left, HeightOf(lblCaption));
    const int w = cx < MaxEditWidth ? cx : MaxEditWidth;
    txtClass.SetSize(w - 10 - txtClass.GetRect().left, HeightOf(txtClass));
    cmbBaseClass.SetSize(w - 10 - cmbBaseClass.GetRect().left, 8 * HeightOf(cmbBaseClass));
    cmdSelImpl.Move(w - 10 - WidthOf(cmdSelImpl), cmdSelImpl.GetRect().top);
    cmdSelDef.Move(w - 10 - WidthOf(cmdSelDef), cmdSelDef.GetRect().top);
    txtImpl.SetSize(cmdSelImpl.GetRect().left - txtImpl.GetRect().left - 2, HeightOf(txtImpl));
    txtDef.SetSize(cmdSelDef.GetRect().left - txtDef.GetRect().left - 2, HeightOf(txtDef));
    cmdUpdate.Move((w - WidthOf(cmdUpdate)) / 2, cmdUpdate.GetRect().top);
    lblExpl.SetSize(w, HeightOf(lblExpl));
    InvalidateRect(m_hWnd, 0, TRUE);
}
