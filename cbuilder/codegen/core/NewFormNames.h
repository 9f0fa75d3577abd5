// The names of a new form: its class and its three files, the placeholders
// of the gallery's templates that take them, and the checks a typed or
// chosen name passes before it reaches the project.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cbuilder::codegen {

struct NewFormNames {
    std::string formClass;           // the class name, also the application name
    std::string formImplementation;  // e.g. frmHello.cpp
    std::string formDefinition;      // e.g. frmHello.h
    std::string formFile;            // e.g. frmHello.form
};

// The files proposed for a class name N: N.cpp, N.h and N.form.
NewFormNames ProposedNewFormNames(const std::string& formClass);

// Replaces every "%frmName%", "%frmHFile%", "%frmCPPFile%", "%frmFORMFile%"
// and "%appName%", in that order.
std::string ReplaceFormPlaceholders(std::string text, const NewFormNames& names);

// The side file of a form file: project folder + its name without extension + ".dtx".
std::string SideFileOfForm(const std::string& projectFolder, const std::string& formFile);

// A file name for the project folder (complete, ending in "\"): a path into
// that folder is reduced to its name; nothing for a path into any other
// folder and for a name of other characters than letters, digits, "_", "-"
// and "." (or of full stops only).
std::optional<std::string> NewFormFileName(std::string_view text, std::string_view projectFolder);

} // namespace cbuilder::codegen
