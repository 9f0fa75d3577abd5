// The main window as add-ins receive it with event 250: a small automation
// object that answers the window's handle by the name hWnd, so that an
// add-in can own its modal windows by the main window.
#pragma once

#include "ComPtr.h"

#include <oaidl.h>

namespace velkast::shell {

com::ComPtr<IDispatch> MakeMainWindowObject();

}
