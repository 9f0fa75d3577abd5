// Reading an add-in's list of help files.
#include "AddInHelpList.h"

#include "AddInProtocol.h"
#include "LateBound.h"

#include "Bstr.h"

namespace velkast::shell {

namespace {

SAFEARRAY* ArrayOf(const VARIANT& value)
{
    return (V_VT(&value) & VT_BYREF) ? *V_ARRAYREF(&value) : V_ARRAY(&value);
}

std::vector<ArrayBounds> DimensionsOf(SAFEARRAY* array)
{
    std::vector<ArrayBounds> dimensions(SafeArrayGetDim(array));
    for (UINT d = 0; d < dimensions.size(); ++d) {
        SafeArrayGetLBound(array, d + 1, &dimensions[d].lower);
        SafeArrayGetUBound(array, d + 1, &dimensions[d].upper);
    }
    return dimensions;
}

// An element's text: a string, or a variant holding one; "" for anything else.
std::wstring ElementText(SAFEARRAY* array, VARTYPE elementType, long row, long column)
{
    LONG indices[] = {row, column};
    if (elementType == VT_BSTR) {
        com::Bstr text;
        if (FAILED(SafeArrayGetElement(array, indices, text.Receive())))
            return {};
        return std::wstring(text.View());
    }
    com::Variant element;
    if (FAILED(SafeArrayGetElement(array, indices, element.Receive())))
        return {};
    const VARIANT& held = Dereferenced(element);
    return V_VT(&held) == VT_BSTR ? com::WideFromBstr(V_BSTR(&held)) : std::wstring();
}

}

std::optional<std::vector<HelpFileRow>> ReadHelpFileList(const com::Variant& answer)
{
    const VARIANT& value = Dereferenced(answer);
    const VARTYPE type = V_VT(&value) & ~VT_BYREF;
    const VARTYPE elementType = type & VT_TYPEMASK;
    if (!(type & VT_ARRAY) || (elementType != VT_BSTR && elementType != VT_VARIANT))
        return std::nullopt;
    SAFEARRAY* array = ArrayOf(value);
    if (!array)
        return std::nullopt;
    const RowRange rows = HelpRowsOf(DimensionsOf(array));
    if (!rows.isList)
        return std::nullopt;
    std::vector<HelpFileRow> found;
    for (long row = rows.first; row <= rows.last; ++row)
        found.push_back({ElementText(array, elementType, row, 1), ElementText(array, elementType, row, 2)});
    return found;
}

}
