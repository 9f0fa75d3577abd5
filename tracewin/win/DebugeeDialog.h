// The dialog that picks a program to debug: Scanrep's open-file dialog with
// the recent programs, kept in "recent_files.ini" in the console's folder
// under the section "Tracewin". SetLastFile takes an ANSI string, which
// automation cannot carry, so the dialog is called through its dual interface.
#pragma once

#include "ComPtr.h"

#include <windows.h>

#include <string>

struct ICDlg;

namespace tracewin {

class DebugeeDialog {
public:
    // Creates the dialog object and sets it up; without Scanrep it stays
    // empty and does nothing.
    DebugeeDialog();
    ~DebugeeDialog();
    DebugeeDialog(const DebugeeDialog&) = delete;
    DebugeeDialog& operator=(const DebugeeDialog&) = delete;

    // The chosen program, "" on cancel. The dialog puts it at the top of
    // the recent programs.
    std::wstring GetOpenFile(HWND owner);
    // Puts the program at the top of the recent programs.
    void SetLastFile(const std::wstring& program);

private:
    velkast::com::ComPtr<ICDlg> dialog_;
};

} // namespace tracewin
