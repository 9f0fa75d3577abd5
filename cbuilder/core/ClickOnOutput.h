// The navigation from a double-clicked line of the Build pane to the source
// line the compiler message names.
#pragma once

#include <string>

namespace cbuilder {

struct LibraryState;

// Reads szLine as a message of the tool chain of the builder option Compiler
// and has the document manager present its file at its line; a line that is
// no such message presents nothing.
void ClickOnOutput(const LibraryState& library, const std::string& szLine);

} // namespace cbuilder
