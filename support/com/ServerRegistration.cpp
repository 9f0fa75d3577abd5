/*
 * Joins the entries of all classes into one script for the server's own path, and registers type
 * library and script together.
 */
#include "ServerRegistration.h"

#include "ComPtr.h"
#include "Module.h"

namespace velkast::com {

RegistryScript ServerClassesScript(std::span<const ServerClass> classes, ClassScript classScript)
{
    const std::wstring path = ModulePath();
    RegistryScript script;
    for (const ServerClass& serverClass : classes)
        script.Append(classScript(serverClass.registration, path));
    return script;
}

HRESULT RegisterServerScript(const RegistryScript& script)
{
    ComPtr<ITypeLib> typeLib;
    // REGKIND_REGISTER registers the library while loading it; a failure returns before any class
    // entry is written.
    const HRESULT hr = LoadTypeLibEx(ModulePath().c_str(), REGKIND_REGISTER, typeLib.Receive());
    if (FAILED(hr))
        return hr;
    return WriteRegistryScript(script);
}

} // namespace velkast::com
