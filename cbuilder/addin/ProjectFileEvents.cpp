// Regenerating the project's files when its file list changes.
#include "ProjectFileEvents.h"

#include "AddinLibrary.h"

#include "UtilsProjectFiles.h"
#include "mdlBuild.h"

namespace cbuilder::addin {

void FileAdded(const std::string&, short kind)
{
    LibraryState& library = Library().state;
    if (kind == FILETYPE_DEFINITION)
        CreateSTDAFXFile(library, *library.projectTree);
    else if (kind == FILETYPE_FORM)
        CreateRESOURCEFile(library);
    // The makefile lists every file, so it follows any change; a failure to
    // write it was reported by MakeMakefile itself.
    MakeMakefile(library);
}

void FileRemoved(const std::string&)
{
    LibraryState& library = Library().state;
    CreateSTDAFXFile(library, *library.projectTree);
    CreateRESOURCEFile(library);
    MakeMakefile(library);
}

} // namespace cbuilder::addin
