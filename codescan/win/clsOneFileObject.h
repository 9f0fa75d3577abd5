// clsOneFile as callers see it: one file of the project, its fields, names
// and classes, its reparse and the enumeration of its classes.
#pragma once

#include "AutomationErrors.h"
#include "DualObject.h"
#include "codescan.h"

#include "clsOneFile.h"

#include <memory>
#include <utility>

namespace codescan::win {

// Declares the automation face of one project file over a shared model object. The methods hold no
// state between calls: what they read or change lives in the model, so other holders of the same
// file see it too. The private Guarded template is the common path for bodies that need
// CallGuarded around them.
class clsOneFileObject : public velkast::com::DualObject<_clsOneFile> {
public:
    // Takes over the caller's share of the model file. The pointer is not tested, and the methods
    // dereference it, so it must not be null.
    explicit clsOneFileObject(std::shared_ptr<clsOneFile> file) : file_(std::move(file)) {}

    STDMETHODIMP get_FileType(short* value) override;
    STDMETHODIMP put_FileType(short value) override;
    STDMETHODIMP get_Dirty(VARIANT_BOOL* value) override;
    STDMETHODIMP put_Dirty(VARIANT_BOOL value) override;
    STDMETHODIMP get_UserData(BSTR* value) override;
    STDMETHODIMP put_UserData(BSTR value) override;
    STDMETHODIMP get_UserId(long* value) override;
    STDMETHODIMP put_UserId(long value) override;
    STDMETHODIMP get_RelativeFilename(BSTR* name) override;
    STDMETHODIMP get_FileName(BSTR* name) override;
    STDMETHODIMP put_FileName(BSTR name) override;
    STDMETHODIMP get_Count(short* count) override;
    STDMETHODIMP get_item(VARIANT index, _clsClassObject** cls) override;
    STDMETHODIMP UpdateFile() override;
    STDMETHODIMP GetClass(BSTR className, _clsClassObject** cls) override;
    STDMETHODIMP FindClass_ByUserData(BSTR userData, _clsClassObject** cls) override;
    STDMETHODIMP EnumClasses(IDispatch* enumObject) override;
    STDMETHODIMP IsFunctionDefined(BSTR szFuncName, long* line) override;
    STDMETHODIMP InProc(long lineNum, _clsOneItem** function) override;
    STDMETHODIMP UpdateEmbeededFile(IDispatch* sourceObject) override;
    STDMETHODIMP get_PresentContent(VARIANT_BOOL* present) override;
    STDMETHODIMP put_PresentContent(VARIANT_BOOL present) override;

protected:
    const wchar_t* SourceName() const override;

private:
    // Supplies the interface id and source name, so that a method passes only its body. The body
    // has to return an HRESULT, which is why bodies that only call the model end with S_OK.
    template <class Body>
    HRESULT Guarded(Body&& body)
    {
        return CallGuarded(__uuidof(_clsOneFile), SourceName(), std::forward<Body>(body));
    }

    // Keeps the model file alive for as long as a caller holds this object.
    std::shared_ptr<clsOneFile> file_;
};

} // namespace codescan::win
