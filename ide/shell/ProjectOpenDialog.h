// The project open dialog: Scanrep's open-file dialog with recent files,
// which keeps the projects chosen or opened under the section
// "ProjectFiles" of "recent_files.ini" in the program folder. Other files
// are chosen with the same dialog under sections of their own.
#pragma once

#include "ComPtr.h"

#include <windows.h>

#include <string>

struct ICDlg;

namespace velkast::shell {

class ProjectOpenDialog {
public:
    // Creates the dialog object and sets its section, filter, title and
    // file; without Scanrep the object stays empty.
    ProjectOpenDialog();
    // The dialog for other files, kept under their own section.
    ProjectOpenDialog(const std::wstring& section, const std::wstring& filter, const std::wstring& title);
    ~ProjectOpenDialog();
    ProjectOpenDialog(const ProjectOpenDialog&) = delete;
    ProjectOpenDialog& operator=(const ProjectOpenDialog&) = delete;

    // The chosen project, "" on cancel. Raises error 429 when the dialog
    // object could not be created.
    std::wstring GetOpenFile(HWND owner);
    // Records a project opened by other means at the top of the recent files.
    void SetLastFile(const std::wstring& FileName);
    // Drops a project that could not be opened from the recent files.
    void RemoveFromMRU(const std::wstring& FileName);

private:
    com::ComPtr<ICDlg> dialog_;
};

}
