// The file-open dialog of the builder's dialogs.
#include "OpenFileDialog.h"

#include <commdlg.h>

#include <algorithm>

namespace cbuilder::win {

std::wstring OpenDialog(const velkast::forms::Form& owner, const std::wstring& filter, const std::wstring& title,
                        const std::wstring& initDir)
{
    // The dialog's filter is a list of NUL-terminated texts ending with an
    // empty one.
    std::wstring filterList = filter + L'|';
    std::replace(filterList.begin(), filterList.end(), L'|', L'\0');
    filterList += L'\0';
    wchar_t file[MAX_PATH] = {};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner.hWnd();
    dialog.lpstrFilter = filterList.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrInitialDir = initDir.empty() ? nullptr : initDir.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return GetOpenFileNameW(&dialog) ? std::wstring(file) : std::wstring();
}

} // namespace cbuilder::win
