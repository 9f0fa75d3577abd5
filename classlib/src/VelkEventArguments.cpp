// Conversions of event arguments to the types that handlers declare.
#include "VelkEventArguments.h"

namespace {

bool IsIntegerType(VARTYPE vt)
{
    switch (vt) {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        return true;
    default:
        return false;
    }
}

// The number of bytes to copy for a plain value; 0 marks types that are not copied this way, such
// as strings and interface pointers.
size_t ValueSize(VARTYPE vt)
{
    switch (vt) {
    case VT_I1:
    case VT_UI1:
        return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
        return 4;
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_I8:
    case VT_UI8:
        return 8;
    default:
        return 0;
    }
}

// The value a by-reference VARIANT points at, as a VARIANT of its own
// (a bitwise view: no reference is added).
VARIANT Dereferenced(VARIANT* pSource)
{
    // A null pointer gives a zeroed VARIANT, which is VT_EMPTY. One level is followed: the VARIANT
    // pointed at is returned as it is.
    if (pSource->vt == (VT_VARIANT | VT_BYREF))
        return pSource->pvarVal ? *pSource->pvarVal : VARIANT();
    VARIANT value;
    VariantInit(&value);
    if (!(pSource->vt & VT_BYREF))
        return *pSource;
    const VARTYPE vt = pSource->vt & ~VT_BYREF;
    if (vt == VT_BSTR || vt == VT_DISPATCH || vt == VT_UNKNOWN) {
        value.vt = vt;
        // BSTR and interface pointers share the union's storage, so a single pointer assignment
        // serves the three types.
        value.byref = pSource->byref ? *static_cast<void**>(pSource->byref) : 0;
        return value;
    }
    const size_t nSize = ValueSize(vt);
    if (nSize && pSource->byref) {
        value.vt = vt;
        memcpy(&value.llVal, pSource->byref, nSize);
    } else {
        // Marks a type that cannot be read, or a null pointer; VelkConvertArgument turns this mark
        // into its own failure.
        value.vt = VT_ERROR;
        value.scode = DISP_E_TYPEMISMATCH;
    }
    return value;
}

} // namespace

HRESULT VelkConvertArgument(VARIANT* pSource, VARTYPE vtTarget, VARIANT* pResult)
{
    VARIANT source = Dereferenced(pSource);
    // Automation converts VARIANT_TRUE to -1 for a signed integer. Going through VT_I4 with 1 or 0
    // makes an integer handler argument receive 1 for true.
    if (source.vt == VT_BOOL && IsIntegerType(vtTarget)) {
        VariantInit(pResult);
        pResult->vt = VT_I4;
        pResult->lVal = source.boolVal != VARIANT_FALSE ? 1 : 0;
        return VariantChangeType(pResult, pResult, 0, vtTarget);
    }
    if (source.vt == VT_ERROR && source.scode == DISP_E_TYPEMISMATCH)
        return DISP_E_TYPEMISMATCH;
    // The source is a bitwise view of the caller's value and is not cleared here; the result is a
    // value of its own that the caller clears.
    return VariantChangeType(pResult, &source, 0, vtTarget);
}

void VelkWriteBackArgument(VARIANT* pSource, VARIANT* pValue)
{
    if (!(pSource->vt & VT_BYREF) || !pSource->byref)
        return;
    if (pSource->vt == (VT_VARIANT | VT_BYREF)) {
        // VariantCopy frees what the target held before it copies.
        VariantCopy(pSource->pvarVal, pValue);
        return;
    }
    const VARTYPE vt = pSource->vt & ~VT_BYREF;
    VARIANT converted;
    VariantInit(&converted);
    // Goes through a number so that any nonzero value, such as 1, is stored as VARIANT_TRUE, which
    // is -1. When the conversion fails, the caller's variable stays as it was.
    if (vt == VT_BOOL) {
        VARIANT number;
        VariantInit(&number);
        if (SUCCEEDED(VariantChangeType(&number, pValue, 0, VT_I4)))
            *pSource->pboolVal = number.lVal ? VARIANT_TRUE : VARIANT_FALSE;
        return;
    }
    const size_t nSize = ValueSize(vt);
    if (nSize && SUCCEEDED(VariantChangeType(&converted, pValue, 0, vt)))
        memcpy(pSource->byref, &converted.llVal, nSize);
    VariantClear(&converted);
}

HRESULT VelkInterfaceArgument(VARIANT* pSource, REFIID riid, void** ppv)
{
    *ppv = 0;
    VARIANT source = Dereferenced(pSource);
    // An empty argument or a null pointer succeeds with *ppv null, so the caller has to test the
    // pointer as well as the result. Otherwise the reference from QueryInterface is the caller's.
    if (source.vt == VT_EMPTY)
        return S_OK;
    if (source.vt != VT_DISPATCH && source.vt != VT_UNKNOWN)
        return DISP_E_TYPEMISMATCH;
    if (!source.punkVal)
        return S_OK;
    return source.punkVal->QueryInterface(riid, ppv);
}
