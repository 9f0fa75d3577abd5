// clsEnumerator as an automation object: the design surface is handed its
// IDispatch and calls the filling members by name, once per item; the
// caller then reads the collected entries (through IDispatch, or in C++
// through Entries()). The object has no type library of its own: it names
// its members from a fixed table and converts the arguments itself.
#pragma once

#include "clsEnumerator.h"

#include "ComPtr.h"
#include "LateBoundObject.h"

namespace designpad::win {

class clsEnumeratorObject final : public velkast::com::LateBoundObject {
public:
    // A new collector with an empty table.
    static velkast::com::ComPtr<clsEnumeratorObject> Create();

    clsEnumerator& Entries() { return enumerator_; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override;

private:
    clsEnumeratorObject() = default;
    ~clsEnumeratorObject() override = default;

    clsEnumerator enumerator_;
};

}
