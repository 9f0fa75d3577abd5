// clsOneFile's members through automation.
#include "clsOneFileObject.h"

#include "AutomationValues.h"
#include "LateBoundCallees.h"
#include "ModelObjects.h"
#include "NewModelObject.h"
#include "Retval.h"

using velkast::com::AsVariantBool;

namespace codescan::win {

// Exposes one project file to automation callers: its fields are read and written directly in the
// model object held by file_, while names, reparsing, look-ups and enumeration go through that
// object's methods. Classes and functions found there are wrapped before they leave. Work placed
// in Guarded runs under CallGuarded, and objects passed in by the caller are adapted to what the
// model expects.
HRESULT NewOneFileObject(std::shared_ptr<clsOneFile> file, _clsOneFile** result)
{
    return NewModelObject<clsOneFileObject>(std::move(file), result);
}

const wchar_t* clsOneFileObject::SourceName() const
{
    return ModelErrorSource;
}

STDMETHODIMP clsOneFileObject::get_FileType(short* value)
{
    return velkast::com::Retval(value, [&] { return file_->FileType; });
}
STDMETHODIMP clsOneFileObject::put_FileType(short value)
{
    file_->FileType = value;
    return S_OK;
}

STDMETHODIMP clsOneFileObject::get_Dirty(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] { return AsVariantBool(file_->Dirty); });
}
STDMETHODIMP clsOneFileObject::put_Dirty(VARIANT_BOOL value)
{
    // Compared with VARIANT_FALSE and not with VARIANT_TRUE, so that every nonzero value counts as
    // true: a caller that passes 1 sets the flag just as one that passes -1 does.
    file_->Dirty = value != VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP clsOneFileObject::get_UserData(BSTR* value) { return ReturnText(file_->UserData, value); }
STDMETHODIMP clsOneFileObject::put_UserData(BSTR value)
{
    file_->UserData = TextOf(value);
    return S_OK;
}

STDMETHODIMP clsOneFileObject::get_UserId(long* value)
{
    return velkast::com::Retval(value, [&] { return file_->UserId; });
}
STDMETHODIMP clsOneFileObject::put_UserId(long value)
{
    file_->UserId = value;
    return S_OK;
}

STDMETHODIMP clsOneFileObject::get_RelativeFilename(BSTR* name)
{
    return ReturnText(file_->RelativeFilename(), name);
}

STDMETHODIMP clsOneFileObject::get_FileName(BSTR* name)
{
    return Guarded([&] { return ReturnText(file_->FileName(), name); });
}
STDMETHODIMP clsOneFileObject::put_FileName(BSTR name)
{
    // The name goes through the model's setter, unlike the plain fields above, which are assigned
    // directly.
    file_->SetFileName(TextOf(name));
    return S_OK;
}

STDMETHODIMP clsOneFileObject::get_Count(short* count)
{
    return velkast::com::Retval(count, [&] { return file_->Count(); });
}

STDMETHODIMP clsOneFileObject::get_item(VARIANT index, _clsClassObject** cls)
{
    // Reading the index and the look-up both sit inside the guard. A failed ReadIndex leaves only
    // the lambda, and its HRESULT becomes the body's result. Otherwise isPosition chooses between
    // look-up by number and by key.
    return Guarded([&] {
        CollectionIndex at;
        const HRESULT hr = ReadIndex(index, at);
        if (FAILED(hr))
            return hr;
        return NewClassObject(at.isPosition ? file_->item(at.position) : file_->item(at.key), cls);
    });
}

STDMETHODIMP clsOneFileObject::UpdateFile()
{
    return Guarded([&] {
        file_->UpdateFile();
        return S_OK;
    });
}

STDMETHODIMP clsOneFileObject::GetClass(BSTR className, _clsClassObject** cls)
{
    return NewClassObject(file_->GetClass(TextOf(className)), cls);
}

STDMETHODIMP clsOneFileObject::FindClass_ByUserData(BSTR userData, _clsClassObject** cls)
{
    return NewClassObject(file_->FindClass_ByUserData(TextOf(userData)), cls);
}

STDMETHODIMP clsOneFileObject::EnumClasses(IDispatch* enumObject)
{
    // The caller's object is called back while the model walks its classes, so the guard spans the
    // whole walk and not just its start.
    return Guarded([&] {
        file_->EnumClasses(EnumClassOn(enumObject));
        return S_OK;
    });
}

STDMETHODIMP clsOneFileObject::IsFunctionDefined(BSTR szFuncName, long* line)
{
    return velkast::com::Retval(line, [&] { return file_->IsFunctionDefined(TextOf(szFuncName)); });
}

STDMETHODIMP clsOneFileObject::InProc(long lineNum, _clsOneItem** function)
{
    return NewOneItemObject(file_->InProc(lineNum), function);
}

STDMETHODIMP clsOneFileObject::UpdateEmbeededFile(IDispatch* sourceObject)
{
    return Guarded([&] {
        // A null source is turned away before the adapter is built, which leaves the file as it
        // was.
        if (!sourceObject)
            return E_POINTER;
        // The adapter lives on the stack and ends with this lambda, so the model may use it only
        // during the call and must not keep a reference to it.
        DispatchEditorLines editor(sourceObject);
        file_->UpdateEmbeededFile(editor);
        return S_OK;
    });
}

STDMETHODIMP clsOneFileObject::get_PresentContent(VARIANT_BOOL* present)
{
    return velkast::com::Retval(present, [&] { return AsVariantBool(file_->PresentContent()); });
}
STDMETHODIMP clsOneFileObject::put_PresentContent(VARIANT_BOOL present)
{
    // The setter is a model call and not a plain assignment, so it runs in the guard. Any nonzero
    // value turns the setting on.
    return Guarded([&] {
        file_->SetPresentContent(present != VARIANT_FALSE);
        return S_OK;
    });
}

} // namespace codescan::win
