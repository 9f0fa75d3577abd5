// The values of database fields as the C++ types of generated members. A
// Null or empty field gives 0, FALSE or an empty text; a value that does not
// convert gives the same.
#ifndef VELKDBVALUE_H
#define VELKDBVALUE_H

#include <windows.h>
#include <oleauto.h>

#include "VelkString.h"
#include "VelkVariant.h"

// The value converted to vt, in converted (VT_EMPTY when it does not convert).
inline BOOL VelkDbConvert(const VARIANT& value, VARTYPE vt, VARIANT& converted)
{
    VariantInit(&converted);
    if (value.vt == VT_EMPTY || value.vt == VT_NULL)
        return FALSE;
    return SUCCEEDED(VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, vt));
}

inline long VelkDbToLong(const VARIANT& value)
{
    VARIANT converted;
    return VelkDbConvert(value, VT_I4, converted) ? converted.lVal : 0;
}

inline BOOL VelkDbToBool(const VARIANT& value)
{
    VARIANT converted;
    return VelkDbConvert(value, VT_BOOL, converted) && converted.boolVal != VARIANT_FALSE;
}

inline double VelkDbToDouble(const VARIANT& value)
{
    VARIANT converted;
    return VelkDbConvert(value, VT_R8, converted) ? converted.dblVal : 0.0;
}

inline VelkString VelkDbToString(const VARIANT& value)
{
    VARIANT converted;
    if (!VelkDbConvert(value, VT_BSTR, converted))
        return VelkString("");
    return VelkString(converted.bstrVal);  // takes the BSTR over
}

// A copy of the value that the caller owns and clears.
inline VARIANT VelkDbOwnedCopy(const VARIANT& value)
{
    VARIANT copy;
    VariantInit(&copy);
    VariantCopy(&copy, const_cast<VARIANT*>(&value));
    return copy;
}

inline VelkVariant VelkDbFromLong(long value)
{
    return VelkVariant(value);
}

inline VelkVariant VelkDbFromBool(BOOL value)
{
    VelkVariant result;
    result.vt = VT_BOOL;
    result.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return result;
}

inline VelkVariant VelkDbFromDouble(double value)
{
    VelkVariant result;
    result.vt = VT_R8;
    result.dblVal = value;
    return result;
}

inline VelkVariant VelkDbFromString(const char* text)
{
    return VelkVariant(text ? text : "");
}

#endif
