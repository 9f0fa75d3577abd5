// Connect (event 250) and disconnect (event 251) of the builder add-in: the
// library's state is filled from what the IDE hands over and emptied again.
#include "Builder.h"

#include "AddinLibrary.h"
#include "EventArguments.h"

#include "LibraryConnection.h"
#include "ComExportStep.h"

#include "Form.h"
#include "mdlCommonDialog.h"

namespace cbuilder::addin {

namespace {

// The shared state with the IDE's document manager and project tree; the
// Scanrep File object comes last and may be missing.
void FillLibraryState(AddinLibrary& library)
{
    try {
        win::ConnectLibraryState(library.state, library.state.builderFolder, library.documents.Object(),
                                 library.projectTree.Object());
    } catch (...) {
        library.state.ShowMessage("Can not create SCANREP component; application will not work correctly. "
                                  "COMPUTER MAY CRASH!");
    }
}

// Every window of the library that is loaded, unloaded.
void UnloadLibraryWindows()
{
    for (velkast::forms::Form* form : velkast::forms::Forms()) {
        try {
            form->Unload();
        } catch (...) {
        }
    }
}

} // namespace

void Builder::Connect(const EventArguments& arguments)
{
    AddinLibrary& library = Library();
    library.documents = win::DispatchDriver(arguments.Object(1));
    library.projectTree = win::DispatchDriver(arguments.Object(2));
    library.mainWindow = win::DispatchDriver(arguments.Object(3));

    GetEvents();
    FormService();
    ClassService();

    library.console = std::make_unique<win::frmConsole>(library.state);
    library.console->Load();
    library.console->m_docs = win::BuildDocuments(library.documents.Object());
    library.build = std::make_unique<win::mdlBuild>(library.state, *library.console, library.documents.Object(),
                                                    library.projectTree.Object());
    library.build->CreateOLETypes = [&library] {
        comexport::win::CreateOLETypes(library.state, [&library] { library.build->TouchResourceFile(); });
    };

    library.helpFiles = std::make_unique<clsHelpFiles>(library.state);
    library.helpFiles->LoadHelpFiles();
    FillLibraryState(library);
    codeBox_ = std::make_unique<codegen::clsCodeBox>(library.state, library.projectTree.Object(),
                                                     library.documents.Object());
    // The hidden console window owns the library's common dialogs, as the
    // IDE's hidden tip window owns its own.
    velkast::shell::SetTipForm(library.console.get());
}

void Builder::Disconnect()
{
    AddinLibrary& library = Library();
    // No dialog may be owned by the console once it is gone.
    velkast::shell::SetTipForm(nullptr);
    if (library.console && library.console->console.IsRunning())
        library.console->console.StopProgram();
    UnloadLibraryWindows();
    library.resourceEditor.reset();
    library.build.reset();
    library.console.reset();
    library.projectTree = {};
    library.documents = {};
    library.mainWindow = {};
    library.state.projectTree.reset();
    library.state.documents.reset();
    library.state.file.reset();
    codeBox_.reset();
}

} // namespace cbuilder::addin
