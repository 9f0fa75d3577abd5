// VelkTestNotAddIn.dll: a registered COM server whose one class answers no
// member at all, so it is no add-in.
#include "ComPtr.h"
#include "InprocServer.h"
#include "TestServerEntryPoints.h"
#include "LateBoundObject.h"
#include "Module.h"
#include "VelkTestNotAddIn.h"

namespace {

// Can be created like any COM object but refuses every name and every member id, so a host gets an
// object and then no answer from it. CreatePlain makes it and TestServerClasses offers it to the
// entry points, while each object keeps the module locked for its lifetime.
class Plain final : public velkast::com::LateBoundObject {
public:
    Plain() { velkast::com::LockModule(); }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID* ids) override
    {
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }

    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    ~Plain() override { velkast::com::UnlockModule(); }
};

HRESULT CreatePlain(REFIID riid, void** object)
{
    velkast::com::ComPtr<Plain> made(new Plain());
    return made->QueryInterface(riid, object);
}

}

std::span<const velkast::com::ServerClass> TestServerClasses()
{
    // Static storage keeps the array valid behind the returned span.
    static const velkast::com::ServerClass classes[] = {
        {CreatePlain, {&CLSID_Plain, L"VelkTestNotAddIn.Plain", L"VelkTestNotAddIn.Plain", L"Apartment", 1, true,
                       &LIBID_VelkTestNotAddIn}}};
    return classes;
}

