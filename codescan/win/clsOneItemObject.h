// clsOneItem as callers see it: the eight fields of one function or variable.
#pragma once

#include "DualObject.h"
#include "codescan.h"

#include "clsOneItem.h"

#include <memory>

namespace codescan::win {

// Declares the automation face of one function or variable, made up of paired getters and setters
// over a shared model item. Since nothing is cached in the wrapper, a value put through one
// wrapper is what another wrapper of the same item reads.
class clsOneItemObject : public velkast::com::DualObject<_clsOneItem> {
public:
    // The pointer is moved in untested and each property dereferences it, so it must not be null.
    explicit clsOneItemObject(std::shared_ptr<clsOneItem> item) : item_(std::move(item)) {}

    STDMETHODIMP get_Name(BSTR* value) override;
    STDMETHODIMP put_Name(BSTR value) override;
    STDMETHODIMP get_Line(long* value) override;
    STDMETHODIMP put_Line(long value) override;
    STDMETHODIMP get_Scope(short* value) override;
    STDMETHODIMP put_Scope(short value) override;
    STDMETHODIMP get_Used(VARIANT_BOOL* value) override;
    STDMETHODIMP put_Used(VARIANT_BOOL value) override;
    STDMETHODIMP get_UserData(BSTR* value) override;
    STDMETHODIMP put_UserData(BSTR value) override;
    STDMETHODIMP get_UserId(long* value) override;
    STDMETHODIMP put_UserId(long value) override;
    STDMETHODIMP get_Params(BSTR* value) override;
    STDMETHODIMP put_Params(BSTR value) override;
    STDMETHODIMP get_KeyVal(BSTR* value) override;
    STDMETHODIMP put_KeyVal(BSTR value) override;

protected:
    const wchar_t* SourceName() const override;

private:
    // Keeps the item alive while a caller holds this object.
    std::shared_ptr<clsOneItem> item_;
};

} // namespace codescan::win
