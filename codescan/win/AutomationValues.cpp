// Conversions between automation values and the project model's types.
#include "AutomationValues.h"

#include "Bstr.h"

namespace codescan::win {

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;

// Converts texts in both directions and turns an index argument into either a key or a position.
std::string TextOf(BSTR text)
{
    return AnsiFromBstr(text);
}

HRESULT ReturnText(const std::string& text, BSTR* result)
{
    if (!result)
        return E_POINTER;
    *result = Bstr::FromAnsi(text).Detach();
    // A null string is a failure only when there was text to copy; for an empty text it is valid,
    // since automation treats a null BSTR as empty.
    return *result || text.empty() ? S_OK : E_OUTOFMEMORY;
}

HRESULT ReadIndex(const VARIANT& index, CollectionIndex& result)
{
    VARIANT value;
    VariantInit(&value);
    // This follows a by-reference argument to its value and makes a copy, which VariantClear
    // releases below.
    HRESULT hr = VariantCopyInd(&value, const_cast<VARIANT*>(&index));
    if (FAILED(hr))
        return hr;
    if (V_VT(&value) == VT_BSTR) {
        result.isPosition = false;
        result.key = TextOf(V_BSTR(&value));
    } else {
        // Whatever is not a text is converted to a number, so a double 2.0 becomes position 2.
        hr = VariantChangeType(&value, &value, 0, VT_I4);
        if (SUCCEEDED(hr)) {
            result.isPosition = true;
            result.position = V_I4(&value);
        }
    }
    VariantClear(&value);
    return hr;
}

} // namespace codescan::win
