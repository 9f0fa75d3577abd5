// Registering the project-file type.
#include "CreateAssociation.h"

#include "Application.h"

#include <windows.h>

namespace velkast::shell {

namespace {

void WriteDefault(const std::wstring& key, const std::wstring& value)
{
    HKEY handle = nullptr;
    const std::wstring path = L"Software\\Classes\\" + key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return;
    RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
}

}

// The program path is quoted so that a blank in the program folder cannot
// start another program; the file name stays unquoted, and the command line
// joins a name that blanks cut into several arguments.
std::wstring AssociationOpenCommand(const std::wstring& programPath)
{
    return L"\"" + programPath + L"\" %1";
}

void CreateAssociation()
{
    const std::wstring program = forms::App().Path + L"\\Velkast.exe";
    WriteDefault(L".vkp", L"Velkast");
    WriteDefault(L"Velkast", L"Velkast project");
    WriteDefault(L"Velkast\\shell\\open\\command", AssociationOpenCommand(program));
    WriteDefault(L"Velkast\\DefaultIcon", program + L",0");
}

}
