// The tests' stub control and its class object.
#include "StubControl.h"

#include "TypeInfoFixture.h"

#include "Module.h"

#include <cstring>
#include <new>

using velkast::com::ComPtr;

namespace designpad::test {

// Supplies a control that lives in the test process and is described by the type library in this
// program's own module. StubControlClass registers a StubFactory with COM; a host that creates the
// class gets a StubControl from it, which answers from the static settings and its table of
// values. A StubControlClass therefore has to be alive whenever the class is created. The library
// is loaded without being registered, and if loading fails the returned pointer is empty.
ComPtr<ITypeLib> FixtureLibrary()
{
    ComPtr<ITypeLib> library;
    LoadTypeLibEx(velkast::com::ModulePath().c_str(), REGKIND_NONE, library.Receive());
    return library;
}

// Read at the moment of each call and not copied into the control, so a change also affects
// controls that already exist.
StubControl::Settings StubControl::settings;
// Holds no reference. The destructor resets it, so it is null once the newest control is gone.
StubControl* StubControl::last = nullptr;

namespace {

// The same class id as kStubClass, written as a registry path. Everything below it is deleted when
// StubControlClass goes.
const std::wstring kClassKey = L"CLSID\\{5D0C4A16-2B7E-4C61-9E0A-3F1D2C4B5A60}";

// Makes a new StubControl on each request and keeps the library referenced for as long as COM
// holds the factory.
class StubFactory : public velkast::com::RefCounted<IClassFactory> {
public:
    explicit StubFactory(ITypeLib& fixture)
        : fixture_(&fixture)
    {
    }

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        *object = riid == IID_IUnknown || riid == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        *object = nullptr;
        // An outer object is refused because StubControl has no separate inner IUnknown to give
        // it.
        if (outer)
            return CLASS_E_NOAGGREGATION;
        ComPtr<ITypeInfo> coclass, dispatchInfo;
        // The control needs two descriptions: the coclass for GetClassInfo, and the dispatch
        // interface for GetTypeInfo and for looking up names.
        fixture_->GetTypeInfoOfGuid(CLSID_TypeInfoFixture, coclass.Receive());
        fixture_->GetTypeInfoOfGuid(DIID__DFixtureFirst, dispatchInfo.Receive());
        // The local pointer keeps the control alive during QueryInterface, which takes the
        // caller's own reference on success.
        ComPtr<StubControl> control(new (std::nothrow) StubControl(coclass, dispatchInfo));
        return control ? control->QueryInterface(riid, object) : E_OUTOFMEMORY;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    ComPtr<ITypeLib> fixture_;
};

VARIANT LongVariant(long value)
{
    VARIANT variant;
    VariantInit(&variant);
    V_VT(&variant) = VT_I4;
    V_I4(&variant) = value;
    return variant;
}

} // namespace

StubControl::StubControl(ComPtr<ITypeInfo> coclass, ComPtr<ITypeInfo> dispatchInfo)
    : coclass_(std::move(coclass))
    , dispatchInfo_(std::move(dispatchInfo))
{
    // Tint, Extent, Border and Count: the enumeration's and the alias's values.
    values[1] = LongVariant(255);
    values[2] = LongVariant(100);
    values[3] = LongVariant(5);
    values[6] = LongVariant(7);
    // A newer control simply takes the place of the older one here.
    last = this;
}

StubControl::~StubControl()
{
    // A VARIANT has no destructor, so the map would not free what its values may own.
    for (auto& [id, value] : values)
        VariantClear(&value);
    // An older control may die after a newer one was made; the test keeps it from wiping the
    // pointer to the newer one.
    if (last == this)
        last = nullptr;
}

void StubControl::ChangeValue(DISPID id, long value)
{
    // An id not yet in the table gets a zeroed entry, which is VT_EMPTY and can be cleared without
    // effect.
    VariantClear(&values[id]);
    values[id] = LongVariant(value);
    // The notice carries neither format nor data: the sink learns that something changed and has
    // to ask for the values itself.
    if (dataSink)
        dataSink->OnDataChange(nullptr, nullptr);
}

STDMETHODIMP StubControl::QueryInterface(REFIID riid, void** object)
{
    *object = nullptr;
    // IUnknown is reached through several bases, so one of them is fixed as the answer; COM needs
    // the same pointer each time to recognise an object.
    if (riid == IID_IUnknown || riid == IID_IOleObject)
        *object = static_cast<IOleObject*>(this);
    else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceObject)
        *object = static_cast<IOleInPlaceObject*>(this);
    else if (riid == IID_IOleInPlaceActiveObject)
        *object = static_cast<IOleInPlaceActiveObject*>(this);
    else if (riid == IID_IViewObject || riid == IID_IViewObject2)
        *object = static_cast<IViewObject2*>(this);
    else if (riid == IID_IDataObject)
        *object = static_cast<IDataObject*>(this);
    else if (riid == IID_IProvideClassInfo)
        *object = static_cast<IProvideClassInfo*>(this);
    else if (riid == IID_IDispatch)
        *object = static_cast<IDispatch*>(this);
    else {
        // Remembers that a host looked for connection points, although the request is refused.
        // Once set, the flag stays set.
        askedForConnectionPoints = askedForConnectionPoints || riid == IID_IConnectionPointContainer;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP StubControl::SetClientSite(IOleClientSite* site)
{
    // Replacing the pointer lets go of the former site, and a null site just clears it.
    site_ = ComPtr<IOleClientSite>(site);
    return S_OK;
}

STDMETHODIMP StubControl::GetClientSite(IOleClientSite** site)
{
    *site = site_.Get();
    if (*site)
        (*site)->AddRef();
    return S_OK;
}

STDMETHODIMP StubControl::DoVerb(LONG verb, LPMSG, IOleClientSite*, LONG, HWND parent, LPCRECT rect)
{
    // Only in-place activation is accepted, and only when the settings ask for activation while
    // visible and a parent window is given. Other verbs fail.
    if (verb != OLEIVERB_INPLACEACTIVATE || !(settings.miscStatus & OLEMISC_ACTIVATEWHENVISIBLE) || !parent)
        return E_FAIL;
    window = CreateWindowExW(0, L"STATIC", L"stub", WS_CHILD | WS_VISIBLE, rect->left, rect->top,
        rect->right - rect->left, rect->bottom - rect->top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    return window ? S_OK : E_FAIL;
}

STDMETHODIMP StubControl::GetUserType(DWORD, LPOLESTR* userType)
{
    if (!settings.userType)
        return E_FAIL;
    // One more character for the terminating zero. The memory comes from the COM task allocator
    // because the caller is the one to free it.
    const std::size_t bytes = (settings.userType->size() + 1) * sizeof(wchar_t);
    *userType = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    std::memcpy(*userType, settings.userType->c_str(), bytes);
    return S_OK;
}

STDMETHODIMP StubControl::SetExtent(DWORD, SIZEL* size)
{
    // Taken over as given; both forms of GetExtent report it back, whichever aspect is asked for.
    extent_ = *size;
    return S_OK;
}

STDMETHODIMP StubControl::GetExtent(DWORD, SIZEL* size)
{
    *size = extent_;
    return S_OK;
}

STDMETHODIMP StubControl::GetMiscStatus(DWORD, DWORD* status)
{
    *status = settings.miscStatus;
    return S_OK;
}

STDMETHODIMP StubControl::GetWindow(HWND* result)
{
    *result = window;
    return window ? S_OK : E_FAIL;
}

STDMETHODIMP StubControl::InPlaceDeactivate()
{
    // Clearing the handle afterwards makes a second call harmless and lets GetWindow fail again.
    if (window)
        DestroyWindow(window);
    window = nullptr;
    return S_OK;
}

STDMETHODIMP StubControl::SetObjectRects(LPCRECT position, LPCRECT)
{
    // Only noted for the tests to inspect; the stub's window is not moved.
    lastObjectRect = *position;
    return S_OK;
}

STDMETHODIMP StubControl::Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
    BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    // A plain blue fill of the given bounds is easy to recognise in a drawn picture.
    const RECT area = {bounds->left, bounds->top, bounds->right, bounds->bottom};
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    return S_OK;
}

STDMETHODIMP StubControl::GetExtent(DWORD, LONG, DVTARGETDEVICE*, LPSIZEL size)
{
    *size = extent_;
    return S_OK;
}

STDMETHODIMP StubControl::DAdvise(FORMATETC*, DWORD, IAdviseSink* sink, DWORD* connection)
{
    // The sink is a raw pointer, so its reference is counted by hand: taken here, given back in
    // DUnadvise.
    dataSink = sink;
    dataSink->AddRef();
    *connection = 1;
    return S_OK;
}

STDMETHODIMP StubControl::DUnadvise(DWORD)
{
    // The connection number is not looked at, since DAdvise hands out 1 each time.
    if (dataSink)
        dataSink->Release();
    dataSink = nullptr;
    return S_OK;
}

STDMETHODIMP StubControl::GetClassInfo(ITypeInfo** info)
{
    *info = coclass_.Get();
    (*info)->AddRef();
    return S_OK;
}

STDMETHODIMP StubControl::GetTypeInfoCount(UINT* count)
{
    *count = 1;
    return S_OK;
}

STDMETHODIMP StubControl::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    *info = dispatchInfo_.Get();
    (*info)->AddRef();
    return S_OK;
}

STDMETHODIMP StubControl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    // Names come from the type library and values from the table, so a name can resolve to an id
    // that Invoke does not know.
    return DispGetIDsOfNames(dispatchInfo_.Get(), names, count, ids);
}

