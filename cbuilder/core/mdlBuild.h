// mdlBuild: the helpers of the build commands that other procedures call:
// choosing the compiler back-end and regenerating the makefile.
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
// Writes the makefile with the active back-end and lists it in the project;
// the project name followed by ".mak", or "" when no makefile was written.
std::string MakeMakefile(LibraryState& library);

} // namespace cbuilder
