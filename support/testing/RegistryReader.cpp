/*
 * Looks up registered classes and file associations, turning each failed lookup into a plain value
 * that a test can compare.
 */
#include "RegistryReader.h"

#include <windows.h>
#include <shlwapi.h>

namespace velkast::testing {

std::wstring ReadClassesRootValue(const std::wstring& key, const wchar_t* valueName)
{
    wchar_t buffer[1024] = {};
    DWORD size = sizeof(buffer);
    // The size is in bytes here. A number or binary value, or text too long for the buffer, also
    // reads as missing.
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), valueName, RRF_RT_REG_SZ, nullptr, buffer,
                     &size) != ERROR_SUCCESS)
        return L"<missing>";
    return buffer;
}

bool ClassesRootKeyExists(const std::wstring& key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

std::wstring AssociatedCommand(const std::wstring& extension)
{
    wchar_t command[1024] = {};
    // Counted in characters, unlike the registry call's size above.
    DWORD size = 1024;
    if (FAILED(AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_COMMAND, extension.c_str(), L"open", command, &size)))
        return {};
    return command;
}

} // namespace velkast::testing
