/*
 * Shows a failed program's output in a modal dialog. The controls and the click event are bound
 * before the window exists, ShowCompileResult then fills in the text, and the click sets the
 * result and ends the modal loop.
 */
#include "CompileResult.h"

#include "CompileOutput.h"

BOOL CompileResult::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
    lpStruct->style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    lpStruct->style |= WS_DLGFRAME;
    AddControl(cmdOK, "Button", "cmdOK");
    AddControl(Label, "Label", "Label");
    AddControl(txtOutput, "TextBox", "txtOutput");
    BEGIN_AX_EVENTS(CompileResult)
    BEGIN_CONTROL_EVENTS("cmdOK")
        ON_AX_EVENT(CompileResult, When_cmdOKClick, -600 /*Click*/, 0)
    END_AX_EVENTS(CompileResult)
    return VelkDialog::PreCreateStruct(lpStruct);
}

void CompileResult::LoadWindow()
{
    CenterWindow(0);
    VelkDialog::LoadWindow();
}

void CompileResult::OnPaint(HDC hDC, RECT rctPaint, BOOL fErase)
{
    PrepareDC(hDC, &rctPaint);
    VelkDialog::OnPaint(hDC, rctPaint, fErase);
}

void CompileResult::SetOutput(const char* pszText)
{
    txtOutput.SetText(pszText);
}

void __cdecl CompileResult::When_cmdOKClick()
{
    m_nResult = 1;
    EndModal();
}

void ShowCompileResult(const char* pszOutput)
{
    CompileResult result;
    // Without its form the dialog cannot be built, and the output is then not shown.
    if (!result.CreateFromForm(0, "CompileResult"))
        return;
    // A null output is shown as an empty text.
    result.SetOutput(velkast::resimport::OutputForDisplay(pszOutput ? pszOutput : "").c_str());
    result.DoModal();
}
