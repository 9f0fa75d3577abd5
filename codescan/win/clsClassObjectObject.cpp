// clsClassObject's members through automation; absent members are Nothing.
#include "clsClassObjectObject.h"

#include "AutomationValues.h"
#include "ModelObjects.h"
#include "NewModelObject.h"
#include "Retval.h"

namespace codescan::win {

// Exposes one parsed class to automation callers by passing reads and writes to the shared model
// object in class_. Text leaves through ReturnText and comes in through TextOf, while numbers
// leave through Retval, which gets the out pointer and a lambda that reads the value. Functions
// and variables are looked up in the model and wrapped as item objects.
HRESULT NewClassObject(std::shared_ptr<clsClassObject> cls, _clsClassObject** result)
{
    return NewModelObject<clsClassObjectObject>(std::move(cls), result);
}

const wchar_t* clsClassObjectObject::SourceName() const
{
    return ModelErrorSource;
}

STDMETHODIMP clsClassObjectObject::get_Name(BSTR* value) { return ReturnText(class_->Name, value); }
STDMETHODIMP clsClassObjectObject::put_Name(BSTR value)
{
    // The write lands in the shared model object, so whoever else holds the same class sees the
    // new name at once; no copy is kept here.
    class_->Name = TextOf(value);
    return S_OK;
}

STDMETHODIMP clsClassObjectObject::get_UserData(BSTR* value) { return ReturnText(class_->UserData, value); }
STDMETHODIMP clsClassObjectObject::put_UserData(BSTR value)
{
    class_->UserData = TextOf(value);
    return S_OK;
}

STDMETHODIMP clsClassObjectObject::get_UserId(long* value)
{
    return velkast::com::Retval(value, [&] { return class_->UserId; });
}
STDMETHODIMP clsClassObjectObject::put_UserId(long value)
{
    class_->UserId = value;
    return S_OK;
}

STDMETHODIMP clsClassObjectObject::get_EndLine(long* value)
{
    return velkast::com::Retval(value, [&] { return class_->EndLine; });
}
STDMETHODIMP clsClassObjectObject::put_EndLine(long value)
{
    class_->EndLine = value;
    return S_OK;
}

STDMETHODIMP clsClassObjectObject::get_CountFunc(short* count)
{
    return velkast::com::Retval(count, [&] { return class_->CountFunc(); });
}

STDMETHODIMP clsClassObjectObject::get_CountVars(short* count)
{
    return velkast::com::Retval(count, [&] { return class_->CountVars(); });
}

STDMETHODIMP clsClassObjectObject::get_func(VARIANT index, _clsOneItem** item)
{
    // An index is either a position or a key. A failure of ReadIndex goes back unchanged, before
    // the model is asked and before anything is wrapped.
    CollectionIndex at;
    const HRESULT hr = ReadIndex(index, at);
    if (FAILED(hr))
        return hr;
    return NewOneItemObject(at.isPosition ? class_->func(at.position) : class_->func(at.key), item);
}

STDMETHODIMP clsClassObjectObject::get_var(VARIANT index, _clsOneItem** item)
{
    CollectionIndex at;
    const HRESULT hr = ReadIndex(index, at);
    if (FAILED(hr))
        return hr;
    return NewOneItemObject(at.isPosition ? class_->var(at.position) : class_->var(at.key), item);
}

STDMETHODIMP clsClassObjectObject::IsFunctionDefined(BSTR szFuncName, long* line)
{
    // The name is converted inside the lambda, as part of the work handed to Retval, and the
    // model's answer goes out through the line pointer.
    return velkast::com::Retval(line, [&] { return class_->IsFunctionDefined(TextOf(szFuncName)); });
}

} // namespace codescan::win
