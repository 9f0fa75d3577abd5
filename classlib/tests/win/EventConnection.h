// The connection point through which an object fires the events of an
// interface, found through its container as a client finds it.
#pragma once

#include "ComPtr.h"

#include <windows.h>
#include <ocidl.h>

namespace classlib_test {

// Null when the object has no container or no such connection point.
velkast::com::ComPtr<IConnectionPoint> EventConnectionPoint(IUnknown* object, REFIID events);

} // namespace classlib_test
