// The hidden type library of a control server (resource TYPELIB 2): the dual
// twins of its dispinterfaces, never registered, read only to dispatch calls.
#pragma once

#include <windows.h>
#include <ole2.h>

namespace velkast::activex {

// The vtable description of a dual interface of the hidden type library.
HRESULT GetDualVtableTypeInfo(REFIID dualId, ITypeInfo** typeInfo);

} // namespace velkast::activex
