/*
 * Gives a VARIANT the lifetime of a C++ object: constructors initialise it before storing
 * anything, copies go through VariantCopy, and the destructor clears it, so each object frees its
 * own string or interface reference.
 */
#include "VelkVariant.h"

#include "VelkConversion.h"

namespace {

// VariantCopy takes its source as writable, though it only reads it.
void CopyInto(VARIANT* target, const VARIANT& source)
{
    VariantCopy(target, const_cast<VARIANT*>(&source));
}

} // namespace

VelkVariant::VelkVariant()
{
    VariantInit(this);
}

VelkVariant::VelkVariant(const VelkVariant& other)
{
    VariantInit(this);
    CopyInto(this, other);
}

VelkVariant::VelkVariant(const VARIANT& other)
{
    VariantInit(this);
    CopyInto(this, other);
}

VelkVariant::VelkVariant(const char* text)
{
    VariantInit(this);
    vt = VT_BSTR;
    bstrVal = VelkBSTRFromAnsi(text, text ? lstrlenA(text) : 0);
}

VelkVariant::VelkVariant(long value)
{
    VariantInit(this);
    vt = VT_I4;
    lVal = value;
}

VelkVariant::~VelkVariant()
{
    VariantClear(this);
}

VelkVariant& VelkVariant::operator=(const VelkVariant& other)
{
    return *this = static_cast<const VARIANT&>(other);
}

VelkVariant& VelkVariant::operator=(const VARIANT& other)
{
    // Copying onto itself is skipped, since VariantCopy frees the target's old content first.
    if (&other != static_cast<VARIANT*>(this))
        CopyInto(this, other);
    return *this;
}

// A bitwise copy: a string or interface in it still belongs to this object, so the caller must not
// clear it.
VARIANT VelkVariant::GetVariant() const
{
    return *static_cast<const VARIANT*>(this);
}
