// What the model's objects need of the control that owns them.
#include "ProjectContext.h"

#include "PathRules.h"

namespace codescan {

const std::string& ProjectContext::ProjectFolder()
{
    if (projectFolder_.empty())
        projectFolder_ = FolderPart(FileName);
    return projectFolder_;
}

void ProjectContext::RefreshProjectFolder()
{
    projectFolder_ = FolderPart(FileName);
}

std::string ProjectContext::MakeAbsolutePath(const std::string& storedName)
{
    return codescan::MakeAbsolutePath(storedName, ProjectFolder());
}

std::string ProjectContext::MakeRelativePath(const std::string& absoluteName)
{
    return codescan::MakeRelativePath(absoluteName, ProjectFolder());
}

} // namespace codescan
