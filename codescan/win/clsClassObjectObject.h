// clsClassObject as callers see it: one class of one file, its fields and
// its functions and variables by position or key.
#pragma once

#include "DualObject.h"
#include "codescan.h"

#include "clsClassObject.h"

#include <memory>

namespace codescan::win {

// Declares the automation face of one class, which holds no data of its own beyond a shared
// pointer to the model object. Property calls and look-ups all end at that object, so two wrappers
// of the same class show the same state.
class clsClassObjectObject : public velkast::com::DualObject<_clsClassObject> {
public:
    // The pointer is not tested here and the methods dereference it, so it must not be null.
    explicit clsClassObjectObject(std::shared_ptr<clsClassObject> cls) : class_(std::move(cls)) {}

    STDMETHODIMP get_Name(BSTR* value) override;
    STDMETHODIMP put_Name(BSTR value) override;
    STDMETHODIMP get_UserData(BSTR* value) override;
    STDMETHODIMP put_UserData(BSTR value) override;
    STDMETHODIMP get_UserId(long* value) override;
    STDMETHODIMP put_UserId(long value) override;
    STDMETHODIMP get_EndLine(long* value) override;
    STDMETHODIMP put_EndLine(long value) override;
    STDMETHODIMP get_CountFunc(short* count) override;
    STDMETHODIMP get_CountVars(short* count) override;
    STDMETHODIMP get_func(VARIANT index, _clsOneItem** item) override;
    STDMETHODIMP get_var(VARIANT index, _clsOneItem** item) override;
    STDMETHODIMP IsFunctionDefined(BSTR szFuncName, long* line) override;

protected:
    const wchar_t* SourceName() const override;

private:
    // Shared ownership keeps the model class alive while a caller still holds this object.
    std::shared_ptr<clsClassObject> class_;
};

} // namespace codescan::win
