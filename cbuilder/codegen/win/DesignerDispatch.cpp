// The designer objects called by name.
#include "DesignerDispatch.h"

namespace cbuilder::codegen {

using win::AnsiArgument;
using win::AnsiOf;
using win::CallMember;
using win::GetMember;
using win::Variant;

std::string DispatchMenuBar::menuID()
{
    return AnsiOf(GetMember(menuBar_, L"menuID"));
}

void DispatchMenuBar::SetmenuID(const std::string& value)
{
    win::PutMember(menuBar_, L"menuID", AnsiArgument(value));
}

void DispatchMenuBar::RemoveMenu()
{
    CallMember(menuBar_, L"RemoveMenu");
}

void DispatchMenuBar::AddItem(std::int16_t parent, const std::string& caption, std::int16_t index, std::int16_t flags)
{
    // The argument types differ on purpose of the call: parent and index are widened to long,
    // while flags goes over as a short.
    CallMember(menuBar_, L"AddItem",
               {Variant(static_cast<long>(parent)), AnsiArgument(caption), Variant(static_cast<long>(index)),
                Variant(static_cast<short>(flags))});
}

void DispatchValueList::AddItem(const std::string& value)
{
    CallMember(list_, L"AddItem", {AnsiArgument(value)});
}

win::DispatchDriver SelectionElement(const VARIANT& selection, LONG index)
{
    // An event may hand the selection over as a reference to another VARIANT. That one level is
    // undone here, so the tests below see the array itself.
    const VARIANT& value = V_VT(&selection) == (VT_BYREF | VT_VARIANT) ? *V_VARIANTREF(&selection) : selection;
    if (!(V_VT(&value) & VT_ARRAY))
        return {};
    SAFEARRAY* array = (V_VT(&value) & VT_BYREF) ? *V_ARRAYREF(&value) : V_ARRAY(&value);
    // The bounds start out as those of an empty array. The index counts from 0 whatever the lower
    // bound is: with bounds 1 to 3, index 2 reads element 3, and index 3 exceeds 3 - 1 and gives
    // nothing.
    LONG lower = 0, upper = -1;
    if (!array || FAILED(SafeArrayGetLBound(array, 1, &lower)) || FAILED(SafeArrayGetUBound(array, 1, &upper)) ||
        index > upper - lower)
        return {};
    LONG at = lower + index;
    VARTYPE type = VT_EMPTY;
    SafeArrayGetVartype(array, &type);
    if (type == VT_DISPATCH) {
        IDispatch* object = nullptr;
        // The element comes out with a reference of its own, which is released once the driver has
        // been built on the object.
        SafeArrayGetElement(array, &at, &object);
        win::DispatchDriver element(object);
        if (object)
            object->Release();
        return element;
    }
    Variant element;
    // Besides arrays of objects only arrays of VARIANT are read; an element of another type gives
    // nothing.
    if (type != VT_VARIANT || FAILED(SafeArrayGetElement(array, &at, element.Receive())))
        return {};
    return win::ObjectOf(element);
}

} // namespace cbuilder::codegen
