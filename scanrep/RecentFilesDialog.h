// RecentFilesDialog: the system's open-file dialog with a child template that
// adds the tabs "Existing" (the ordinary dialog) and "Recent" (a list of the
// recently opened files).
#pragma once

#include "scanrep/core/RecentList.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace scanrep {

// Ids of the child template's controls.
inline constexpr int recentDialogTemplate = 129;
inline constexpr int recentListId = 1003;
inline constexpr int pageTabsId = 1001;

class RecentFilesDialog {
public:
    RecentFilesDialog(const RecentList& recent, std::string filterList, std::string title);
    RecentFilesDialog(const RecentFilesDialog&) = delete;
    RecentFilesDialog& operator=(const RecentFilesDialog&) = delete;
    ~RecentFilesDialog();

    // Runs the dialog modally; answers the chosen path, or empty when cancelled.
    std::string Run(HWND owner);

private:
    enum class Page { existing = 0, recent = 1 };

    static UINT_PTR CALLBACK Hook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
    void Initialize(HWND child);
    void FillList(HWND list);
    void PlaceListAndCentre(HWND child);
    bool Notify(HWND child, const NMHDR& header);
    void ShowPage(HWND child, Page page);

    const RecentList& recent_;
    std::string filterList_;
    std::string title_;
    // Owned here until the list view takes it over.
    HIMAGELIST images_ = nullptr;
    // The file-name box's text while "Recent" is shown.
    std::string savedName_;
};

// "a|*.a|b|*.b" as the dialog wants it: each "|" a zero byte, two zeros after.
std::string FilterList(const std::string& filter);

} // namespace scanrep
