// The two folder pickers.
#include "BrowseFolder.h"

#include "frmBrowseForFolder.h"

#include <shlobj.h>

namespace velkast::shell {

// The dialog is shown modally, and its result is copied before Unload() so that nothing is read
// from an unloaded form.
std::wstring BrowseFolder::GetFolder(const std::wstring& szCaption, const std::wstring& szInitFolder)
{
    frmBrowseForFolder dialog;
    dialog.InitDialog(szCaption, szInitFolder);
    dialog.Show(true);
    const std::wstring folder = dialog.result ? dialog.Folder : std::wstring{};
    dialog.Unload();
    return folder;
}

std::wstring BrowseFolder::GetFolder32(HWND hWndOwner, const std::wstring& szTitle)
{
    // The shell writes the display name here and expects room for MAX_PATH characters, though only
    // the path is used.
    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.hwndOwner = hWndOwner;
    info.pszDisplayName = displayName;
    info.lpszTitle = szTitle.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN;
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    if (!item)
        return {};
    // Starts out empty, so an item without a file system path gives "".
    wchar_t path[MAX_PATH] = {};
    SHGetPathFromIDListW(item, path);
    // The caller owns the item list that the shell returns, also when the conversion failed.
    CoTaskMemFree(item);
    return path;
}

}
