/*
 * Finds a class in the server's table to make its factory, answers unload requests from the module
 * lock count, and turns the same table into registry entries to write or remove.
 */
#include "InprocServer.h"

#include "ComPtr.h"
#include "Module.h"

#include <new>

namespace velkast::com {

HRESULT ServerGetClassObject(std::span<const ServerClass> classes, REFCLSID clsid, REFIID riid,
                             void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    for (const ServerClass& serverClass : classes) {
        if (*serverClass.registration.clsid != clsid)
            continue;
        ComPtr<ClassFactory> factory(new (std::nothrow) ClassFactory(serverClass.create));
        if (!factory)
            return E_OUTOFMEMORY;
        // The local reference goes on return, so the client's reference from QueryInterface is
        // what keeps the factory alive.
        return factory->QueryInterface(riid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT ServerCanUnloadNow()
{
    return ModuleIsLocked() ? S_FALSE : S_OK;
}

HRESULT ServerRegister(std::span<const ServerClass> classes)
{
    return RegisterServerScript(ServerClassesScript(classes, InprocClassScript));
}

HRESULT ServerUnregister(std::span<const ServerClass> classes)
{
    return RemoveRegistryScript(ServerClassesScript(classes, InprocClassScript));
}

} // namespace velkast::com
