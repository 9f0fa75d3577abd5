/*
 * Builds one list of registry entries for a server's classes and uses that same list both to
 * register and to unregister them. ControlClassScript extends a class's in-process entries with
 * the keys of a control, and ServerScript joins the results for controls and plain classes.
 * Registration handles the type library before it writes the list. Requests for class objects take
 * a separate path, which flattens both kinds of class into one array for the shared lookup.
 */
#include "ControlRegistration.h"

#include "ComPtr.h"
#include "Module.h"

#include <vector>

namespace velkast::activex {

namespace {

com::RegistryScript ServerScript(std::span<const ControlServerClass> controls,
                                 std::span<const com::ServerClass> others)
{
    // Every entry gets the same module path, so the classes all point at the binary that holds
    // this code.
    const std::wstring path = com::ModulePath();
    com::RegistryScript script;
    for (const ControlServerClass& control : controls)
        script.Append(ControlClassScript(control, path));
    for (const com::ServerClass& other : others)
        script.Append(com::InprocClassScript(other.registration, path));
    return script;
}

} // namespace

// The registration's clsid pointer is dereferenced without a test, so it must be set.
com::RegistryScript ControlClassScript(const ControlServerClass& control, const std::wstring& serverPath)
{
    const com::ClassRegistration& registration = control.server.registration;
    com::RegistryScript script = com::InprocClassScript(registration, serverPath);
    const std::wstring classKey = L"CLSID\\" + com::GuidText(*registration.clsid);
    const std::wstring miscStatus = std::to_wstring(control.control.miscStatus);
    auto& values = script.values;
    // A marker key: its presence tells a catalogue that the class is a control, so it has no value
    // text.
    values.push_back({classKey + L"\\Control", L"", L"", true});
    // The value is the module path, a comma and the resource number, so the default id 1 gives
    // "<path>, 1".
    values.push_back({classKey + L"\\ToolboxBitmap32", L"",
                      serverPath + L", " + std::to_wstring(control.control.toolboxBitmapId)});
    // The plain key holds 0 as the answer for aspects without a subkey; the bits for the content
    // aspect go below it in decimal, so 0x20000 is written as "131072".
    values.push_back({classKey + L"\\MiscStatus", L"", L"0"});
    values.push_back({classKey + L"\\MiscStatus\\1", L"", miscStatus});
    values.push_back({classKey + L"\\Version", L"", control.control.version});
    return script;
}

HRESULT ControlServerGetClassObject(std::span<const ControlServerClass> controls,
                                    std::span<const com::ServerClass> others, REFCLSID clsid,
                                    REFIID riid, void** object)
{
    // The key data of a control plays no part in making objects, so only its server half is
    // copied. The array lives just for this call.
    std::vector<com::ServerClass> classes(others.begin(), others.end());
    for (const ControlServerClass& control : controls)
        classes.push_back(control.server);
    return com::ServerGetClassObject(classes, clsid, riid, object);
}

HRESULT ControlServerRegister(std::span<const ControlServerClass> controls,
                              std::span<const com::ServerClass> others)
{
    com::ComPtr<ITypeLib> typeLib;
    // REGKIND_REGISTER makes loading the module's type library register it too. A failure here
    // returns before any class entry is written.
    const HRESULT hr = LoadTypeLibEx(com::ModulePath().c_str(), REGKIND_REGISTER, typeLib.Receive());
    if (FAILED(hr))
        return hr;
    return com::WriteRegistryScript(ServerScript(controls, others));
}

HRESULT ControlServerUnregister(std::span<const ControlServerClass> controls,
                                std::span<const com::ServerClass> others)
{
    return com::RemoveRegistryScript(ServerScript(controls, others));
}

} // namespace velkast::activex
