// clsOneItem's fields, read and written through automation.
#include "clsOneItemObject.h"

#include "AutomationValues.h"
#include "ModelObjects.h"
#include "NewModelObject.h"
#include "Retval.h"

using velkast::com::AsVariantBool;

namespace codescan::win {

// Carries the fields of one function or variable between automation callers and the shared model
// item in item_. Text goes out through ReturnText and comes in through TextOf, numbers and flags
// go out through Retval, and setters assign straight to the model and return S_OK.
HRESULT NewOneItemObject(std::shared_ptr<clsOneItem> item, _clsOneItem** result)
{
    return NewModelObject<clsOneItemObject>(std::move(item), result);
}

const wchar_t* clsOneItemObject::SourceName() const
{
    return ModelErrorSource;
}

STDMETHODIMP clsOneItemObject::get_Name(BSTR* value) { return ReturnText(item_->Name, value); }
STDMETHODIMP clsOneItemObject::put_Name(BSTR value)
{
    item_->Name = TextOf(value);
    return S_OK;
}

STDMETHODIMP clsOneItemObject::get_Line(long* value)
{
    return velkast::com::Retval(value, [&] { return item_->Line; });
}
STDMETHODIMP clsOneItemObject::put_Line(long value)
{
    // Stored as given, with no range check here; the same holds for the other numeric setters.
    item_->Line = value;
    return S_OK;
}

STDMETHODIMP clsOneItemObject::get_Scope(short* value)
{
    return velkast::com::Retval(value, [&] { return item_->Scope; });
}
STDMETHODIMP clsOneItemObject::put_Scope(short value)
{
    item_->Scope = value;
    return S_OK;
}

STDMETHODIMP clsOneItemObject::get_Used(VARIANT_BOOL* value)
{
    // Automation's true is -1 (all bits set) and not 1, so the C++ flag is converted before it
    // goes out.
    return velkast::com::Retval(value, [&] { return AsVariantBool(item_->Used); });
}
STDMETHODIMP clsOneItemObject::put_Used(VARIANT_BOOL value)
{
    // Any value but 0 sets the flag, so both 1 and -1 are stored as true, and a later read gives
    // the caller the automation form again.
    item_->Used = value != VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP clsOneItemObject::get_UserData(BSTR* value) { return ReturnText(item_->UserData, value); }
STDMETHODIMP clsOneItemObject::put_UserData(BSTR value)
{
    item_->UserData = TextOf(value);
    return S_OK;
}

STDMETHODIMP clsOneItemObject::get_UserId(long* value)
{
    return velkast::com::Retval(value, [&] { return item_->UserId; });
}
STDMETHODIMP clsOneItemObject::put_UserId(long value)
{
    item_->UserId = value;
    return S_OK;
}

STDMETHODIMP clsOneItemObject::get_Params(BSTR* value) { return ReturnText(item_->Params, value); }
STDMETHODIMP clsOneItemObject::put_Params(BSTR value)
{
    item_->Params = TextOf(value);
    return S_OK;
}

STDMETHODIMP clsOneItemObject::get_KeyVal(BSTR* value) { return ReturnText(item_->KeyVal, value); }
STDMETHODIMP clsOneItemObject::put_KeyVal(BSTR value)
{
    // Only this item's field changes here; no collection that holds the item is told of the new
    // key.
    item_->KeyVal = TextOf(value);
    return S_OK;
}

} // namespace codescan::win
