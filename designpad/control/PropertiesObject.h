// PropertiesObject: IProperties, the automation face of one property set of
// the form model (the form's own or a site's). It answers by name through
// the hidden dual of the private type library and stops answering once the
// set it stands for is destroyed.
#pragma once

#include "DualObject.h"
#include "ResultCodes.h"
#include "designpad_private.h"

#include "Properties.h"

#include <memory>

namespace designpad::win {

class PropertiesObject : public velkast::com::DualObject<IPropertiesDispatch> {
public:
    // The dispatch interface of a set for a client; nothing for no set.
    // parent is the design surface control answered by Parent (may be null).
    static velkast::com::ComPtr<IDispatch> Wrap(Properties* set, IDispatch* parent);

    // IPropertiesDispatch
    STDMETHODIMP get_Selected(VARIANT_BOOL* value) override;
    STDMETHODIMP put_Selected(VARIANT_BOOL value) override;
    STDMETHODIMP get_Parent(IDispatch** value) override;
    STDMETHODIMP put_Parent(IDispatch* value) override;
    STDMETHODIMP CountProperties(long* result) override;
    STDMETHODIMP CountEvents(long* result) override;
    STDMETHODIMP UpdateProperties() override;
    STDMETHODIMP SetPropertyValue(BSTR name, BSTR value, VARIANT_BOOL setAtTarget, long* result) override;
    STDMETHODIMP GetPropertyType(BSTR name, long* result) override;
    STDMETHODIMP GetClass(BSTR* result) override;
    STDMETHODIMP GetEventText(BSTR eventName, BSTR* result) override;
    STDMETHODIMP SetEventText(BSTR eventName, BSTR eventText) override;
    STDMETHODIMP InvokePropertyWindow() override;
    STDMETHODIMP EnumProperties(IDispatch* enumObject) override;
    STDMETHODIMP EnumEvents(IDispatch* enumObject) override;
    STDMETHODIMP EnumValuesForProperty(BSTR propertyName, IDispatch* enumObject) override;
    STDMETHODIMP GetName(BSTR* result) override;
    STDMETHODIMP GetPropertyValue(BSTR propertyName, BSTR* result) override;
    STDMETHODIMP AddUserProperty(BSTR propertyName, BSTR initPropertyValue, VARIANT_BOOL* result) override;
    STDMETHODIMP SortProperties() override;
    STDMETHODIMP SortEvents() override;
    STDMETHODIMP GetEventDefinition(BSTR eventName, VARIANT_BOOL returnEnumNames, IDispatch* enumObject) override;
    STDMETHODIMP AddUserEvent(BSTR eventName, BSTR eventValue, VARIANT_BOOL* result) override;
    STDMETHODIMP GetEventType(BSTR eventName, long* result) override;
    STDMETHODIMP GetValueFromControl(BSTR propertyName, VARIANT* outValue, VARIANT_BOOL* result) override;
    STDMETHODIMP GetHelp(BSTR propertyName, BSTR* result) override;
    STDMETHODIMP CountNonEmptyEvents(long* result) override;
    STDMETHODIMP EnumNonEmptyEvents(IDispatch* enumObject) override;
    STDMETHODIMP CountVisibleProperties(long* result) override;
    STDMETHODIMP GetOriginalObject(IDispatch** result) override;
    STDMETHODIMP get_Font(BSTR propertyName, IDispatch** value) override;
    STDMETHODIMP putref_Font(BSTR propertyName, IDispatch* value) override;
    STDMETHODIMP get_PropertyVisible(BSTR name, VARIANT_BOOL* value) override;
    STDMETHODIMP put_PropertyVisible(BSTR name, VARIANT_BOOL value) override;

protected:
    const wchar_t* SourceName() const override { return L"DESIGNPAD.Properties"; }

private:
    static constexpr const wchar_t* kGone = L"The property set no longer exists";

    PropertiesObject(Properties& set, IDispatch* parent);

    // The set, or null once it is gone.
    Properties* Set() const { return alive_.expired() ? nullptr : set_; }
    // Runs action on the set; fails with kObjectGone once the set is gone.
    template <class Action>
    HRESULT WithSet(Action action)
    {
        Properties* set = Set();
        return set ? action(*set) : Fail(kGone, kObjectGone);
    }
    // Answers *result with what getter reads of the set.
    template <class Result, class Getter>
    HRESULT Read(Result* result, Getter getter)
    {
        if (!result)
            return E_POINTER;
        return WithSet([&](Properties& set) {
            *result = getter(set);
            return S_OK;
        });
    }

    Properties* set_;
    std::weak_ptr<const void> alive_;
    velkast::com::ComPtr<IDispatch> parent_;
};

} // namespace designpad::win
