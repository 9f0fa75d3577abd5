// The build preparation of the GNU and MinGW back-ends: make's recipes need
// TABs, and gcc reads its folders from the environment.
#pragma once

#include <string>

namespace cbuilder {

struct LibraryState;

// Loads the makefile of the project folder into the shared file object
// (throws when it cannot), turns every four blanks into a TAB, saves it back,
// and sets MAKE_MODE, the include paths, LIBRARY_PATH and Path from the
// builder options. Failures after the load are ignored.
void PrepareGnuBuild(LibraryState& library, const std::string& makefileName);

} // namespace cbuilder
