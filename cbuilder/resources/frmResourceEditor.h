// frmResourceEditor, the resource script editor's window. Until the editor is
// here it only takes the script it is given and shows nothing.
#pragma once

#include <string>

namespace cbuilder::resources {

class frmResourceEditor {
public:
    // Takes a resource script; an empty name would ask the user for one.
    void OpenResourceFile(const std::string& szFileName) { fileName_ = szFileName; }
    // Shows the window modally.
    void ShowWindow() {}
    void Unload() {}

private:
    std::string fileName_;
};

} // namespace cbuilder::resources
