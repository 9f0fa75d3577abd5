// clsAllFiles's members through automation.
#include "clsAllFilesObject.h"

#include "AutomationValues.h"
#include "LateBoundCallees.h"
#include "ModelObjects.h"
#include "NewModelObject.h"
#include "Retval.h"

using velkast::com::AsVariantBool;

namespace codescan::win {

// Puts the project's file collection behind its COM interface: text arguments become model strings
// through TextOf, the call goes to the collection in files_, and files or classes that come back
// are wrapped by NewOneFileObject or NewClassObject, so a caller holds an interface and not the
// model object. Calls that run inside Guarded pass through CallGuarded with this interface's id
// and the source name.
HRESULT NewAllFilesObject(std::shared_ptr<clsAllFiles> files, _clsAllFiles** result)
{
    return NewModelObject<clsAllFilesObject>(std::move(files), result);
}

const wchar_t* clsAllFilesObject::SourceName() const
{
    return ModelErrorSource;
}

STDMETHODIMP clsAllFilesObject::Add(BSTR fileName, short nFileType, _clsOneFile** file)
{
    return Guarded([&] { return NewOneFileObject(files_->Add(TextOf(fileName), nFileType), file); });
}

STDMETHODIMP clsAllFilesObject::get_Count(short* count)
{
    return velkast::com::Retval(count, [&] { return files_->Count(); });
}

STDMETHODIMP clsAllFilesObject::get_item(VARIANT index, _clsOneFile** file)
{
    // ReadIndex sorts the VARIANT into a position or a key, and the flag picks the matching item
    // overload. An index it rejects returns its own error before the collection is asked.
    CollectionIndex at;
    const HRESULT hr = ReadIndex(index, at);
    if (FAILED(hr))
        return hr;
    return NewOneFileObject(at.isPosition ? files_->item(at.position) : files_->item(at.key), file);
}

STDMETHODIMP clsAllFilesObject::UpdateAllFiles()
{
    return Guarded([&] {
        files_->UpdateAllFiles();
        return S_OK;
    });
}

STDMETHODIMP clsAllFilesObject::Remove(BSTR fileName, VARIANT_BOOL* removed)
{
    // Tested before the call because Remove changes the collection: tested afterwards, a null
    // pointer would be reported only once the file was gone.
    if (!removed)
        return E_POINTER;
    return Guarded([&] {
        *removed = AsVariantBool(files_->Remove(TextOf(fileName)));
        return S_OK;
    });
}

STDMETHODIMP clsAllFilesObject::FindFile(BSTR fileName, _clsOneFile** file)
{
    return Guarded([&] { return NewOneFileObject(files_->FindFile(TextOf(fileName)), file); });
}

STDMETHODIMP clsAllFilesObject::FindClass(BSTR className, short retFileType, _clsClassObject** cls)
{
    return NewClassObject(files_->FindClass(TextOf(className), retFileType), cls);
}

STDMETHODIMP clsAllFilesObject::FindClass_ByUserData(BSTR userData, short retFileType, _clsClassObject** cls)
{
    return NewClassObject(files_->FindClass_ByUserData(TextOf(userData), retFileType), cls);
}

STDMETHODIMP clsAllFilesObject::FindClass_File(BSTR className, short retFileType, _clsOneFile** file)
{
    return NewOneFileObject(files_->FindClass_File(TextOf(className), retFileType), file);
}

STDMETHODIMP clsAllFilesObject::EnumAllClasses(IDispatch* enumObject, short fileType)
{
    // EnumClassOn turns the caller's object into the callback the model takes. The whole
    // enumeration runs inside the guard, and S_OK is returned once it has come to its end.
    return Guarded([&] {
        files_->EnumAllClasses(EnumClassOn(enumObject), fileType);
        return S_OK;
    });
}

STDMETHODIMP clsAllFilesObject::FindFunction(BSTR szFuncName, short retFileType, _clsOneFile** file)
{
    return NewOneFileObject(files_->FindFunction(TextOf(szFuncName), retFileType), file);
}

} // namespace codescan::win
