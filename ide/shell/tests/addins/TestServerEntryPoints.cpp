// The entry points of an in-process test server, over its classes.
#include "TestServerEntryPoints.h"

#include "Module.h"

// Hands the standard exports of an in-process COM server on to the shared server code, passing
// TestServerClasses where the classes are needed. A test server therefore only has to define that
// one function.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return velkast::com::ServerDllMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    return velkast::com::ServerGetClassObject(TestServerClasses(), clsid, riid, object);
}

STDAPI DllCanUnloadNow()
{
    return velkast::com::ServerCanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return velkast::com::ServerRegister(TestServerClasses());
}

STDAPI DllUnregisterServer()
{
    return velkast::com::ServerUnregister(TestServerClasses());
}
