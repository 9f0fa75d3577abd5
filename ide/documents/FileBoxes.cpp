// The message boxes of files that cannot be saved.
#include "FileBoxes.h"

#include "Application.h"

namespace velkast::documents {

// Words two message boxes around a file name, each caption led by the application's title: a
// read-only file is reported as information, a failed save as critical.
void ShowReadOnlyBox(const std::wstring& file)
{
    forms::MsgBox(L"File '" + file + L"' is marked as read only. You can not save changes to this file",
                  forms::vbInformation, forms::App().Title + L" - Read Only File");
}

void ShowSaveFailedBox(const std::wstring& file)
{
    forms::MsgBox(L"Unable to save '" + file + L"' file.", forms::vbCritical,
                  forms::App().Title + L" - Unable To Save File");
}

}
