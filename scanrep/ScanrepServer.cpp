// The entry points of scanrep.dll and its table of classes: what it registers
// and which class objects it hands out.
#include "BinaryFile.h"
#include "CDlg.h"
#include "File.h"
#include "TextIndex.h"
#include "TypeLib.h"

#include "DualObject.h"
#include "InprocServer.h"
#include "scanrep.h"

namespace {

using velkast::com::CreateObject;
using velkast::com::ServerClass;

// Each row pairs a class's factory with the names it is registered under. The same array goes to
// class look-up, registration and unregistration, so a class added here takes part in all three.
// The last row names its fields because it also sets the two further ones, which the other rows
// leave at their defaults.
const ServerClass scanrepClasses[] = {
    {CreateObject<scanrep::File>, {&CLSID_File, L"File.File", L"File Class"}},
    {CreateObject<scanrep::BinaryFile>, {&CLSID_BinaryFile, L"BinaryFile.BinaryFile", L"BinaryFile Class"}},
    {CreateObject<scanrep::TypeLib>, {&CLSID_TypeLib, L"TypeLib.TypeLib", L"TypeLib Class"}},
    {CreateObject<scanrep::TextIndex>, {&CLSID_TextIndex, L"TextIndex.TextIndex", L"TextIndex Class"}},
    {CreateObject<scanrep::CDlg>,
     {.clsid = &CLSID_CDlg,
      .progIdStem = L"Scanrep.CDlg",
      .description = L"CDlg Class",
      .clsidUnderVersionIndependentProgId = true,
      .typeLib = &LIBID_SCANREPLib}},
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return velkast::com::ServerDllMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return velkast::com::ServerGetClassObject(scanrepClasses, clsid, riid, object);
}

STDAPI DllCanUnloadNow()
{
    return velkast::com::ServerCanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return velkast::com::ServerRegister(scanrepClasses);
}

STDAPI DllUnregisterServer()
{
    // No result of the removal is passed on: the caller gets S_OK whatever happened.
    velkast::com::ServerUnregister(scanrepClasses);
    return S_OK;
}
