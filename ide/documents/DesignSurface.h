// The form designer's view of its design surface and of the property sets
// of the form and its controls: their members called by name, typed as the
// designer uses them. A failing call raises the run-time error of the error
// convention; a property set answers a failure code of its own for a name
// it does not know.
#pragma once

#include "ComPtr.h"
#include "Variant.h"

#include <ole2.h>

#include <string>

namespace velkast::documents {

class PropertySet {
public:
    PropertySet() = default;
    explicit PropertySet(IDispatch* set) : set_(set) {}

    IDispatch* Object() const { return set_.Get(); }
    explicit operator bool() const { return set_.Get() != nullptr; }

    std::wstring GetName() const;
    std::wstring GetClass() const;
    // The form's own set is of the class "Form".
    bool IsForm() const { return GetClass() == L"Form"; }
    std::wstring GetPropertyValue(const std::wstring& name) const;
    // A value read as a number; 0 for a text that is none.
    double NumericValue(const std::wstring& name) const;
    // Answers the set's result: 0 when set, a failure code otherwise.
    long SetPropertyValue(const std::wstring& name, const std::wstring& value, bool setAtTarget);
    long GetPropertyType(const std::wstring& name) const;
    bool Selected() const;
    void SetSelected(bool selected);
    std::wstring GetHelp(const std::wstring& name) const;
    void InvokePropertyWindow();
    bool AddUserProperty(const std::wstring& name, const std::wstring& value);
    // True hides the entry from the property window.
    void SetPropertyVisible(const std::wstring& name, bool hidden);

private:
    com::ComPtr<IDispatch> set_;
};

class DesignSurface {
public:
    explicit DesignSurface(IDispatch* surface) : surface_(surface) {}

    IDispatch* Object() const { return surface_; }

    PropertySet Properties() const;
    com::ComPtr<IDispatch> Controls() const;
    long ControlCount() const;
    long CountSelected() const;
    // The control at a 0-based index.
    PropertySet Control(long index) const;

    long ZoomFactor() const;
    bool Dirty() const;

    com::Variant Call(const wchar_t* name, std::initializer_list<com::Variant> arguments = {}) const;
    com::Variant Get(const wchar_t* name) const;
    void Put(const wchar_t* name, const com::Variant& value);

private:
    IDispatch* surface_;
};

}
