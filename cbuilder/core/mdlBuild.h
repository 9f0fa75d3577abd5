// mdlBuild: the helpers of the build commands that other procedures call:
// choosing the compiler back-end, the project type of the configurations
// and regenerating the makefile.
#pragma once

#include <memory>
#include <string>

namespace cbuilder {

class CCompiler;
struct LibraryState;

// A new back-end of the kind the builder option Compiler names ("CL",
// "GNU", "MINGW", "BORLAND"); the Microsoft back-end, after a message, for
// any other value.
std::unique_ptr<CCompiler> GetActiveCompiler(LibraryState& library);
// Gives every configuration of the open project the project type ("EXE",
// "DLL", "CON" or "LIB") and the active back-end's switches for it, as the
// project properties dialog changes one; a project without configurations
// gets the back-end's default ones first. The makefile is not regenerated.
void SetProjectType(LibraryState& library, const std::string& projectType);
// Writes the makefile with the active back-end and lists it in the project;
// the project name followed by ".mak", or "" when no makefile was written.
std::string MakeMakefile(LibraryState& library);

} // namespace cbuilder
