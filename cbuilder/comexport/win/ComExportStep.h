// The COM export of the Windows build: the builder's one type table, loaded
// from the library's string resources on first use, and the build step run
// with Scanrep's TypeLib as the writer and the system's loader as the reader
// of the library an earlier build left.
#pragma once

#include <functional>

namespace cbuilder {
class OperatingSystem;
struct LibraryState;
}

namespace cbuilder::comexport {
class clsOLEParams;
}

namespace cbuilder::comexport::win {

const clsOLEParams& SharedOLEParams(OperatingSystem& os);

// The build's "Creating OLE types..." step: clsOLEClasses.Run on the
// library's state; touchResourceFile is the build's own.
void CreateOLETypes(LibraryState& library, const std::function<void()>& touchResourceFile);

} // namespace cbuilder::comexport::win