STDMETHODIMP StubControl::Invoke(
    DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*, UINT*)
{
    const auto found = values.find(id);
    if (found == values.end())
        return DISP_E_MEMBERNOTFOUND;
    // A get is handled before the arguments are looked at. The value is copied, so the caller owns
    // and clears its own.
    if (flags & DISPATCH_PROPERTYGET)
        return result ? VariantCopy(result, &found->second) : S_OK;
    if (!parameters || parameters->cArgs != 1)
        return DISP_E_BADPARAMCOUNT;
    // What is put gets converted to a long: the text "12" is stored as 12, and a failed conversion
    // is the result of the call. Unlike ChangeValue, a put does not notify the sink.
    return VariantChangeType(&found->second, &parameters->rgvarg[0], 0, VT_I4);
}

StubControlClass::StubControlClass(ITypeLib& fixture)
{
    ComPtr<StubFactory> factory(new (std::nothrow) StubFactory(fixture));
    // Multiple use lets this one factory serve any number of creations. COM holds its own
    // reference to it, and the cookie is what later ends the registration.
    CoRegisterClassObject(CLSID_TypeInfoFixture, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
    HKEY key = nullptr;
    // The key's presence alone marks the class as a control. Missing parent keys are created along
    // with it.
    RegCreateKeyW(HKEY_CLASSES_ROOT, (kClassKey + L"\\Control").c_str(), &key);
    RegCloseKey(key);
}

StubControlClass::~StubControlClass()
{
    // First no further controls can be made through the factory, then the class key goes with all
    // its subkeys.
    CoRevokeClassObject(cookie_);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kClassKey.c_str());
}

} // namespace designpad::test
