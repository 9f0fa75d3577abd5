// Class strings read as CLSIDs or ProgIDs, and the registry's word on
// whether a class is a control.
#include "ControlClass.h"

#include "Bstr.h"
#include "DispatchDriver.h"

#include <string>

namespace designpad::win {

HRESULT ClsidOfClassString(std::string_view classString, CLSID& clsid)
{
    const std::wstring wide = velkast::com::WideFromAnsi(classString);
    if (wide.starts_with(L'{'))
        return CLSIDFromString(wide.c_str(), &clsid);
    return velkast::com::ClassIdFromProgId(wide.c_str(), clsid);
}

bool IsRegisteredControl(const CLSID& clsid)
{
    wchar_t text[40] = {};
    if (StringFromGUID2(clsid, text, 40) == 0)
        return false;
    const std::wstring key = std::wstring(L"CLSID\\") + text + L"\\Control";
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

} // namespace designpad::win
