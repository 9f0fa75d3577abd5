// The installed controls: class entries under HKEY_CLASSES_ROOT\CLSID that
// carry a "Control" key.
#include "clsEnumActiveX.h"

#include <windows.h>

namespace velkast::shell {

namespace {

// Walks the subkeys of CLSID, opens each one and records those with a "Control" subkey together
// with their default value. The result lives in a single static catalogue, which is empty until
// EnumerateActiveX fills it; readers get a const reference to the same object.
clsEnumActiveX& Catalogue()
{
    static clsEnumActiveX catalogue;
    return catalogue;
}

std::wstring DefaultValue(HKEY key)
{
    wchar_t text[256] = {};
    // Holds back one character of the zeroed buffer, so the text ends in a null even if the stored
    // value has none. A value too long for the rest makes the query fail and gives an empty name.
    DWORD size = sizeof(text) - sizeof(wchar_t);
    if (RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS)
        return {};
    return text;
}

bool HasSubKey(HKEY key, const wchar_t* name)
{
    HKEY sub = nullptr;
    if (RegOpenKeyExW(key, name, 0, KEY_READ, &sub) != ERROR_SUCCESS)
        return false;
    RegCloseKey(sub);
    return true;
}

}

void clsEnumActiveX::BuildControlList()
{
    // A second build replaces the list instead of adding to it, and a failed open leaves it empty.
    controls_.clear();
    HKEY classes = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &classes) != ERROR_SUCCESS)
        return;
    wchar_t clsid[64];
    for (DWORD index = 0;; ++index) {
        // RegEnumKeyExW overwrites length with the length of the name it returns, so the full
        // buffer size must be set again on each pass.
        DWORD length = 64;
        const LONG status = RegEnumKeyExW(classes, index, clsid, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS)
            continue;
        HKEY entry = nullptr;
        if (RegOpenKeyExW(classes, clsid, 0, KEY_READ, &entry) != ERROR_SUCCESS)
            continue;
        if (HasSubKey(entry, L"Control"))
            controls_.push_back({clsid, DefaultValue(entry)});
        RegCloseKey(entry);
    }
    RegCloseKey(classes);
}

void EnumerateActiveX()
{
    Catalogue().BuildControlList();
}

const clsEnumActiveX& ActiveXCatalogue()
{
    return Catalogue();
}

}
