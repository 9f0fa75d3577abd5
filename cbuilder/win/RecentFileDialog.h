// Scanrep's open-file dialog with its tab of recent files (CDlg), as the
// builder asks for a file with it: created by its ProgID and driven by name.
// Each kind of file keeps its own recent list, a section of an INI file.
#pragma once

#include <cstdint>
#include <string>

namespace cbuilder::win {

struct RecentFileQuestion {
    std::string filter;       // pairs of description and pattern, "|" between
    std::string iniFileName;  // the INI file of the recent lists
    std::string section;      // this kind's list
    std::string title;
};

// Shows the dialog owned by the window and answers the chosen path, "" when
// the user cancelled; the path joins the top of the recent list. A dialog
// that cannot be created or shown is a run-time error.
std::string AskForRecentFile(const RecentFileQuestion& question, std::int64_t owner);

} // namespace cbuilder::win
