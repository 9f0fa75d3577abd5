// Registering the project-file type with the shell: ".vkp" files open in
// this program.
#include "clsEnumActiveX.h"

#include "Application.h"

#include <windows.h>

namespace velkast::documents {

namespace {

// Writes the key's unnamed value under HKEY_CLASSES_ROOT, where the shell
// looks for file types; Windows keeps a user's writes there in the user's own
// class store. False when the key cannot be created.
bool WriteDefault(const std::wstring& key, const std::wstring& value)
{
    constexpr REGSAM access =
        KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY | KEY_CREATE_LINK;
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS)
        return false;
    RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return true;
}

// The program path is quoted so that a blank in the program folder cannot
// start another program; the file name stays unquoted, and the command line
// joins a name that blanks cut into several arguments.
std::wstring OpenCommand(const std::wstring& programPath)
{
    return L"\"" + programPath + L"\" %1";
}

}

void clsEnumActiveX::CreateAssociation() const
{
    const std::wstring program = forms::App().Path + L"\\Velkast.exe";
    // A key that cannot be created ends the registration there.
    WriteDefault(L".vkp", L"Velkast") && WriteDefault(L"Velkast", L"Velkast project") &&
        WriteDefault(L"Velkast\\Shell\\Open\\Command", OpenCommand(program)) &&
        WriteDefault(L"Velkast\\DefaultIcon", program);
}

}
