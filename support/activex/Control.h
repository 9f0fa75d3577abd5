// Control<DualInterface>: the base of a control class. The class's public
// dispinterface (type library resource 1) has a hidden dual twin with the
// same members and DISPIDs (type library resource 2); the C++ class
// implements the twin, callers see the dispinterface: names and type
// information come from it, and Invoke reaches the C++ methods through the
// twin's vtable description, which also coerces the arguments.
#pragma once

#include "ControlBase.h"
#include "TypeInfoDispatch.h"

#include <new>

namespace velkast::activex {

template <class DualInterface>
class Control : public ControlBase, public DualInterface {
public:
    // IUnknown, one for every interface of the control
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        return ControlBase::QueryInterface(riid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ControlBase::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return ControlBase::Release(); }

    // IDispatch
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return dispatch_.GetTypeInfoCount(count); }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** typeInfo) override
    {
        return dispatch_.GetTypeInfo(index, typeInfo);
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return dispatch_.GetIDsOfNames(names, count, ids);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override
    {
        return dispatch_.Invoke(static_cast<DualInterface*>(this), id, flags, parameters, result, exception,
                                argumentError);
    }

protected:
    explicit Control(const ControlClassInfo& info)
        : ControlBase(info), dispatch_(*info.dispatchId, *info.dualId)
    {
    }

    IDispatch* DispatchInterface() override { return static_cast<DualInterface*>(this); }

private:
    com::TypeInfoDispatch dispatch_;
};

} // namespace velkast::activex
