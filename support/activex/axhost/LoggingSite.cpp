/*
 * Turns each event into one log line, with its arguments rendered by DisplayValue, which also
 * serves for call results.
 */
#include "LoggingSite.h"

namespace velkast::activex::axhost {

std::wstring DisplayValue(const VARIANT& value)
{
    const VARIANT* shown = &value;
    // A reference to another VARIANT is followed one level, so that the inner value's type decides
    // the display.
    if (V_VT(shown) == (VT_BYREF | VT_VARIANT))
        shown = V_VARIANTREF(shown);
    VARTYPE type = V_VT(shown) & ~VT_BYREF;
    if (type == VT_EMPTY)
        return L"(empty)";
    if (type == VT_BOOL) {
        const VARIANT_BOOL flag = (V_VT(shown) & VT_BYREF) ? *V_BOOLREF(shown) : V_BOOL(shown);
        return flag ? L"true" : L"false";
    }
    // Objects are not converted, since VariantChangeType could call into them for their default
    // property.
    if (type == VT_DISPATCH || type == VT_UNKNOWN)
        return L"(object)";
    VARIANT text;
    VariantInit(&text);
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(shown), 0, VT_BSTR)))
        return L"(value)";
    std::wstring result(V_BSTR(&text), SysStringLen(V_BSTR(&text)));
    VariantClear(&text);
    return type == VT_BSTR ? L"\"" + result + L"\"" : result;
}

void LoggingSite::ControlEvent(DISPID id, const DISPPARAMS& arguments)
{
    std::wstring line = L"event " + EventName(id) + L" (" + std::to_wstring(id) + L"):";
    // DISPPARAMS holds arguments last to first; counting down, with two arguments index 1 then 0,
    // logs them in declared order.
    for (UINT index = arguments.cArgs; index-- > 0;)
        line += L" " + DisplayValue(arguments.rgvarg[index]);
    log_.Line(line);
}

} // namespace velkast::activex::axhost
