/*
 * Describes a class's registry entries as data, then writes or removes them under
 * HKEY_CLASSES_ROOT. The common class keys are built first, and the in-process variant adds its
 * server key to them. Writing goes through the values, while removal looks only at the list of
 * keys to delete.
 */
#include "Registration.h"

#include <windows.h>
#include <ole2.h>

namespace velkast::com {

void RegistryScript::Append(const RegistryScript& other)
{
    values.insert(values.end(), other.values.begin(), other.values.end());
    keysToRemove.insert(keysToRemove.end(), other.keysToRemove.begin(), other.keysToRemove.end());
}

std::wstring GuidText(REFGUID guid)
{
    // The braced text takes 38 characters and a terminator, so 40 is enough.
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

RegistryScript ClassKeysScript(const ClassRegistration& registration)
{
    const std::wstring clsid = GuidText(*registration.clsid);
    const std::wstring& stem = registration.progIdStem;
    // A stem of "Sample.Item" with version 2 gives "Sample.Item.2", which CurVer below names as
    // the current version.
    const std::wstring versioned = stem + L"." + std::to_wstring(registration.version);
    const std::wstring& description = registration.description;
    const std::wstring classKey = L"CLSID\\" + clsid;

    RegistryScript script;
    auto& values = script.values;
    values.push_back({versioned, L"", description});
    values.push_back({versioned + L"\\CLSID", L"", clsid});
    values.push_back({stem, L"", description});
    if (registration.clsidUnderVersionIndependentProgId)
        values.push_back({stem + L"\\CLSID", L"", clsid});
    values.push_back({stem + L"\\CurVer", L"", versioned});
    values.push_back({classKey, L"", description});
    values.push_back({classKey + L"\\ProgID", L"", versioned});
    values.push_back({classKey + L"\\VersionIndependentProgID", L"", stem});
    values.push_back({classKey + L"\\Programmable", L"", L"", true});
    if (registration.typeLib)
        values.push_back({classKey + L"\\TypeLib", L"", GuidText(*registration.typeLib)});

    // Each key goes with its whole subtree, so server keys added later below the CLSID key need no
    // entry here.
    script.keysToRemove = {versioned, stem, classKey};
    return script;
}

RegistryScript InprocClassScript(const ClassRegistration& registration, const std::wstring& serverPath)
{
    const std::wstring serverKey = L"CLSID\\" + GuidText(*registration.clsid) + L"\\InprocServer32";
    RegistryScript script = ClassKeysScript(registration);
    script.values.push_back({serverKey, L"", serverPath});
    script.values.push_back({serverKey, L"ThreadingModel", registration.threadingModel});
    return script;
}

HRESULT WriteRegistryScript(const RegistryScript& script)
{
    for (const RegistryValue& entry : script.values) {
        HKEY key = nullptr;
        // Opens the key if it exists and creates missing parents, so registering again overwrites
        // the values.
        LONG status = RegCreateKeyExW(HKEY_CLASSES_ROOT, entry.key.c_str(), 0, nullptr, 0,
                                      KEY_SET_VALUE, nullptr, &key, nullptr);
        if (status == ERROR_SUCCESS && !entry.makeKeyOnly) {
            // The size is in bytes and counts the terminator: "Abc" takes 4 * 2 = 8.
            const auto bytes = static_cast<DWORD>((entry.value.size() + 1) * sizeof(wchar_t));
            status = RegSetValueExW(key, entry.name.empty() ? nullptr : entry.name.c_str(), 0,
                                    REG_SZ, reinterpret_cast<const BYTE*>(entry.value.c_str()), bytes);
        }
        if (key)
            RegCloseKey(key);
        // The first failure stops the run; entries already written stay in place.
        if (status != ERROR_SUCCESS)
            return HRESULT_FROM_WIN32(status);
    }
    return S_OK;
}

HRESULT RemoveRegistryScript(const RegistryScript& script)
{
    for (const std::wstring& key : script.keysToRemove) {
        const LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
        // A key that is already gone counts as removed, so unregistering twice succeeds.
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
            return HRESULT_FROM_WIN32(status);
    }
    return S_OK;
}

} // namespace velkast::com
