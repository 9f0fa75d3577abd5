// PropertyExchange: a control lists its persisted properties once, each as
// (persisted name, value, default), and the same list loads them from, saves
// them to, or resets them to their defaults in a stream or a property bag.
#pragma once

#include "ComPtr.h"

#include <ocidl.h>
#include <olectl.h>

#include <string>
#include <string_view>

namespace velkast::activex {

class PropertyExchange {
public:
    virtual ~PropertyExchange() = default;

    // True when the values are being set (loaded or reset), false when saved.
    bool IsLoading() const { return loading_; }
    // The property-set version of the state: as found when loading, the
    // control's own when saving or resetting.
    DWORD Version() const { return version_; }
    // The first failure met; later properties are left alone after one.
    HRESULT Result() const { return result_; }

    virtual void Long(const wchar_t* name, long& value, long defaultValue) = 0;
    virtual void Bool(const wchar_t* name, bool& value, bool defaultValue) = 0;
    virtual void Text(const wchar_t* name, std::wstring& value, std::wstring_view defaultValue) = 0;
    // A font object; loading gives the control a font of its own.
    virtual void Font(const wchar_t* name, com::ComPtr<IFont>& value, IFont* defaultValue) = 0;
    // A picture object, shared rather than copied; its default is none.
    virtual void Picture(const wchar_t* name, com::ComPtr<IPictureDisp>& value) = 0;

    void Color(const wchar_t* name, OLE_COLOR& value, OLE_COLOR defaultValue);
    void Short(const wchar_t* name, short& value, short defaultValue);

protected:
    PropertyExchange(bool loading, DWORD version) : loading_(loading), version_(version) {}

    void SetVersion(DWORD version) { version_ = version; }
    bool Failed() const { return FAILED(result_); }
    void Fail(HRESULT result)
    {
        if (SUCCEEDED(result_))
            result_ = result;
    }

private:
    bool loading_;
    DWORD version_;
    HRESULT result_ = S_OK;
};

// Sets every property to its default: the state of a new control.
class DefaultsExchange final : public PropertyExchange {
public:
    explicit DefaultsExchange(DWORD version) : PropertyExchange(true, version) {}

    void Long(const wchar_t* name, long& value, long defaultValue) override;
    void Bool(const wchar_t* name, bool& value, bool defaultValue) override;
    void Text(const wchar_t* name, std::wstring& value, std::wstring_view defaultValue) override;
    void Font(const wchar_t* name, com::ComPtr<IFont>& value, IFont* defaultValue) override;
    void Picture(const wchar_t* name, com::ComPtr<IPictureDisp>& value) override;
};

// A font of the control's own, copied from `font` (none stays none).
HRESULT CloneFont(IFont* font, com::ComPtr<IFont>& copy);

} // namespace velkast::activex
