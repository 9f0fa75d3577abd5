// The build commands of the menu items and toolbar buttons.
#include "BuildCommands.h"

namespace cbuilder::addin {

void RunBuildCommand(BuildCommand)
{
}

bool BuildRunning()
{
    return false;
}

} // namespace cbuilder::addin
