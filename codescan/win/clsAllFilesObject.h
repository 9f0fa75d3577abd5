// clsAllFiles as callers see it: the project's files by position and key,
// adding and removing files, the find operations and the class enumeration.
#pragma once

#include "AutomationErrors.h"
#include "DualObject.h"
#include "codescan.h"

#include "clsAllFiles.h"

#include <memory>
#include <utility>

namespace codescan::win {

class clsAllFilesObject : public velkast::com::DualObject<_clsAllFiles> {
public:
    // The collection lives as long as the owner that the pointer shares.
    explicit clsAllFilesObject(std::shared_ptr<clsAllFiles> files) : files_(std::move(files)) {}

    STDMETHODIMP Add(BSTR fileName, short nFileType, _clsOneFile** file) override;
    STDMETHODIMP get_Count(short* count) override;
    STDMETHODIMP get_item(VARIANT index, _clsOneFile** file) override;
    STDMETHODIMP UpdateAllFiles() override;
    STDMETHODIMP Remove(BSTR fileName, VARIANT_BOOL* removed) override;
    STDMETHODIMP FindFile(BSTR fileName, _clsOneFile** file) override;
    STDMETHODIMP FindClass(BSTR className, short retFileType, _clsClassObject** cls) override;
    STDMETHODIMP FindClass_ByUserData(BSTR userData, short retFileType, _clsClassObject** cls) override;
    STDMETHODIMP FindClass_File(BSTR className, short retFileType, _clsOneFile** file) override;
    STDMETHODIMP EnumAllClasses(IDispatch* enumObject, short fileType) override;
    STDMETHODIMP FindFunction(BSTR szFuncName, short retFileType, _clsOneFile** file) override;

protected:
    const wchar_t* SourceName() const override;

private:
    template <class Body>
    HRESULT Guarded(Body&& body)
    {
        return CallGuarded(__uuidof(_clsAllFiles), SourceName(), std::forward<Body>(body));
    }

    std::shared_ptr<clsAllFiles> files_;
};

} // namespace codescan::win
