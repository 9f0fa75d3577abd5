// What the COM export needs beyond the builder library's state: new type
// library writers (one per library written, and one to compare GUIDs with),
// the reader of the library an earlier build left, and the build's touch of
// the resource script.
#pragma once

#include "TypeLibReader.h"
#include "TypeLibWriter.h"

#include <functional>
#include <memory>

namespace cbuilder::comexport {

struct ComExportServices {
    std::function<std::unique_ptr<TypeLibWriter>()> NewTypeLib;
    TypeLibReader* BrowseHelper = nullptr;
    // Creates the project's "resource.rc" when there is none, else makes it
    // newer, so that the resource compiler takes in the new type library.
    std::function<void()> TouchResourceFile;
};

} // namespace cbuilder::comexport
