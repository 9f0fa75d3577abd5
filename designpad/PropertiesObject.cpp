/*
 * Exposes one object's Properties set to automation clients. Methods that need the set fetch it
 * through Set() and answer kObjectGone when it is null, so a wrapper can outlive its model.
 * Arguments are converted from BSTR to narrow strings on the way in and texts to new BSTRs on the
 * way out. Calls that only some objects support look at the concrete type behind set->Object() and
 * succeed with a null, false or placeholder answer for the rest. Enumerations hand each entry to a
 * member of the client's object through EnumDriver.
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

#include <olectl.h>

#include <new>

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;
using velkast::com::ComPtr;

namespace designpad::win {

namespace {

constexpr const wchar_t* kGone = L"The property set no longer exists";

// Makes a BSTR that belongs to the receiver: Detach gives up ownership here, and the automation
// caller frees the string.
BSTR NewText(const std::string& text)
{
    return Bstr::FromAnsi(text).Detach();
}

// VARIANT_TRUE is -1, whereas a C++ true converts to 1. A plain cast would give a value that
// compares unequal to VARIANT_TRUE in the client.
VARIANT_BOOL AsVariantBool(bool flag)
{
    return flag ? VARIANT_TRUE : VARIANT_FALSE;
}

} // namespace

// Takes a reference but stores a plain pointer with a lifetime watch, because the model and not
// this wrapper decides how long the set lives.
PropertiesObject::PropertiesObject(Properties& set, IDispatch* parent)
    : DualObject(DIID_IProperties)
    , set_(&set)
    , alive_(set.Lifetime().Watch())
    , parent_(parent)
{
}

// Accepts null, so that callers can pass on the outcome of a failed lookup unchecked. Null comes
// back for a null set and also when the allocation fails.
ComPtr<IDispatch> PropertiesObject::Wrap(Properties* set, IDispatch* parent)
{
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
    if (!value)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *value = AsVariantBool(set->GetSelected());
    return S_OK;
}

STDMETHODIMP PropertiesObject::put_Selected(VARIANT_BOOL value)
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    // Both -1 and 1 select the object; only 0 deselects it.
    set->PutSelected(value != VARIANT_FALSE);
    return S_OK;
}

// Does not ask for the set, so the parent can still be read after the set is gone. The extra
// reference is the caller's to release, and an object made without a parent answers null with
// S_OK.
STDMETHODIMP PropertiesObject::get_Parent(IDispatch** value)
{
    if (!value)
        return E_POINTER;
    *value = parent_.Get();
    if (*value)
        (*value)->AddRef();
    return S_OK;
}

STDMETHODIMP PropertiesObject::put_Parent(IDispatch*)
{
    // The member has a setter only to refuse the write with the error automation clients expect
    // for a read-only property.
    return Fail(L"Can not set property", kSetNotSupported);
}

STDMETHODIMP PropertiesObject::CountProperties(long* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = set->CountProperties();
    return S_OK;
}

STDMETHODIMP PropertiesObject::CountEvents(long* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = set->CountEvents();
    return S_OK;
}

STDMETHODIMP PropertiesObject::UpdateProperties()
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    set->Refresh();
    return S_OK;
}

// Reports on two levels. The returned HRESULT only says whether the call reached a living set;
// whether the value was accepted is in the result argument, as an HRESULT made from the model's
// own result code. A rejected value thus comes back as S_OK with a failure code in the result.
STDMETHODIMP PropertiesObject::SetPropertyValue(BSTR name, BSTR value, VARIANT_BOOL setAtTarget, long* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = HresultOf(set->SetPropertyValue(AnsiFromBstr(name), AnsiFromBstr(value), setAtTarget != VARIANT_FALSE));
    return S_OK;
}

STDMETHODIMP PropertiesObject::GetPropertyType(BSTR name, long* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = static_cast<long>(set->GetPropertyType(AnsiFromBstr(name)));
    return S_OK;
}

STDMETHODIMP PropertiesObject::GetClass(BSTR* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = NewText(set->GetClass());
    return S_OK;
}

STDMETHODIMP PropertiesObject::GetEventText(BSTR eventName, BSTR* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = NewText(set->GetEventText(AnsiFromBstr(eventName)));
    return S_OK;
}

STDMETHODIMP PropertiesObject::SetEventText(BSTR eventName, BSTR eventText)
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    set->SetEventText(AnsiFromBstr(eventName), AnsiFromBstr(eventText));
    return S_OK;
}

// Shows the property frame of an ActiveX control. For an object that is not a control site, or a
// site without a control, it does nothing and succeeds.
STDMETHODIMP PropertiesObject::InvokePropertyWindow()
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    // Only a site with a control object has a property frame of its own;
    // the control's own pages fill it. The frame is given the pages the
    // control names: without a page list the platform shows no frame.
    auto* site = dynamic_cast<QSiteEx*>(&set->Object());
    // A non-null control implies a non-null site, which the use of site further down relies on.
    IUnknown* control = site ? site->GetControlUnknownEx() : nullptr;
    if (!control)
        return S_OK;
    // Zeroed because GetPages may never run or may fail: the count is then 0 and the pointer null,
    // which the frame call and CoTaskMemFree both accept.
    CAUUID pages = {};
    ComPtr<ISpecifyPropertyPages> specify;
    if (SUCCEEDED(control->QueryInterface(IID_ISpecifyPropertyPages, specify.ReceiveVoid())))
        specify->GetPages(&pages);
    // The frame is modal, so this call returns only when the user closes it. Messages are handled
    // meanwhile, and nothing after it touches the set or the site again.
    OleCreatePropertyFrame(site->Container().SurfaceWindow(), 0, 0, L"Control ", 1, &control, pages.cElems,
        pages.pElems, GetUserDefaultLCID(), 0, nullptr);
    // The callee of GetPages allocates the page list with the COM task allocator, and the caller
    // has to free it.
    CoTaskMemFree(pages.pElems);
    return S_OK;
}

STDMETHODIMP PropertiesObject::EnumProperties(IDispatch* enumObject)
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    EnumDriver driver(enumObject);
    // SetMember picks the member of the client's object that driver.Call will use. If it fails, no
    // entry is sent and the method still answers S_OK.
    if (driver.SetMember(L"EnumProperties"))
        set->EnumProperties([&](const std::string& name, const std::string& text) { return driver.Call(name, text); });
    return S_OK;
}

STDMETHODIMP PropertiesObject::EnumEvents(IDispatch* enumObject)
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    EnumDriver driver(enumObject);
    if (driver.SetMember(L"EnumEvents"))
        set->EnumEvents([&](const std::string& name, const std::string& text, std::int32_t dispid) {
            // The result of the client's call goes back to the model's enumeration, here as in the
            // other enumerations.
            return driver.Call(name, text, dispid);
        });
    return S_OK;
}

STDMETHODIMP PropertiesObject::EnumNonEmptyEvents(IDispatch* enumObject)
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    EnumDriver driver(enumObject);
    // Uses the same member name as the full enumeration, so one client object can serve both calls
    // with one EnumEvents method.
    if (driver.SetMember(L"EnumEvents"))
        set->EnumNonEmptyEvents([&](const std::string& name, const std::string& text, std::int32_t dispid) {
            return driver.Call(name, text, dispid);
        });
    return S_OK;
}

STDMETHODIMP PropertiesObject::EnumValuesForProperty(BSTR propertyName, IDispatch* enumObject)
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    EnumDriver driver(enumObject);
    // The client's member receives two arguments for each value: the value's text and an empty
    // string.
    if (driver.SetMember(L"EnumValuesForProperty"))
        set->EnumValuesForProperty(
            AnsiFromBstr(propertyName), [&](const std::string& text) { return driver.Call(text, std::string()); });
    return S_OK;
}

// Describes an event's parameters one at a time to the client's EnumEventParams member, as
// position, name, type and enumeration name. The boolean argument is accepted but has no influence
// on the outcome.
STDMETHODIMP PropertiesObject::GetEventDefinition(BSTR eventName, VARIANT_BOOL, IDispatch* enumObject)
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    EnumDriver driver(enumObject);
    if (driver.SetMember(L"EnumEventParams"))
        set->GetEventDefinition(AnsiFromBstr(eventName),
            [&](int position, const std::string& name, std::uint32_t type, const std::string& enumName) {
                // The unsigned type is sent as a long, the integer type used for types throughout
                // this interface.
                return driver.Call(position, name, static_cast<long>(type), enumName);
            });
    return S_OK;
}

STDMETHODIMP PropertiesObject::GetName(BSTR* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = NewText(set->GetName());
    return S_OK;
}

STDMETHODIMP PropertiesObject::GetPropertyValue(BSTR propertyName, BSTR* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = NewText(set->GetPropertyValue(AnsiFromBstr(propertyName)));
    return S_OK;
}

STDMETHODIMP PropertiesObject::AddUserProperty(BSTR propertyName, BSTR initPropertyValue, VARIANT_BOOL* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = AsVariantBool(set->AddUserProperty(AnsiFromBstr(propertyName), AnsiFromBstr(initPropertyValue)));
    return S_OK;
}

STDMETHODIMP PropertiesObject::SortProperties()
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    set->SortProperties();
    return S_OK;
}

STDMETHODIMP PropertiesObject::SortEvents()
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    set->SortEvents();
    return S_OK;
}

STDMETHODIMP PropertiesObject::AddUserEvent(BSTR eventName, BSTR eventValue, VARIANT_BOOL* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = AsVariantBool(set->AddUserEvent(AnsiFromBstr(eventName), AnsiFromBstr(eventValue)));
    return S_OK;
}

STDMETHODIMP PropertiesObject::GetEventType(BSTR eventName, long* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = static_cast<long>(set->GetEventType(AnsiFromBstr(eventName)));
    return S_OK;
}

// Reads a value straight from the object instead of from the property set. The boolean result
// tells whether there was one. When it is VARIANT_FALSE the method still answers S_OK, and the
// caller's variant is left as it was.
STDMETHODIMP PropertiesObject::GetValueFromControl(BSTR propertyName, VARIANT* outValue, VARIANT_BOOL* result)
{
    if (!result || !outValue)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = VARIANT_FALSE;
    // Of the windowless objects only a shape reads a value directly: a
    // polygon's node table.
    const auto* shape = dynamic_cast<const ShapeSite*>(&set->Object());
    if (!shape)
        return S_OK;
    const std::optional<std::string> text = shape->ReadPropertyDirect(AnsiFromBstr(propertyName));
    // A shape without a direct value for this name ends like an object that is no shape: S_OK and
    // VARIANT_FALSE.
    if (!text)
        return S_OK;
    // Frees whatever the caller's variant held before it is overwritten, so the caller must pass
    // an initialised variant. It is cleared only once there is a text to put in its place.
    VariantClear(outValue);
    V_VT(outValue) = VT_BSTR;
    V_BSTR(outValue) = NewText(*text);
    *result = VARIANT_TRUE;
    return S_OK;
}

STDMETHODIMP PropertiesObject::GetHelp(BSTR propertyName, BSTR* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    // Only a control's type library carries help; the windowless objects
    // and the form have none.
    const auto* site = dynamic_cast<const QSiteEx*>(&set->Object());
    *result = NewText(site ? ControlHelpText(site->GetControlUnknownEx(), site->Clsid(), AnsiFromBstr(propertyName))
                           : std::string("<unknown>"));
    return S_OK;
}

STDMETHODIMP PropertiesObject::CountNonEmptyEvents(long* result)
{
    if (!result)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *result = set->CountNonEmptyEvents();
    return S_OK;
}

// Gives the same number as CountProperties and shares its checks for a null pointer and a vanished
// set.
STDMETHODIMP PropertiesObject::CountVisibleProperties(long* result)
{
    return CountProperties(result);
}

// Hands out the dispatch interface of the ActiveX control itself, not a wrapper. Objects that are
// no control site, and controls without a dispatch interface, give null with S_OK.
STDMETHODIMP PropertiesObject::GetOriginalObject(IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    // The site keeps its own reference, so the caller's copy needs an AddRef to balance its later
    // Release.
    if (const auto* site = dynamic_cast<const QSiteEx*>(&set->Object()); site && site->GetDispatch()) {
        *result = site->GetDispatch();
        (*result)->AddRef();
    }
    return S_OK;
}

// Answers a font object for a property of font type. An unknown name, a property of another type
// and a value that cannot be read all give null with S_OK.
STDMETHODIMP PropertiesObject::get_Font(BSTR propertyName, IDispatch** value)
{
    if (!value)
        return E_POINTER;
    *value = nullptr;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    const EntryTable& table = set->PropertyTable();
    const int index = table.Find(AnsiFromBstr(propertyName));
    // A negative index means the name was not found, so it must be tested before the table is
    // indexed.
    if (index < 0 || table[index].Code() != kTypeFont)
        return S_OK;
    Value font;
    // The value is read from the object by the entry's dispatch id, and AsFont gives null when
    // what came back is not a font.
    if (set->Object().GetPropertyValue(table[index].getDispid, font) != Result::ok || !font.AsFont())
        return S_OK;
    *value = MakeFontObject(*font.AsFont()).Detach();
    return S_OK;
}

// Takes over the look of the font, not the object: the set receives a description read from the
// client's font. If none can be read, the property stays unchanged and the call still succeeds.
STDMETHODIMP PropertiesObject::putref_Font(BSTR propertyName, IDispatch* value)
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    const std::optional<FontDescription> font = DescribeFont(value);
    if (font)
        set->PutFont(AnsiFromBstr(propertyName), *font);
    return S_OK;
}

STDMETHODIMP PropertiesObject::get_PropertyVisible(BSTR name, VARIANT_BOOL* value)
{
    if (!value)
        return E_POINTER;
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    *value = AsVariantBool(set->GetPropertyVisible(AnsiFromBstr(name)));
    return S_OK;
}

STDMETHODIMP PropertiesObject::put_PropertyVisible(BSTR name, VARIANT_BOOL value)
{
    Properties* set = Set();
    if (!set)
        return Fail(kGone, kObjectGone);
    // As with the other flags, any value but VARIANT_FALSE counts as true.
    set->PutPropertyVisible(AnsiFromBstr(name), value != VARIANT_FALSE);
    return S_OK;
}

} // namespace designpad::win
