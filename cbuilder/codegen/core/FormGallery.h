// The gallery of form templates: every "*.fdt" file of the gallery's forms
// folder describes one template, read with the profile functions.
#pragma once

#include <string>
#include <vector>

namespace cbuilder {
class OperatingSystem;
}

namespace cbuilder::codegen {

// One template; the file names are relative to the gallery folder.
struct FormTemplate {
    std::string Name;            // [General] Name: the text of the template list
    std::string Form;            // [Files] Form
    std::string Implementation;  // [Files] Implementation
    std::string Definition;      // [Files] Definition
    std::string Icon;            // [Files] Icon: the picture of the template list
    std::string Data;            // [Files] Data: read and kept
};

// The templates of galleryFolder (complete, ending in "\") in the order the
// file system lists the "*.fdt" files; empty for an empty or missing folder.
std::vector<FormTemplate> ReadFormGallery(OperatingSystem& os, const std::string& galleryFolder);

} // namespace cbuilder::codegen
