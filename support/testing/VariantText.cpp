/*
 * Reads through one by-reference level, words booleans itself and leaves other types to OLE's
 * conversion to a string.
 */
#include "VariantText.h"

#include <oleauto.h>

namespace velkast::testing {

std::wstring TextOf(const VARIANT& value)
{
    const VARIANT* source = &value;
    if (V_VT(source) == (VT_BYREF | VT_VARIANT))
        source = V_VARIANTREF(source);
    // With flags 0 the conversion below would write -1 or 0.
    if (V_VT(source) == VT_BOOL)
        return V_BOOL(source) ? L"True" : L"False";
    VARIANT text;
    VariantInit(&text);
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(source), 0, VT_BSTR)))
        return L"";
    std::wstring result(V_BSTR(&text), SysStringLen(V_BSTR(&text)));
    VariantClear(&text);
    return result;
}

} // namespace velkast::testing
