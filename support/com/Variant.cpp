/*
 * Builds, copies and converts a VARIANT that its object owns. The constructors for values start
 * from an empty VARIANT, then set the type tag and the field that goes with it, which must always
 * agree. Conversions fill a local VARIANT, so the object itself keeps its type and value.
 */
#include "Variant.h"

#include <utility>

namespace velkast::com {

Variant::Variant(long number) : Variant()
{
    V_VT(&value_) = VT_I4;
    V_I4(&value_) = number;
}

Variant::Variant(short number) : Variant()
{
    V_VT(&value_) = VT_I2;
    V_I2(&value_) = number;
}

Variant::Variant(bool flag) : Variant()
{
    V_VT(&value_) = VT_BOOL;
    V_BOOL(&value_) = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(double number) : Variant()
{
    V_VT(&value_) = VT_R8;
    V_R8(&value_) = number;
}

Variant::Variant(std::wstring_view text) : Variant()
{
    V_VT(&value_) = VT_BSTR;
    // The length is passed along, so the text needs no terminating null.
    V_BSTR(&value_) = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

Variant::Variant(IDispatch* object) : Variant()
{
    V_VT(&value_) = VT_DISPATCH;
    V_DISPATCH(&value_) = object;
    // The destructor's VariantClear releases the object, so the Variant needs a reference of its
    // own.
    if (object)
        object->AddRef();
}

Variant::Variant(const Variant& other) : Variant()
{
    VariantCopy(&value_, const_cast<VARIANT*>(&other.value_));
}

Variant::Variant(Variant&& other) noexcept : value_(other.value_)
{
    // VariantInit frees nothing; it marks the source empty, so that only the new owner clears the
    // value.
    VariantInit(&other.value_);
}

Variant& Variant::operator=(Variant other) noexcept
{
    // The parameter is already a copy or a moved value; after the swap it carries the old value
    // away and clears it.
    std::swap(value_, other.value_);
    return *this;
}

Variant Variant::ReferenceTo(Variant& target)
{
    Variant reference;
    V_VT(&reference.value_) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&reference.value_) = &target.value_;
    return reference;
}

Variant Variant::ReferenceTo(long& target)
{
    static_assert(sizeof(long) == sizeof(LONG));
    Variant reference;
    V_VT(&reference.value_) = VT_BYREF | VT_I4;
    V_I4REF(&reference.value_) = reinterpret_cast<LONG*>(&target);
    return reference;
}

VARIANT* Variant::Receive()
{
    // A callee overwrites an out VARIANT without freeing what it held.
    VariantClear(&value_);
    return &value_;
}

HRESULT Variant::ToLong(long& number) const
{
    VARIANT converted;
    VariantInit(&converted);
    const HRESULT hr = VariantChangeType(&converted, const_cast<VARIANT*>(&value_), 0, VT_I4);
    // On failure the caller's number stays as it was.
    if (SUCCEEDED(hr))
        number = V_I4(&converted);
    return hr;
}

HRESULT Variant::ToText(std::wstring& text) const
{
    VARIANT converted;
    VariantInit(&converted);
    const HRESULT hr = VariantChangeType(&converted, const_cast<VARIANT*>(&value_), 0, VT_BSTR);
    if (SUCCEEDED(hr))
        text.assign(V_BSTR(&converted), SysStringLen(V_BSTR(&converted)));
    VariantClear(&converted);
    return hr;
}

} // namespace velkast::com
