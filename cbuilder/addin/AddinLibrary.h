// The builder library's state from connect (event 250) to disconnect (251):
// the state every procedure of the builder reads, the IDE's objects as they
// were handed over (the document manager, the project tree, the main
// window), the console window with the build commands, the help-file list
// and the project's resource model. One for the loaded library.
#pragma once

#include "LibraryState.h"
#include "clsHelpFiles.h"
#include "clsProjectResource.h"
#include "frmConsole.h"
#include "frmResourceEditor.h"
#include "mdlBuildCommands.h"

#include "LateBound.h"

#include <memory>

namespace cbuilder::addin {

struct AddinLibrary {
    AddinLibrary();
    AddinLibrary(const AddinLibrary&) = delete;
    AddinLibrary& operator=(const AddinLibrary&) = delete;

    LibraryState state;
    win::DispatchDriver documents;
    win::DispatchDriver projectTree;
    win::DispatchDriver mainWindow;
    std::unique_ptr<clsHelpFiles> helpFiles;
    std::unique_ptr<resources::clsProjectResource> projectResource;
    // The hidden console window with its two runners, and the build
    // commands that start make through it.
    std::unique_ptr<win::frmConsole> console;
    std::unique_ptr<win::mdlBuild> build;
    // The resource editor that opens the project's scripts (event 134),
    // kept from its first use to disconnect.
    std::unique_ptr<resources::frmResourceEditor> resourceEditor;

    resources::frmResourceEditor& ResourceEditor();
    bool Connected() const { return documents.Object() != nullptr; }
};

// The library's state; its folder and message boxes are set from the start.
AddinLibrary& Library();

// The folder that holds the builder library, without a final backslash.
std::string BuilderFolder();

} // namespace cbuilder::addin
