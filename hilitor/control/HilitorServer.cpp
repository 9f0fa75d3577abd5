// The entry points of hilitor.ocx, its control class and its property page.
#include "ControlRegistration.h"
#include "DualObject.h"
#include "HilitorCtrl.h"
#include "HilitorPropPage.h"
#include "hilitor.h"

namespace {

using velkast::activex::ControlServerClass;
using velkast::hilitor::CHilitorCtrl;
using velkast::hilitor::CHilitorPropPage;

// Each entry pairs a factory with the data that registration writes. The ProgID stands here
// without its version: the 1 after the threading model gives HILITOR.HilitorCtrl.1. The last row
// supplies the MiscStatus bits, the bitmap number in ToolboxBitmap32 and the Version text.
const ControlServerClass hilitorControls[] = {
    {{velkast::com::CreateObject<CHilitorCtrl>,
      {&CLSID_Hilitor, L"HILITOR.HilitorCtrl", L"Hilitor Control", L"Apartment", 1, false, &LIBID_HILITORLib}},
     {CHilitorCtrl::classInfo.miscStatus, 1, L"1.0"}},
};

// The page has a table of its own because it carries no control data, and its null library id
// means it names no type library.
const velkast::com::ServerClass hilitorPages[] = {
    {velkast::com::CreateObject<CHilitorPropPage>,
     {&CHilitorPropPage::classId, L"HILITOR.HilitorPropPage", L"Hilitor Property Page", L"Apartment", 1, false,
      nullptr}},
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return velkast::com::ServerDllMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return velkast::activex::ControlServerGetClassObject(hilitorControls, hilitorPages, clsid, riid, object);
}

STDAPI DllCanUnloadNow()
{
    return velkast::com::ServerCanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return velkast::activex::ControlServerRegister(hilitorControls, hilitorPages);
}

STDAPI DllUnregisterServer()
{
    // Takes the same two tables as registration, so both work from one list of classes.
    return velkast::activex::ControlServerUnregister(hilitorControls, hilitorPages);
}
