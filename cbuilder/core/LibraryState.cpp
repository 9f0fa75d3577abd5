// The builder library's shared state.
#include "LibraryState.h"

#include "UtilsPaths.h"

namespace cbuilder {

// Derives the open project's names from the project tree anew on each call, so they follow the
// tree, and passes messages on.
std::string LibraryState::ProjectFileName() const
{
    return projectTree ? projectTree->FileName() : std::string();
}

std::string LibraryState::ProjectFolder() const
{
    return ExtractPath(ProjectFileName());
}

std::string LibraryState::ProjectName() const
{
    return ExtractFilename(ProjectFileName(), true);
}

std::string LibraryState::SettingsFileName() const
{
    // The extension stays: App.prj gives App.prj.ini.
    return ProjectFileName() + ".ini";
}

void LibraryState::ShowMessage(const std::string& text, MessageIcon icon) const
{
    // Without a messages object the text is dropped.
    if (messages)
        messages->Show(text, icon);
}

} // namespace cbuilder
