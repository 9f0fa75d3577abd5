// The running application as windows see it: its title, folder and instance,
// letting pending messages run, and message boxes titled with the title.
#pragma once

#include <windows.h>

#include <string>

namespace velkast::forms {

struct Application {
    std::wstring Title;    // message boxes and settings go under it
    std::wstring Path;     // the program folder, no trailing backslash
    std::wstring EXEName;  // the program's file name without extension
    HINSTANCE hInstance = nullptr;
};

// The application object; Title defaults to EXEName.
Application& App();

// Lets every pending window message run, then returns.
void DoEvents();

// Message box buttons and answers keep the values callers know.
enum MsgBoxStyle : UINT {
    vbOKOnly = MB_OK, vbOKCancel = MB_OKCANCEL, vbAbortRetryIgnore = MB_ABORTRETRYIGNORE,
    vbYesNoCancel = MB_YESNOCANCEL, vbYesNo = MB_YESNO, vbRetryCancel = MB_RETRYCANCEL,
    vbCritical = MB_ICONHAND, vbQuestion = MB_ICONQUESTION, vbExclamation = MB_ICONEXCLAMATION,
    vbInformation = MB_ICONASTERISK,
};
enum MsgBoxResult : int { vbOK = IDOK, vbCancel = IDCANCEL, vbAbort = IDABORT, vbRetry = IDRETRY,
                          vbIgnore = IDIGNORE, vbYes = IDYES, vbNo = IDNO };

// A message box owned by the active window, titled with App().Title unless a
// title is given.
int MsgBox(const std::wstring& prompt, UINT buttons = vbOKOnly, const std::wstring& title = {});

}
