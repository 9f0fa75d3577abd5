// What the file name dialog's "..." offers in the save-file dialog: a filter
// for the extension of the name in the field ahead of "All files", and that
// extension (or the whole name) as the initial file name.
#pragma once

#include <string>
#include <string_view>

namespace cbuilder::codegen {

struct SaveDialogStart {
    std::string filter;       // pairs of description and pattern, joined by "|"
    std::string initialName;  // the file box's text
};

// For "C:\work\form1.cpp": "cpp files (*.cpp)|*.cpp|All files (*.*)|*.*"
// and "cpp". The extension is all after the first "." of the file part.
SaveDialogStart SaveDialogStartFor(std::string_view fieldText);

} // namespace cbuilder::codegen
