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
#include "TypeInfoDispatch.h"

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
            riid == dispatch_.PublicId())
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
        return dispatch_.Invoke(static_cast<Interface*>(this), id, flags, parameters, result, exception,
                                argumentError);
    }

    // ISupportErrorInfo
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID riid) override
    {
        return riid == __uuidof(Interface) || riid == dispatch_.PublicId() ? S_OK : S_FALSE;
    }

protected:
    DualObject() : dispatch_(__uuidof(Interface), __uuidof(Interface)) { LockModule(); }
    // An object whose public face is the dispinterface `publicDispinterface`.
    explicit DualObject(REFIID publicDispinterface) : dispatch_(publicDispinterface, __uuidof(Interface))
    {
        LockModule();
    }
    virtual ~DualObject() { UnlockModule(); }

    // Describes a failure of a member to the caller and answers `result`.
    HRESULT Fail(const wchar_t* description, HRESULT result = E_FAIL)
    {
        return ReportError(dispatch_.PublicId(), SourceName(), description, result);
    }

    // The name that error information gives as its source (a ProgID).
    virtual const wchar_t* SourceName() const = 0;

private:
    LONG references_ = 0;
    TypeInfoDispatch dispatch_;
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
