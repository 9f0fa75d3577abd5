// The entry points of xml2velk.dll and its one class, XML2VELK.VBImport.
#include "VBImport.h"

#include "DualObject.h"
#include "InprocServer.h"

namespace {

using velkast::com::CreateObject;
using velkast::com::ServerClass;

// Wine reads a class from a version-independent ProgID's own CLSID key only,
// so the class is named there too.
const ServerClass xml2velkClasses[] = {
    {CreateObject<xml2velk::VBImport>,
     {.clsid = &CLSID_VBImport,
      .progIdStem = L"XML2VELK.VBImport",
      .description = L"VBImport Class",
      .clsidUnderVersionIndependentProgId = true,
      .typeLib = &LIBID_XML2VELKLib}},
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return velkast::com::ServerDllMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return velkast::com::ServerGetClassObject(xml2velkClasses, clsid, riid, object);
}

STDAPI DllCanUnloadNow()
{
    return velkast::com::ServerCanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return velkast::com::ServerRegister(xml2velkClasses);
}

STDAPI DllUnregisterServer()
{
    velkast::com::ServerUnregister(xml2velkClasses);
    return S_OK;
}
