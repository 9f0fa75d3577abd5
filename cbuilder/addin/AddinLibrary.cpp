// The builder library's state.
#include "AddinLibrary.h"

#include "MessageBoxes.h"
#include "UtilsPaths.h"
#include "WindowsSystem.h"

#include "Bstr.h"
#include "Module.h"

namespace cbuilder::addin {

// Creates and hands out the single state object that the add-in's parts share. The first call of
// Library() runs the constructor, which sets the folder before anything that reads it; the console
// and the IDE's objects stay empty until connect. The resource editor waits for its first request.
std::string BuilderFolder()
{
    std::string folder = ExtractPath(velkast::com::AnsiFromWide(velkast::com::ModulePath()));
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    return folder;
}

AddinLibrary::AddinLibrary()
{
    state.builderFolder = BuilderFolder();
    state.os = std::make_unique<win::WindowsSystem>();
    state.messages = std::make_unique<win::MessageBoxes>();
    // The console is still empty here; a unique_ptr passed like this can only bind by reference,
    // so the console made at connect is the one seen later.
    projectResource = std::make_unique<resources::clsProjectResource>(state, console, documents);
}

resources::frmResourceEditor& AddinLibrary::ResourceEditor()
{
    if (!resourceEditor)
        resourceEditor = std::make_unique<resources::frmResourceEditor>(state, *projectResource);
    return *resourceEditor;
}

AddinLibrary& Library()
{
    static AddinLibrary library;
    return library;
}

} // namespace cbuilder::addin
