// The fixture projects of the COM export's tests are described by a text
// file beside their sources, project.txt, one entry a line:
//   file <kind> <name>       a project file (1 implementation, 2 header,
//                            4 other), in the project's order
//   tag <class> <user data>  the class's user data (its COM export tag)
//   id <class> <name> <id>   the user id of every member function of that
//                            name in the class's header (-1: the build
//                            chooses)
// Lines starting with "#" are comments. The tests under Wine (with the
// CodeScan control) and the native ones make their project from it alike.
#pragma once

#include <string>

namespace cbuilder {
class ProjectTree;
}

namespace cbuilder::comexport::testing {

// Adds the files (folder ends in "\") and sets the user data and ids; throws
// std::runtime_error naming an entry the project does not take.
void ApplyProjectManifest(ProjectTree& project, const std::string& folder, const std::string& manifest);

} // namespace cbuilder::comexport::testing
