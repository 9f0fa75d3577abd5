// A new project of the builder (event 1): the project wizard makes it in the
// project tree, and the project's folder becomes the current folder.
#pragma once

#include <string>

namespace cbuilder::addin {

// The new project file's full name, LocationDir + ProjectName + ".vkp"; ""
// when the user cancelled the wizard.
std::string CreateNewProject(const std::string& LocationDir, const std::string& ProjectName);

} // namespace cbuilder::addin
