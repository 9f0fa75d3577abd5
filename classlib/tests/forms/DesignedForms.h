// The forms the class library's tests and demo load from their resources,
// as the designer's own reader and writer (designpad/core) save them: each
// is read from a designer-made text with its blobs and written back.
#pragma once

#include "Bytes.h"

#include <string>
#include <vector>

namespace classlib_forms {

struct SavedForm {
    std::string fileName; // without extension; the text is <name>.form, the blobs <name>.dtx
    std::string text;
    designpad::Bytes sideFile;
};

// Every form, saved.
std::vector<SavedForm> SaveDesignedForms();

} // namespace classlib_forms
