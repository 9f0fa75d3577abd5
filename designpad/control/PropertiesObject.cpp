/*
 * Gives automation clients access to one property set, converting strings, booleans and fonts
 * between COM and the form model. Work on the set goes through WithSet or Read, which check the
 * lifetime token before following the raw pointer; Parent is answered from the object's own
 * reference instead. Enumerating methods put an EnumDriver between the model's callback and the
 * client's object. Some methods need more than the set and test the concrete type of the object
 * behind it, doing nothing or giving a fallback when it does not fit.
 */
#include "PropertiesObject.h"

#include "Bstr.h"
#include "EnumDriver.h"
#include "designpad.h"
#include "ControlTypeLookups.h"
#include "FontObjects.h"
#include "QSiteEx.h"
#include "ResultCodes.h"

#include "ShapeSite.h"
#include "SiteBase.h"
#include "Variant.h"

#include <olectl.h>

#include <new>

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;
using velkast::com::ComPtr;
using velkast::com::AsVariantBool;

namespace designpad::win {

namespace {

// Detach gives up ownership, so the client that receives the string must free it with
// SysFreeString.
BSTR NewText(const std::string& text)
{
    return Bstr::FromAnsi(text).Detach();
}

} // namespace

// Holds the set by raw pointer without prolonging its life. The weak token is taken at the same
// time, and Set() consults it before each use.
PropertiesObject::PropertiesObject(Properties& set, IDispatch* parent)
    : DualObject(DIID_IProperties)
    , set_(&set)
    , alive_(set.Lifetime().Watch())
    , parent_(parent)
{
}

ComPtr<IDispatch> PropertiesObject::Wrap(Properties* set, IDispatch* parent)
{
    // ControlsObject relies on this: a missed hit test or an unknown name arrives here as a null
    // set and leaves as a null dispatch pointer.
    if (!set)
        return {};
    ComPtr<PropertiesObject> object(new (std::nothrow) PropertiesObject(*set, parent));
    ComPtr<IDispatch> dispatch;
    if (object)
        object->QueryInterface(IID_IDispatch, dispatch.ReceiveVoid());
    return dispatch;
}

STDMETHODIMP PropertiesObject::get_Selected(VARIANT_BOOL* value)
{
    // Read rejects a null value pointer before it looks at the set, so the getter can write
    // without a check of its own.
    return Read(value, [&](Properties& set) { return AsVariantBool(set.GetSelected()); });
}

STDMETHODIMP PropertiesObject::put_Selected(VARIANT_BOOL value)
{
    return WithSet([&](Properties& set) {
        // Compared with VARIANT_FALSE rather than VARIANT_TRUE, so a client that passes 1 instead
        // of -1 still selects.
        set.PutSelected(value != VARIANT_FALSE);
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::get_Parent(IDispatch** value)
{
    // No liveness check here: the parent does not depend on the set, so this works even after the
    // set is destroyed.
    if (!value)
        return E_POINTER;
    *value = parent_.Get();
    // The client receives a reference of its own and releases it; without the AddRef that release
    // would take away one held here. A null parent is answered as null with S_OK.
    if (*value)
        (*value)->AddRef();
    return S_OK;
}

STDMETHODIMP PropertiesObject::put_Parent(IDispatch*)
{
    // Parent is fixed when the object is wrapped, so assignment fails whatever the argument.
    return Fail(L"Can not set property", kSetNotSupported);
}

STDMETHODIMP PropertiesObject::CountProperties(long* result)
{
    return Read(result, [&](Properties& set) { return set.CountProperties(); });
}

STDMETHODIMP PropertiesObject::CountEvents(long* result)
{
    return Read(result, [&](Properties& set) { return set.CountEvents(); });
}

STDMETHODIMP PropertiesObject::UpdateProperties()
{
    return WithSet([&](Properties& set) {
        set.Refresh();
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::SetPropertyValue(BSTR name, BSTR value, VARIANT_BOOL setAtTarget, long* result)
{
    // Two outcomes travel separately. The model's verdict goes into *result as an HRESULT value,
    // while the method itself returns S_OK whenever the set is alive, so a client has to look at
    // *result to learn of a refused value. With a null result pointer nothing is set.
    return Read(result, [&](Properties& set) {
        return HresultOf(set.SetPropertyValue(AnsiFromBstr(name), AnsiFromBstr(value), setAtTarget != VARIANT_FALSE));
    });
}

STDMETHODIMP PropertiesObject::GetPropertyType(BSTR name, long* result)
{
    return Read(result, [&](Properties& set) { return static_cast<long>(set.GetPropertyType(AnsiFromBstr(name))); });
}

STDMETHODIMP PropertiesObject::GetClass(BSTR* result)
{
    return Read(result, [&](Properties& set) { return NewText(set.GetClass()); });
}

STDMETHODIMP PropertiesObject::GetEventText(BSTR eventName, BSTR* result)
{
    return Read(result, [&](Properties& set) { return NewText(set.GetEventText(AnsiFromBstr(eventName))); });
}

STDMETHODIMP PropertiesObject::SetEventText(BSTR eventName, BSTR eventText)
{
    return WithSet([&](Properties& set) {
        set.SetEventText(AnsiFromBstr(eventName), AnsiFromBstr(eventText));
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::InvokePropertyWindow()
{
    return WithSet([&](Properties& set) {
        // Only a site with a control object has a property frame of its own;
        // the control's own pages fill it. The frame is given the pages the
        // control names: without a page list the platform shows no frame.
        auto* site = dynamic_cast<QSiteEx*>(&set.Object());
        IUnknown* control = site ? site->GetControlUnknownEx() : nullptr;
        // The form, windowless objects and a site without a live control end here with S_OK and no
        // window.
        if (!control)
            return S_OK;
        // Zeroed so that a control without ISpecifyPropertyPages leaves a count of 0 and a null
        // array, which CoTaskMemFree accepts.
        CAUUID pages = {};
        ComPtr<ISpecifyPropertyPages> specify;
        if (SUCCEEDED(control->QueryInterface(IID_ISpecifyPropertyPages, specify.ReceiveVoid())))
            specify->GetPages(&pages);
        // The frame is modal, so this returns only once the user closes it, and the page array has
        // to stay allocated until then. Its result is not passed on to the client.
        OleCreatePropertyFrame(site->Container().SurfaceWindow(), 0, 0, L"Control ", 1, &control, pages.cElems,
            pages.pElems, GetUserDefaultLCID(), 0, nullptr);
        // GetPages allocates the array with the COM task allocator and leaves freeing it to the
        // caller.
        CoTaskMemFree(pages.pElems);
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::EnumProperties(IDispatch* enumObject)
{
    // A null object or one without the member is not an error: nothing is enumerated and the
    // client gets S_OK.
    return WithSet([&](Properties& set) {
        EnumDriver driver(enumObject);
        if (driver.SetMember(L"EnumProperties"))
            set.EnumProperties(
                [&](const std::string& name, const std::string& text) { return driver.Call(name, text); });
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::EnumEvents(IDispatch* enumObject)
{
    return WithSet([&](Properties& set) {
        EnumDriver driver(enumObject);
        if (driver.SetMember(L"EnumEvents"))
            set.EnumEvents([&](const std::string& name, const std::string& text, std::int32_t dispid) {
                return driver.Call(name, text, dispid);
            });
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::EnumNonEmptyEvents(IDispatch* enumObject)
{
    return WithSet([&](Properties& set) {
        EnumDriver driver(enumObject);
        // Calls the same client member as the full enumeration, so one handler object serves both
        // methods.
        if (driver.SetMember(L"EnumEvents"))
            set.EnumNonEmptyEvents([&](const std::string& name, const std::string& text, std::int32_t dispid) {
                return driver.Call(name, text, dispid);
            });
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::EnumValuesForProperty(BSTR propertyName, IDispatch* enumObject)
{
    return WithSet([&](Properties& set) {
        EnumDriver driver(enumObject);
        // The handler is called with two arguments, the value text and an empty string, because
        // EnumDriver has no one-argument form. A client's member must therefore accept both.
        if (driver.SetMember(L"EnumValuesForProperty"))
            set.EnumValuesForProperty(
                AnsiFromBstr(propertyName), [&](const std::string& text) { return driver.Call(text, std::string()); });
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::GetEventDefinition(BSTR eventName, VARIANT_BOOL, IDispatch* enumObject)
{
    return WithSet([&](Properties& set) {
        EnumDriver driver(enumObject);
        // The client's EnumEventParams receives position, name, type and enum name in that order.
        // The type is cast from unsigned to long to match the driver's signature.
        if (driver.SetMember(L"EnumEventParams"))
            set.GetEventDefinition(AnsiFromBstr(eventName),
                [&](int position, const std::string& name, std::uint32_t type, const std::string& enumName) {
                    return driver.Call(position, name, static_cast<long>(type), enumName);
                });
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::GetName(BSTR* result)
{
    return Read(result, [&](Properties& set) { return NewText(set.GetName()); });
}

STDMETHODIMP PropertiesObject::GetPropertyValue(BSTR propertyName, BSTR* result)
{
    return Read(result, [&](Properties& set) { return NewText(set.GetPropertyValue(AnsiFromBstr(propertyName))); });
}

STDMETHODIMP PropertiesObject::AddUserProperty(BSTR propertyName, BSTR initPropertyValue, VARIANT_BOOL* result)
{
    return Read(result, [&](Properties& set) {
        return AsVariantBool(set.AddUserProperty(AnsiFromBstr(propertyName), AnsiFromBstr(initPropertyValue)));
    });
}

STDMETHODIMP PropertiesObject::SortProperties()
{
    return WithSet([&](Properties& set) {
        set.SortProperties();
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::SortEvents()
{
    return WithSet([&](Properties& set) {
        set.SortEvents();
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::AddUserEvent(BSTR eventName, BSTR eventValue, VARIANT_BOOL* result)
{
    return Read(result, [&](Properties& set) {
        return AsVariantBool(set.AddUserEvent(AnsiFromBstr(eventName), AnsiFromBstr(eventValue)));
    });
}

STDMETHODIMP PropertiesObject::GetEventType(BSTR eventName, long* result)
{
    return Read(result, [&](Properties& set) {
        return static_cast<long>(set.GetEventType(AnsiFromBstr(eventName)));
    });
}

STDMETHODIMP PropertiesObject::GetValueFromControl(BSTR propertyName, VARIANT* outValue, VARIANT_BOOL* result)
{
    // Both pointers are checked before anything is written, so a bad call leaves the client's
    // variables as they were.
    if (!result || !outValue)
        return E_POINTER;
    return WithSet([&](Properties& set) {
        *result = VARIANT_FALSE;
        // Of the windowless objects only a shape reads a value directly: a
        // polygon's node table.
        const auto* shape = dynamic_cast<const ShapeSite*>(&set.Object());
        if (!shape)
            return S_OK;
        // An empty optional means the shape has no direct value under this name; *result stays
        // false and outValue keeps its old content.
        const std::optional<std::string> text = shape->ReadPropertyDirect(AnsiFromBstr(propertyName));
        if (!text)
            return S_OK;
        // Frees whatever the client's variant held before it is overwritten. The client must
        // therefore pass an initialised VARIANT, since clearing random bytes could free a stray
        // pointer.
        VariantClear(outValue);
        V_VT(outValue) = VT_BSTR;
        V_BSTR(outValue) = NewText(*text);
        *result = VARIANT_TRUE;
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::GetHelp(BSTR propertyName, BSTR* result)
{
    if (!result)
        return E_POINTER;
    return WithSet([&](Properties& set) {
        // Only a control's type library carries help; the windowless objects
        // and the form have none.
        const auto* site = dynamic_cast<const QSiteEx*>(&set.Object());
        *result = NewText(site ? ControlHelpText(site->GetControlUnknownEx(), site->Clsid(), AnsiFromBstr(propertyName))
                               : std::string("<unknown>"));
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::CountNonEmptyEvents(long* result)
{
    return Read(result, [&](Properties& set) { return set.CountNonEmptyEvents(); });
}

STDMETHODIMP PropertiesObject::CountVisibleProperties(long* result)
{
    return CountProperties(result);
}

STDMETHODIMP PropertiesObject::GetOriginalObject(IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return WithSet([&](Properties& set) {
        // Only a site with a control can answer its native dispatch interface. For other objects,
        // or a control without one, the client gets null and S_OK.
        if (const auto* site = dynamic_cast<const QSiteEx*>(&set.Object()); site && site->GetDispatch()) {
            *result = site->GetDispatch();
            (*result)->AddRef();
        }
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::get_Font(BSTR propertyName, IDispatch** value)
{
    if (!value)
        return E_POINTER;
    *value = nullptr;
    return WithSet([&](Properties& set) {
        // The name is resolved to a table entry first, because the object itself is read by
        // dispid. An unknown name gives a negative index, which must be ruled out before the table
        // is indexed; it and a property of another type both answer null with S_OK.
        const EntryTable& table = set.PropertyTable();
        const int index = table.Find(AnsiFromBstr(propertyName));
        if (index < 0 || table[index].Code() != kTypeFont)
            return S_OK;
        Value font;
        // The entry's type alone does not guarantee a font: the read may fail or the value may
        // hold none, so AsFont is tested before it is dereferenced.
        if (set.Object().GetPropertyValue(table[index].getDispid, font) != Result::ok || !font.AsFont())
            return S_OK;
        *value = MakeFontObject(*font.AsFont()).Detach();
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::putref_Font(BSTR propertyName, IDispatch* value)
{
    return WithSet([&](Properties& set) {
        // An object that yields no font description leaves the property unchanged, and the client
        // still gets S_OK.
        const std::optional<FontDescription> font = DescribeFont(value);
        if (font)
            set.PutFont(AnsiFromBstr(propertyName), *font);
        return S_OK;
    });
}

STDMETHODIMP PropertiesObject::get_PropertyVisible(BSTR name, VARIANT_BOOL* value)
{
    return Read(value, [&](Properties& set) { return AsVariantBool(set.GetPropertyVisible(AnsiFromBstr(name))); });
}

STDMETHODIMP PropertiesObject::put_PropertyVisible(BSTR name, VARIANT_BOOL value)
{
    return WithSet([&](Properties& set) {
        set.PutPropertyVisible(AnsiFromBstr(name), value != VARIANT_FALSE);
        return S_OK;
    });
}

} // namespace designpad::win
