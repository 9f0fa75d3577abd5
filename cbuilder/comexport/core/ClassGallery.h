// The class gallery of "Insert new class": one folder per class template
// under the builder's "galery\Class Wizards" folder, each holding
// "template.cpp", "template.h" and "description.txt". A new class is made
// from a template by replacing "<%class%>" and "<%def_file%>", written into
// the project and added to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cbuilder {
struct LibraryState;
}

namespace cbuilder::comexport {

// The gallery folder, complete ("...\galery\Class Wizards\").
std::string ClassGalleryFolder(const LibraryState& library);
// The names of the templates, in the order the system lists the folders.
std::vector<std::string> ClassGalleryTemplates(LibraryState& library);
// The template's description.txt, or "Explanation not available" when it
// is missing, empty or unreadable.
std::string ClassTemplateDescription(LibraryState& library, const std::string& templateName);

// What the programmer chose in the dialog: the template, the class name and
// the two file fields as shown.
struct GalleryClassChoice {
    std::string templateName;
    std::string className;
    std::string implementationFile;
    std::string definitionFile;
};

enum class GalleryInsertOutcome {
    inserted,
    noTemplate,   // no template chosen: said so, nothing written
    illegalName,  // the class name is no legal C++ name: said so, nothing written
    declined,     // the user kept an existing class or file: nothing written
};

// Asks the user a yes/no question; true for Yes.
using YesNoQuestion = std::function<bool(const std::string& question)>;

// The folder of the wrapper style sheets, complete ("...\galery\COM Styles\").
std::string ComStylesFolder(const LibraryState& library);

// Each of the files that exists (a relative name read against the project
// folder) is replaced only after Yes to the question; false at the first No.
bool MayReplaceFiles(LibraryState& library, const std::vector<std::string>& targets, const YesNoQuestion& ask);

// Whether the project holds a class of that name, in a definition file or
// else in an implementation file.
bool ClassExists(LibraryState& library, const std::string& className);

// Makes the class from the template: both files written (a template file
// that cannot be read is skipped) and added to the project, the project
// saved, stdafx.h and the makefile regenerated. An existing class is
// replaced only after Yes to the class question; a file that exists on disk
// without holding the class only after Yes to the file question; any No
// writes nothing.
GalleryInsertOutcome InsertVelkClass(LibraryState& library, const GalleryClassChoice& choice,
                                     const YesNoQuestion& ask);

} // namespace cbuilder::comexport
