// DispinterfaceObject: the COM plumbing of an object whose public face is a
// dispatch-only interface (a dispinterface of the public type library). Its
// members are a hidden dual interface of the private type library (resource
// TYPELIB 2) with the same names and dispatch ids; IDispatch calls reach the
// C++ methods through DispInvoke over that dual, while GetTypeInfo hands
// clients the public description (resource TYPELIB 1).
#pragma once

#include "ComPtr.h"
#include "ErrorInfo.h"
#include "Module.h"
#include "TypeInfo.h"

namespace designpad::win {

// The type information of an interface of the private type library.
HRESULT GetPrivateTypeInfo(REFIID interfaceId, ITypeInfo** typeInfo);

// The error automation answers when a read-only property is written.
constexpr HRESULT kSetNotSupported = static_cast<HRESULT>(0x800A017F);
// What a wrapper answers once the model object behind it is gone.
constexpr HRESULT kObjectGone = RPC_E_DISCONNECTED;

template <class Dual>
class DispinterfaceObject : public Dual, public ISupportErrorInfo {
public:
    DispinterfaceObject(const DispinterfaceObject&) = delete;
    DispinterfaceObject& operator=(const DispinterfaceObject&) = delete;

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(Dual) || riid == publicIid_)
            *object = static_cast<Dual*>(this);
        else if (riid == IID_ISupportErrorInfo)
            *object = static_cast<ISupportErrorInfo*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }

    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG remaining = InterlockedDecrement(&references_);
        if (remaining == 0)
            delete this;
        return remaining;
    }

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
        return velkast::com::GetDispatchTypeInfo(publicIid_, typeInfo);
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        ITypeInfo* typeInfo = nullptr;
        const HRESULT hr = MemberTypeInfo(&typeInfo);
        if (FAILED(hr))
            return hr;
        return DispGetIDsOfNames(typeInfo, names, count, ids);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
        EXCEPINFO* exception, UINT* argumentError) override
    {
        ITypeInfo* typeInfo = nullptr;
        const HRESULT hr = MemberTypeInfo(&typeInfo);
        if (FAILED(hr))
            return hr;
        return DispInvoke(
            static_cast<Dual*>(this), typeInfo, id, flags, parameters, result, exception, argumentError);
    }

    // ISupportErrorInfo
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID riid) override
    {
        return riid == publicIid_ || riid == __uuidof(Dual) ? S_OK : S_FALSE;
    }

protected:
    explicit DispinterfaceObject(REFIID publicIid)
        : publicIid_(publicIid)
    {
        velkast::com::LockModule();
    }
    virtual ~DispinterfaceObject() { velkast::com::UnlockModule(); }

    // Describes a failure of a member to the caller and answers `result`.
    HRESULT Fail(const wchar_t* description, HRESULT result = E_FAIL)
    {
        return velkast::com::ReportError(publicIid_, SourceName(), description, result);
    }

    virtual const wchar_t* SourceName() const = 0;

private:
    HRESULT MemberTypeInfo(ITypeInfo** typeInfo)
    {
        if (!memberTypeInfo_) {
            velkast::com::ComPtr<ITypeInfo> dispatchHalf;
            HRESULT hr = GetPrivateTypeInfo(__uuidof(Dual), dispatchHalf.Receive());
            if (FAILED(hr))
                return hr;
            HREFTYPE interfaceHalf = 0;
            hr = dispatchHalf->GetRefTypeOfImplType(static_cast<UINT>(-1), &interfaceHalf);
            if (FAILED(hr))
                return hr;
            hr = dispatchHalf->GetRefTypeInfo(interfaceHalf, memberTypeInfo_.Receive());
            if (FAILED(hr))
                return hr;
        }
        *typeInfo = memberTypeInfo_.Get();
        return S_OK;
    }

    const IID publicIid_;
    LONG references_ = 0;
    velkast::com::ComPtr<ITypeInfo> memberTypeInfo_;
};

} // namespace designpad::win
