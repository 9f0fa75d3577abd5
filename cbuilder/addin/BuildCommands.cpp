// The build commands of the menu items and toolbar buttons.
#include "BuildCommands.h"

#include "AddinLibrary.h"

namespace cbuilder::addin {

// Turns a command value into calls on the build object that the library state holds. Menu clicks
// and toolbar clicks both end here, and the menu's enabling asks the console whether a command is
// running. Both functions tolerate a library that is not connected.
void RunBuildCommand(BuildCommand command)
{
    AddinLibrary& library = Library();
    // Connect makes the console before the build object and Disconnect drops them in reverse, so a
    // build object here also means that library.console can be dereferenced below.
    if (!library.build)
        return;
    win::mdlBuild& build = *library.build;
    switch (command) {
    case BuildCommand::build:
        build.BuildProject(false, false);
        return;
    case BuildCommand::buildFromToolbar:
        library.console->m_runAfter.clear();
        build.BuildProject(false, false);
        return;
    case BuildCommand::rebuildAll:
        // Touching has to come first, because the ordinary build that follows works on what it
        // finds.
        build.TouchAllFiles();
        build.BuildProject(false, false);
        return;
    case BuildCommand::batchBuild:
        build.BatchBuild();
        return;
    case BuildCommand::run:
        build.BuildProject(true, false);
        return;
    case BuildCommand::debug:
        build.BuildProject(true, true);
        return;
    case BuildCommand::clean:
        build.CleanProject();
        return;
    case BuildCommand::stop:
        build.StopCompilation();
        return;
    case BuildCommand::compileFile:
        build.CompileFile();
        return;
    }
}

bool BuildRunning()
{
    const AddinLibrary& library = Library();
    return library.console && library.console->console.IsRunning();
}

} // namespace cbuilder::addin
