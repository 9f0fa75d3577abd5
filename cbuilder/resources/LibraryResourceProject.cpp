// The open project as the resource model touches it.
#include "LibraryResourceProject.h"

#include "UtilsProjectFiles.h"

namespace cbuilder::resources {

std::string LibraryResourceProject::ProjectFolder()
{
    return library_.ProjectFolder();
}

bool LibraryResourceProject::AddHeaderFile(const std::string& fullName)
{
    // False both when no project is open and when the tree returns no entry for the file.
    return library_.projectTree && library_.projectTree->files().Add(fullName, FILETYPE_DEFINITION) != nullptr;
}

void LibraryResourceProject::SaveProject()
{
    if (library_.projectTree)
        library_.projectTree->Save();
}

void LibraryResourceProject::CreateSTDAFXFile()
{
    // The qualified name reaches the free function; unqualified, the name would find this member,
    // which takes no arguments.
    if (library_.projectTree)
        cbuilder::CreateSTDAFXFile(library_, *library_.projectTree);
}

} // namespace cbuilder::resources
