// DualObject: the COM plumbing of an object with one dual interface:
// reference counting, QueryInterface, IDispatch answered from the type
// information of the server's type library, and ISupportErrorInfo.
// A class derives from DualObject<Class, IItsInterface> and implements only
// the interface's own members.
#pragma once

#include "ComPtr.h"
#include "ErrorInfo.h"
#include "Module.h"
#include "TypeInfo.h"

#include <new>

namespace velkast::com {

template <class Interface>
class DualObject : public Interface, public ISupportErrorInfo {
public:
    DualObject(const DualObject&) = delete;
    DualObject& operator=(const DualObject&) = delete;

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(Interface))
            *object = static_cast<Interface*>(this);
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
        return GetDispatchTypeInfo(__uuidof(Interface), typeInfo);
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        ITypeInfo* typeInfo = nullptr;
        const HRESULT hr = VtableTypeInfo(&typeInfo);
        if (FAILED(hr))
            return hr;
        return DispGetIDsOfNames(typeInfo, names, count, ids);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override
    {
        ITypeInfo* typeInfo = nullptr;
        const HRESULT hr = VtableTypeInfo(&typeInfo);
        if (FAILED(hr))
            return hr;
        return DispInvoke(static_cast<Interface*>(this), typeInfo, id, flags, parameters,
                          result, exception, argumentError);
    }

    // ISupportErrorInfo
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID riid) override
    {
        return riid == __uuidof(Interface) ? S_OK : S_FALSE;
    }

protected:
    DualObject() { LockModule(); }
    virtual ~DualObject() { UnlockModule(); }

    // Describes a failure of a member to the caller and answers `result`.
    HRESULT Fail(const wchar_t* description, HRESULT result = E_FAIL)
    {
        return ReportError(__uuidof(Interface), SourceName(), description, result);
    }

    // The name that error information gives as its source (a ProgID).
    virtual const wchar_t* SourceName() const = 0;

private:
    // Loaded on first use and kept while the object lives.
    HRESULT VtableTypeInfo(ITypeInfo** typeInfo)
    {
        if (!vtableTypeInfo_) {
            const HRESULT hr = GetVtableTypeInfo(__uuidof(Interface), vtableTypeInfo_.Receive());
            if (FAILED(hr))
                return hr;
        }
        *typeInfo = vtableTypeInfo_.Get();
        return S_OK;
    }

    LONG references_ = 0;
    ComPtr<ITypeInfo> vtableTypeInfo_;
};

// Creates a new object of class `Object` and answers its interface `riid`;
// the object lives until its last reference is released.
template <class Object>
HRESULT CreateObject(REFIID riid, void** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    ComPtr<Object> object(new (std::nothrow) Object());
    if (!object)
        return E_OUTOFMEMORY;
    return object->QueryInterface(riid, result);
}

} // namespace velkast::com
