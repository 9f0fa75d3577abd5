// The files of a project of one kind, in the project's order.
#pragma once

#include "ProjectModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cbuilder {

std::vector<std::shared_ptr<ProjectFile>> FilesOfType(ProjectFiles& files, std::int16_t fileType);

} // namespace cbuilder
