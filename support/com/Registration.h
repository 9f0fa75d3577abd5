// Registration: the registry entries a COM server declares, written by
// DllRegisterServer and removed, exactly, by DllUnregisterServer.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace velkast::com {

// One string value under HKEY_CLASSES_ROOT; an empty name is the key's
// default value, and an entry with no name and no value only makes the key.
struct RegistryValue {
    std::wstring key;
    std::wstring name;
    std::wstring value;
    bool makeKeyOnly = false;
};

struct RegistryScript {
    std::vector<RegistryValue> values;
    // Keys deleted with everything below them on unregistration.
    std::vector<std::wstring> keysToRemove;

    void Append(const RegistryScript& other);
};

// The entries of one creatable class of a server.
struct ClassRegistration {
    const CLSID* clsid = nullptr;
    std::wstring progIdStem;      // the version-independent ProgID
    std::wstring description;
    std::wstring threadingModel = L"Apartment";  // of an in-process server
    int version = 1;              // the versioned ProgID is stem + "." + version
    // Some classes also name their CLSID under the version-independent ProgID.
    bool clsidUnderVersionIndependentProgId = false;
    // When set, the class's CLSID key names the type library that describes it.
    const GUID* typeLib = nullptr;
};

std::wstring GuidText(REFGUID guid);

// The keys every creatable class has, wherever it is served: ProgID keys,
// CLSID key with ProgID, VersionIndependentProgID, Programmable and TypeLib.
RegistryScript ClassKeysScript(const ClassRegistration& registration);

// The class keys and InprocServer32 (the server's path and threading model).
RegistryScript InprocClassScript(const ClassRegistration& registration, const std::wstring& serverPath);

HRESULT WriteRegistryScript(const RegistryScript& script);
HRESULT RemoveRegistryScript(const RegistryScript& script);

} // namespace velkast::com
