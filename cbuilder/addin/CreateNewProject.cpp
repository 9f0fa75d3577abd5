// Creating a new project through the project wizard.
#include "CreateNewProject.h"

#include "AddinLibrary.h"
#include "frmWizard.h"

#include "UtilsPaths.h"

#include <cctype>

namespace cbuilder::addin {

namespace {

// The project's folder becomes the current folder (and its drive the
// current drive); a folder that cannot be entered is left alone.
void EnterProjectFolder(LibraryState& library)
{
    try {
        const std::string folder = ExtractPath(library.projectTree->FileName());
        const bool hasDrive = folder.size() >= 2 && std::isalpha(static_cast<unsigned char>(folder[0])) &&
                              folder[1] == ':';
        if (hasDrive)
            library.os->SetCurrentFolder(folder.substr(0, 2));
        library.os->SetCurrentFolder(folder);
    } catch (...) {
    }
}

} // namespace

std::string CreateNewProject(const std::string& LocationDir, const std::string& ProjectName)
{
    std::string dir = LocationDir;
    if (dir.empty() || dir.back() != '\\')
        dir += '\\';
    AddinLibrary& library = Library();
    codegen::frmWizard wizard(library.state, library.projectTree.Object());
    wizard.InitDialog(ProjectName, dir);
    // InitDialog may already have ended the wizard as cancelled.
    if (wizard.result != 1)
        wizard.Show(true);
    const bool cancelled = wizard.result == 1;
    wizard.Unload();
    if (cancelled)
        return {};
    EnterProjectFolder(library.state);
    return dir + ProjectName + ".vkp";
}

} // namespace cbuilder::addin
