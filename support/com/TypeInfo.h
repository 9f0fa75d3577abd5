// Type information of the interfaces that a server declares in its own type
// library, embedded in the server's file as resource TYPELIB 1.
#pragma once

#include <windows.h>
#include <ole2.h>

namespace velkast::com {

// The server's own type library, loaded from its file without registering it
// on the first call and shared by every later one.
HRESULT LoadModuleTypeLib(ITypeLib** typeLib);

// The type information that IDispatch::GetTypeInfo hands to clients: for a
// dual interface, its dispatch half.
HRESULT GetDispatchTypeInfo(REFIID interfaceId, ITypeInfo** typeInfo);

// The type information that describes the interface's vtable, which
// DispInvoke needs to call the C++ method: for a dual interface, its
// interface half.
HRESULT GetVtableTypeInfo(REFIID interfaceId, ITypeInfo** typeInfo);

// The same for a dual interface of the server's private type library,
// resource TYPELIB 2: never registered, it holds the dual twins through which
// the server implements the pure dispinterfaces of its public library.
HRESULT GetPrivateVtableTypeInfo(REFIID dualId, ITypeInfo** typeInfo);

} // namespace velkast::com
