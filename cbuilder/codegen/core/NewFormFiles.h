// The files of a new form from a gallery template: the form file with its
// empty side file, the implementation and the definition, added to the open
// project, which then gets its precompiled header, resource script and
// makefile regenerated.
#pragma once

#include "NewFormNames.h"

#include <functional>
#include <string>

namespace cbuilder {
class OperatingSystem;
struct LibraryState;
}

namespace cbuilder::codegen {

// The template's three source files (full paths) and the new names.
struct NewFormChoice {
    std::string srcForm;
    std::string srcImplementation;
    std::string srcDefinition;
    NewFormNames names;
};

enum class NewFormOutcome {
    written,
    templateMissing,  // a template file is missing or empty: nothing was written
    declined,         // the user kept an existing file: nothing was written
};

// Asks the user a yes/no question; true for Yes.
using YesNoQuestion = std::function<bool(const std::string& question)>;

// Writes one new file: the template's whole text with the placeholders
// replaced, replacing any file of that name; false when it cannot be written.
bool GenerateOneFile(OperatingSystem& os, const std::string& templatePath, const std::string& destinationPath,
                     const NewFormNames& names);

// Writes the new form into the open project's folder. A missing template is
// reported ("File ... is missing; operation will abort"); a destination that
// exists is replaced only after Yes to askReplace.
NewFormOutcome WriteNewForm(LibraryState& library, const NewFormChoice& choice, const YesNoQuestion& askReplace);

} // namespace cbuilder::codegen
