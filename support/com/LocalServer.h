// LocalServer: the side of the COM layer that serves classes from a program
// of its own (a local server): its registration with the start switches, its
// class objects registered with COM while it runs, and how long it runs.
//
//     const StartMode mode = StartModeOf(commandLine);
//     if (const std::optional<int> code = RunRegistrationSwitch(mode, Classes()))
//         return *code;
//     LocalClassObjects classObjects;
//     classObjects.Register(Classes());
//     LocalServerLifetime lifetime(mode);
//     while (lifetime.KeepsRunning(windowsLoaded) && GetMessageW(&msg, nullptr, 0, 0) > 0) ...
#pragma once

#include "ServerRegistration.h"
#include "StartSwitches.h"

#include <optional>
#include <span>
#include <vector>

namespace velkast::com {

// The class keys and LocalServer32: the program's path in double quotes, so
// that a blank in it cannot make the system start another program.
RegistryScript LocalClassScript(const ClassRegistration& registration, const std::wstring& programPath);

// Registers the type library embedded in the program, then every class.
HRESULT RegisterLocalServer(std::span<const ServerClass> classes);
// Removes the classes' entries; the type library's registration stays.
HRESULT UnregisterLocalServer(std::span<const ServerClass> classes);

// A register or unregister start does its work and answers the program's
// exit code: 0, or 1 when the registration failed (an unregistration is not
// checked). Any other start answers nothing and the program goes on.
std::optional<int> RunRegistrationSwitch(StartMode mode, std::span<const ServerClass> classes);

// The class objects of a running local server, registered multi-use (one
// process serves every client) and revoked when this goes.
class LocalClassObjects {
public:
    LocalClassObjects() = default;
    ~LocalClassObjects();
    LocalClassObjects(const LocalClassObjects&) = delete;
    LocalClassObjects& operator=(const LocalClassObjects&) = delete;

    // Every class or none: a class COM refuses revokes those registered before it.
    HRESULT Register(std::span<const ServerClass> classes);
    void Revoke();

private:
    std::vector<DWORD> cookies_;
};

// Whether a local server must go on serving: while a client holds one of its
// objects or a lock on it (the module lock), or while it has a window loaded.
// Started by COM, it also waits for its first client.
class LocalServerLifetime {
public:
    explicit LocalServerLifetime(StartMode mode) : waitsForClient_(mode == StartMode::Automation) {}

    bool KeepsRunning(bool windowsLoaded);

private:
    bool waitsForClient_;
};

} // namespace velkast::com
