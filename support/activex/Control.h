// Control<DualInterface>: the base of a control class. The class's public
// dispinterface (type library resource 1) has a hidden dual twin with the
// same members and DISPIDs (type library resource 2); the C++ class
// implements the twin, callers see the dispinterface: names and type
// information come from it, and Invoke reaches the C++ methods through the
// twin's vtable description, which also coerces the arguments.
#pragma once

#include "ControlBase.h"
#include "TypeInfo.h"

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
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** typeInfo) override
    {
        if (!typeInfo)
            return E_POINTER;
        *typeInfo = nullptr;
        if (index != 0)
            return DISP_E_BADINDEX;
        return LoadTypeInfos() ? publicTypeInfo_->QueryInterface(IID_ITypeInfo, reinterpret_cast<void**>(typeInfo))
                               : TYPE_E_CANTLOADLIBRARY;
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        if (!LoadTypeInfos())
            return TYPE_E_CANTLOADLIBRARY;
        return DispGetIDsOfNames(publicTypeInfo_.Get(), names, count, ids);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override
    {
        if (!LoadTypeInfos())
            return TYPE_E_CANTLOADLIBRARY;
        return DispInvoke(static_cast<DualInterface*>(this), dualTypeInfo_.Get(), id, flags, parameters,
                          result, exception, argumentError);
    }

protected:
    explicit Control(const ControlClassInfo& info) : ControlBase(info), classInfo_(info) {}

    IDispatch* DispatchInterface() override { return static_cast<DualInterface*>(this); }

private:
    bool LoadTypeInfos()
    {
        if (!publicTypeInfo_ &&
            FAILED(com::GetDispatchTypeInfo(*classInfo_.dispatchId, publicTypeInfo_.Receive())))
            return false;
        if (!dualTypeInfo_ && FAILED(com::GetPrivateVtableTypeInfo(*classInfo_.dualId, dualTypeInfo_.Receive())))
            return false;
        return true;
    }

    const ControlClassInfo& classInfo_;
    com::ComPtr<ITypeInfo> publicTypeInfo_;
    com::ComPtr<ITypeInfo> dualTypeInfo_;
};

} // namespace velkast::activex
