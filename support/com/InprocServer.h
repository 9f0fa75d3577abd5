// InprocServer: the four entry points of an in-process COM server, answered
// from the server's table of classes. A server's own DllGetClassObject,
// DllCanUnloadNow, DllRegisterServer and DllUnregisterServer call these.
#pragma once

#include "ServerRegistration.h"

#include <span>

namespace velkast::com {

HRESULT ServerGetClassObject(std::span<const ServerClass> classes, REFCLSID clsid, REFIID riid,
                             void** object);
HRESULT ServerCanUnloadNow();
// Registers the type library embedded in the server, then every class.
HRESULT ServerRegister(std::span<const ServerClass> classes);
// Removes the classes' entries; the type library's registration stays.
HRESULT ServerUnregister(std::span<const ServerClass> classes);

} // namespace velkast::com
