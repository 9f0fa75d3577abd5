// The about dialog: its modal run over the owner and its procedure.
#include "AboutDialog.h"

#include "DesignPadResources.h"

namespace designpad::win {

namespace {

INT_PTR CALLBACK AboutProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

} // namespace

void ShowAboutDialog(HINSTANCE library, HWND owner)
{
    DialogBoxParamW(library, MAKEINTRESOURCEW(IDD_ABOUTBOX), owner, AboutProcedure, 0);
}

} // namespace designpad::win
