// DualObject: the COM plumbing of an automation object implemented through
// one dual interface: reference counting, QueryInterface, IDispatch answered
// from the type information of the server's type library, and
// ISupportErrorInfo. A class derives from DualObject<IItsInterface> and
// implements only the interface's own members.
//
// An object whose public face is a pure dispinterface (no vtable) passes the
// dispinterface's id to the constructor and derives from a dual twin with the
// same members and dispatch ids, declared in the server's private type library
// (resource TYPELIB 2): clients see and name the public dispinterface, and
// calls reach the C++ methods through DispInvoke over the twin.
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
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(Interface) ||
            riid == publicId_)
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
        return GetDispatchTypeInfo(publicId_, typeInfo);
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        ITypeInfo* typeInfo = nullptr;
        const HRESULT hr = VtableTypeInfo(&typeInfo);
        if (FAILED(hr))
            return hr;
        // The twin has the public members' names and ids.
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
        return riid == __uuidof(Interface) || riid == publicId_ ? S_OK : S_FALSE;
    }

protected:
    DualObject() : publicId_(__uuidof(Interface)) { LockModule(); }
    // An object whose public face is the dispinterface `publicDispinterface`.
    explicit DualObject(REFIID publicDispinterface) : publicId_(publicDispinterface) { LockModule(); }
    virtual ~DualObject() { UnlockModule(); }

    // Describes a failure of a member to the caller and answers `result`.
    HRESULT Fail(const wchar_t* description, HRESULT result = E_FAIL)
    {
        return ReportError(publicId_, SourceName(), description, result);
    }

    // The name that error information gives as its source (a ProgID).
    virtual const wchar_t* SourceName() const = 0;

private:
    // Loaded on first use and kept while the object lives.
    HRESULT VtableTypeInfo(ITypeInfo** typeInfo)
    {
        if (!vtableTypeInfo_) {
            const bool twin = publicId_ != __uuidof(Interface);
            const HRESULT hr = twin ? GetPrivateVtableTypeInfo(__uuidof(Interface), vtableTypeInfo_.Receive())
                                    : GetVtableTypeInfo(__uuidof(Interface), vtableTypeInfo_.Receive());
            if (FAILED(hr))
                return hr;
        }
        *typeInfo = vtableTypeInfo_.Get();
        return S_OK;
    }

    const IID publicId_;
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
