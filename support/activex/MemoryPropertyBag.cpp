/*
 * Stores copies of named VARIANTs in a map and hands out copies again. Writing a name twice
 * replaces the earlier value.
 */
#include "MemoryPropertyBag.h"

#include <new>

namespace velkast::activex {

com::ComPtr<MemoryPropertyBag> MemoryPropertyBag::Create()
{
    return com::ComPtr<MemoryPropertyBag>(new (std::nothrow) MemoryPropertyBag());
}

STDMETHODIMP MemoryPropertyBag::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid != IID_IUnknown && riid != IID_IPropertyBag) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IPropertyBag*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP MemoryPropertyBag::Read(LPCOLESTR name, VARIANT* value, IErrorLog*)
{
    if (!name || !value)
        return E_POINTER;
    const auto found = values_.find(name);
    if (found == values_.end())
        return E_INVALIDARG;
    // The caller's type is only a request and must be read before VariantInit resets it to
    // VT_EMPTY. Without that reset, VariantCopy would first try to free whatever the caller's
    // VARIANT appears to hold.
    const VARTYPE wanted = V_VT(value);
    VariantInit(value);
    const VARIANT& stored = found->second.Get();
    if (wanted == VT_EMPTY || wanted == V_VT(&stored))
        return VariantCopy(value, const_cast<VARIANT*>(&stored));
    return VariantChangeType(value, const_cast<VARIANT*>(&stored), 0, wanted);
}

STDMETHODIMP MemoryPropertyBag::Write(LPCOLESTR name, VARIANT* value)
{
    if (!name || !value)
        return E_POINTER;
    // The copy is made before the map is touched, so a failed copy leaves the earlier value in
    // place.
    com::Variant copy;
    const HRESULT hr = VariantCopy(copy.Receive(), value);
    if (FAILED(hr))
        return hr;
    values_[name] = std::move(copy);
    return S_OK;
}

} // namespace velkast::activex
