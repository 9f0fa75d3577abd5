// The property exchange over a property bag (IPersistPropertyBag): each
// property under its persisted name, the version under "_Version". A value
// the bag lacks, or cannot give in the property's type, takes its default.
#pragma once

#include "PropertyExchange.h"

namespace velkast::activex {

class BagReader final : public PropertyExchange {
public:
    BagReader(IPropertyBag& bag, IErrorLog* errorLog, DWORD defaultVersion);

    void Long(const wchar_t* name, long& value, long defaultValue) override;
    void Bool(const wchar_t* name, bool& value, bool defaultValue) override;
    void Text(const wchar_t* name, std::wstring& value, std::wstring_view defaultValue) override;
    void Font(const wchar_t* name, com::ComPtr<IFont>& value, IFont* defaultValue) override;
    void Picture(const wchar_t* name, com::ComPtr<IPictureDisp>& value) override;

private:
    // The bag's value converted to `type`; false when missing or not convertible.
    bool ReadAs(const wchar_t* name, VARTYPE type, VARIANT& value);

    IPropertyBag& bag_;
    IErrorLog* errorLog_;
};

class BagWriter final : public PropertyExchange {
public:
    // With storeDefaults false a value equal to its default is left out of
    // the bag (the version too, which is its own default), as controls do
    // whose readers fall back on the same defaults.
    BagWriter(IPropertyBag& bag, DWORD version, bool storeDefaults = true);

    void Long(const wchar_t* name, long& value, long defaultValue) override;
    void Bool(const wchar_t* name, bool& value, bool defaultValue) override;
    void Text(const wchar_t* name, std::wstring& value, std::wstring_view defaultValue) override;
    void Font(const wchar_t* name, com::ComPtr<IFont>& value, IFont* defaultValue) override;
    void Picture(const wchar_t* name, com::ComPtr<IPictureDisp>& value) override;

private:
    void Write(const wchar_t* name, VARIANT& value);

    IPropertyBag& bag_;
    bool storeDefaults_;
};

} // namespace velkast::activex
