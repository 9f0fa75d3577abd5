// CFindFiles: lists the sub-folders of a folder.
#include "CFindFiles.h"

#include "OperatingSystem.h"

namespace cbuilder {

// Completes the folder with a backslash, lists it through the operating system object and keeps
// only folder names, behind an empty element 0.
std::vector<std::string> CFindFiles::FindDir(std::string parentPath)
{
    if (parentPath.empty() || parentPath.back() != '\\')
        parentPath += '\\';
    std::vector<std::string> names(1);
    for (const OperatingSystem::FolderEntry& entry : os_.ListFolder(parentPath))
        if (entry.isFolder)
            names.push_back(entry.name);
    return names;
}

} // namespace cbuilder
