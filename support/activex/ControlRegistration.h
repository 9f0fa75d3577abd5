// ControlRegistration: the registry entries of an ActiveX control class (the
// standard class keys plus those by which a catalogue of installed controls
// finds it), and the entry points of a server that holds controls.
#pragma once

#include "InprocServer.h"
#include "Registration.h"

#include <span>
#include <string>

namespace velkast::activex {

struct ControlKeys {
    DWORD miscStatus = 0;          // written under MiscStatus\1 (content aspect)
    int toolboxBitmapId = 1;       // bitmap resource shown in a control palette
    std::wstring version = L"1.0"; // the type library version, also under Version
};

struct ControlServerClass {
    com::ServerClass server;       // its registration must name the type library
    ControlKeys control;
};

// The class's standard entries and "Control", "ToolboxBitmap32",
// "MiscStatus", "Version" and "TypeLib" under its CLSID key.
com::RegistryScript ControlClassScript(const ControlServerClass& control, const std::wstring& serverPath);

// Entry points of a server whose classes are controls and, optionally,
// other plain classes (such as property pages).
HRESULT ControlServerGetClassObject(std::span<const ControlServerClass> controls,
                                    std::span<const com::ServerClass> others, REFCLSID clsid,
                                    REFIID riid, void** object);
HRESULT ControlServerRegister(std::span<const ControlServerClass> controls,
                              std::span<const com::ServerClass> others = {});
HRESULT ControlServerUnregister(std::span<const ControlServerClass> controls,
                                std::span<const com::ServerClass> others = {});

} // namespace velkast::activex
