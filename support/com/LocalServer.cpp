/*
 * Registers a program's classes in the registry, offers them to COM while it runs, and decides
 * when it may stop. A start with a registration switch does its registry work and ends with an
 * exit code. Otherwise the class objects stay registered until revoked, and the lifetime check
 * weighs the module lock, loaded windows and the wait for a first client.
 */
#include "LocalServer.h"

#include "ComPtr.h"
#include "Module.h"

#include <new>

namespace velkast::com {

RegistryScript LocalClassScript(const ClassRegistration& registration, const std::wstring& programPath)
{
    RegistryScript script = ClassKeysScript(registration);
    script.values.push_back(
        {L"CLSID\\" + GuidText(*registration.clsid) + L"\\LocalServer32", L"", L"\"" + programPath + L"\""});
    return script;
}

HRESULT RegisterLocalServer(std::span<const ServerClass> classes)
{
    return RegisterServerScript(ServerClassesScript(classes, LocalClassScript));
}

HRESULT UnregisterLocalServer(std::span<const ServerClass> classes)
{
    return RemoveRegistryScript(ServerClassesScript(classes, LocalClassScript));
}

std::optional<int> RunRegistrationSwitch(StartMode mode, std::span<const ServerClass> classes)
{
    if (mode == StartMode::Register)
        return FAILED(RegisterLocalServer(classes)) ? 1 : 0;
    if (mode == StartMode::Unregister) {
        UnregisterLocalServer(classes);
        return 0;
    }
    return std::nullopt;
}

LocalClassObjects::~LocalClassObjects()
{
    Revoke();
}

HRESULT LocalClassObjects::Register(std::span<const ServerClass> classes)
{
    for (const ServerClass& serverClass : classes) {
        ComPtr<ClassFactory> factory(new (std::nothrow) ClassFactory(serverClass.create));
        if (!factory) {
            Revoke();
            return E_OUTOFMEMORY;
        }
        DWORD cookie = 0;
        const HRESULT hr = CoRegisterClassObject(*serverClass.registration.clsid, factory.Get(),
                                                 CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie);
        if (FAILED(hr)) {
            // The cookies held here belong to earlier classes: if the third is refused, the first
            // two are revoked.
            Revoke();
            return hr;
        }
        cookies_.push_back(cookie);
    }
    return S_OK;
}

void LocalClassObjects::Revoke()
{
    for (const DWORD cookie : cookies_)
        CoRevokeClassObject(cookie);
    // Emptying the list makes a second call, such as the destructor's, do nothing.
    cookies_.clear();
}

bool LocalServerLifetime::KeepsRunning(bool windowsLoaded)
{
    if (ModuleIsLocked()) {
        // The first lock seen ends the wait for good; afterwards an unlocked server runs on only
        // for a loaded window.
        waitsForClient_ = false;
        return true;
    }
    return windowsLoaded || waitsForClient_;
}

} // namespace velkast::com
