// A fixture project made in a CodeScan control (the IDE's class tree) as its
// project.txt describes it, for the tests whose frame includes the IDE's
// headers (which have names the builder's have too).
#pragma once

#include <oaidl.h>

#include <string>

namespace cbuilder::comexport::testing {

// A new project file in the control with the files, tags and ids of the
// manifest (folder ends in "\"), saved.
void MakeManifestProject(IDispatch* treeView, const std::string& projectFile, const std::string& folder,
                         const std::string& manifest);

} // namespace cbuilder::comexport::testing
