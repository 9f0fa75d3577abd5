// CompileResult: the dialog "Can not compile RC file" that shows what an
// outside program printed when it failed, the resource compiler's errors
// or Formport's (its texts speak of an RC file; they stand for forms too).
// Built from the form resource "CompileResult".
#ifndef COMPILERESULT_H
#define COMPILERESULT_H

#include <velkast.h>

class CompileResult : public VelkDialog
{
public:
    VelkButton cmdOK;
    VelkLabel Label;
    VelkTextBox txtOutput;

    void SetOutput(const char* pszText);
    void __cdecl When_cmdOKClick();

protected:
    virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
    virtual void LoadWindow();
    virtual void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase);
};

// Shows the output of a program that failed in a CompileResult window of
// its own, without owner, until the user closes it; the output loses the
// control characters and blanks it begins with.
void ShowCompileResult(const char* pszOutput);

#endif
