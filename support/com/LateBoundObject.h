// LateBoundObject: the COM plumbing of an object that clients reach only by
// name through IDispatch, with no type information: reference counting,
// QueryInterface for IUnknown and IDispatch, and no type information to
// give. A class derives from it and answers GetIDsOfNames and Invoke.
#pragma once

#include "RefCounted.h"

#include <oaidl.h>

namespace velkast::com {

class LateBoundObject : public RefCounted<IDispatch> {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (riid != IID_IUnknown && riid != IID_IDispatch) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo) override
    {
        if (typeInfo)
            *typeInfo = nullptr;
        return DISP_E_BADINDEX;
    }
};

} // namespace velkast::com
