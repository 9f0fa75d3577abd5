// Utils: the builder's "Insert OLE Exported class": asks for a new class that
// COM clients can reach and writes its source and header from the library's
// templates into the project.
#pragma once

#include <string>

namespace cbuilder {

struct LibraryState;

// szName is proposed as the class name (with its two file names); answers the
// new class's name, or "" when the programmer cancelled or the class could
// not be created (after saying so).
std::string InsertOLEClass(LibraryState& library, const std::string& szName);

} // namespace cbuilder
