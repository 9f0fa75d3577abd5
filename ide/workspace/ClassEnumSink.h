// The automation object the class picker hands the project model while its
// list fills: the model calls EnumClass(szClassName, UserData, UserId) on it
// by name, once per class, and each call reaches frmSelectClass.enumClass.
#pragma once

#include "LateBoundObject.h"

#include "ComPtr.h"

namespace velkast::workspace {

class frmSelectClass;

class ClassEnumSink final : public com::LateBoundObject {
public:
    explicit ClassEnumSink(frmSelectClass& picker) : picker_(&picker) {}

    // The picker's enumeration is over; later calls fail.
    void Disconnect() { picker_ = nullptr; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override;

private:
    ~ClassEnumSink() override = default;

    frmSelectClass* picker_;
};

}
