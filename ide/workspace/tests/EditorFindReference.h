// Find in files done the editor's way, as the reference that the dialog's
// rows are compared with: the same folder walk, every file loaded into a real
// code editor control and searched with its Find from the top, again from
// the start of the line after each match, one row per line with a match.
#pragma once

#include "HostedControl.h"

#include <windows.h>

#include <string>
#include <vector>

namespace velkast::workspace::testing {

struct ReferenceSearch {
    std::wstring where;
    std::wstring patterns;  // as typed in "Files with extension:"
    std::wstring text;
    bool subdirs = true;
    bool wholeWord = false;
    bool matchCase = false;
};

class EditorFindReference {
public:
    // Creates a hidden editor control; the control must be registered.
    EditorFindReference();
    ~EditorFindReference();
    EditorFindReference(const EditorFindReference&) = delete;
    EditorFindReference& operator=(const EditorFindReference&) = delete;

    // The rows of the find pane, the first and the last included. A file
    // the editor cannot load gives no row.
    std::vector<std::wstring> Rows(const ReferenceSearch& search);

private:
    void SearchFile(const std::wstring& file, const ReferenceSearch& search, std::vector<std::wstring>& rows,
                    long& hits);

    HWND host_ = nullptr;
    shell::HostedControl editor_;
};

}
