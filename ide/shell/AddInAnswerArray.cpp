// Reading an add-in's array of texts.
#include "AddInAnswerArray.h"

#include "LateBound.h"

#include "Bstr.h"

namespace velkast::shell {

// Borrows the array from the answer instead of copying it, and the class has no destructor, so the
// answer has to outlive this object.
AddInAnswerArray::AddInAnswerArray(const com::Variant& answer)
{
    const VARIANT& value = Dereferenced(answer);
    // With the reference bit masked off, one test serves both forms: VT_BYREF | VT_ARRAY | VT_BSTR
    // leaves VT_BSTR as the element type.
    const VARTYPE type = V_VT(&value) & ~VT_BYREF;
    const VARTYPE elementType = type & VT_TYPEMASK;
    if (!(type & VT_ARRAY) || (elementType != VT_BSTR && elementType != VT_VARIANT))
        return;
    array_ = (V_VT(&value) & VT_BYREF) ? *V_ARRAYREF(&value) : V_ARRAY(&value);
    elementType_ = elementType;
}

std::vector<ArrayBounds> AddInAnswerArray::Dimensions() const
{
    if (!array_)
        return {};
    std::vector<ArrayBounds> dimensions(SafeArrayGetDim(array_));
    // Automation numbers dimensions from 1, the vector from 0.
    for (UINT d = 0; d < dimensions.size(); ++d) {
        SafeArrayGetLBound(array_, d + 1, &dimensions[d].lower);
        SafeArrayGetUBound(array_, d + 1, &dimensions[d].upper);
    }
    return dimensions;
}

std::wstring AddInAnswerArray::Text(long first, long second) const
{
    if (!array_)
        return {};
    // Two indices fit a two-dimensional array only, so the list readers put Dimensions() through
    // their shape test before the first Text().
    LONG indices[] = {first, second};
    if (elementType_ == VT_BSTR) {
        com::Bstr text;
        if (FAILED(SafeArrayGetElement(array_, indices, text.Receive())))
            return {};
        return std::wstring(text.View());
    }
    com::Variant element;
    if (FAILED(SafeArrayGetElement(array_, indices, element.Receive())))
        return {};
    const VARIANT& held = Dereferenced(element);
    return V_VT(&held) == VT_BSTR ? com::WideFromBstr(V_BSTR(&held)) : std::wstring();
}

}
