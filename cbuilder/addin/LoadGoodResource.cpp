// Making sure the form designer sees the project's resources.
#include "LoadGoodResource.h"

#include "AddinLibrary.h"
#include "DialogHandler.h"

#include "Application.h"

namespace cbuilder::addin {

// Loads the project's resource model and, when that fails, tells two cases apart. If the project
// does not list resource.rc, the user is only told so; if it is listed but did not load, the user
// may open it for editing. The load is not tried again here, so a correction counts only from a
// later load.
void LoadGoodResource()
{
    AddinLibrary& library = Library();
    if (library.projectResource->LoadProjectResource())
        return;
    // The folder is joined without a separator, so ProjectFolder must end in one.
    const std::string resourceFile = library.state.ProjectFolder() + "resource.rc";
    if (!library.state.projectTree->files().FindFile(resourceFile)) {
        library.state.ShowMessage(
            "Can not get RESOURCE.RC file from the project - some properties of the form might be incorrect!");
        return;
    }
    const std::string question = "Can not load project resource file (RESOURCE.RC) - some properties of the form "
                                 "might be incorrect!\r\nDo you want to edit resource file?";
    if (velkast::forms::MsgBox(win::Wide(question), velkast::forms::vbCritical | velkast::forms::vbYesNo,
                               win::Wide(LibraryState::Title)) == velkast::forms::vbYes)
        win::CallMember(library.documents, L"PresentToUser", {win::AnsiArgument(resourceFile), win::Variant(1L)});
}

} // namespace cbuilder::addin
