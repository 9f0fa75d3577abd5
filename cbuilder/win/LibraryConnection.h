// Filling the builder library's state from what the IDE hands over at
// connect: its document manager and the project's class-tree control.
#pragma once

#include "LibraryState.h"

#include <windows.h>
#include <oaidl.h>

namespace cbuilder::win {

// The builder's folder, the Windows operating system (unless the library
// has one), the message boxes,
// the IDE's objects and a new shared Scanrep File (the Scanrep server must
// be registered).
void ConnectLibraryState(LibraryState& library, const std::string& builderFolder, IDispatch* documents,
                         IDispatch* projectTree);

} // namespace cbuilder::win
