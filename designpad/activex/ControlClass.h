// The class of an ActiveX control named by a class string, and whether the
// class is registered as a control (the "Control" key under its CLSID, as
// the catalogue of installed controls requires).
#pragma once

#include <windows.h>

#include <string_view>

namespace designpad::win {

// A string beginning "{" is read as a CLSID, any other as a ProgID.
HRESULT ClsidOfClassString(std::string_view classString, CLSID& clsid);
bool IsRegisteredControl(const CLSID& clsid);

} // namespace designpad::win
