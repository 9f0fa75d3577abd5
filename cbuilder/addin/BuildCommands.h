// The build commands as the builder's menu items and toolbar buttons start
// them, and whether one is running.
#pragma once

namespace cbuilder::addin {

enum class BuildCommand {
    build,             // BuildProject (false, false)
    buildFromToolbar,  // no pending program start, then BuildProject (false, false)
    rebuildAll,        // TouchAllFiles, then BuildProject (false, false)
    batchBuild,
    run,               // BuildProject (true, false)
    debug,             // BuildProject (true, true)
    clean,
    stop,
    compileFile,
};

void RunBuildCommand(BuildCommand command);
// True while the build console runs a command.
bool BuildRunning();

} // namespace cbuilder::addin
