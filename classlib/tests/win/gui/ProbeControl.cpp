/*
 * Implements COM objects that play an embedded control and write down how they are treated.
 * RegisterProbeClasses gives COM one factory for each class id, and a factory builds probes with
 * its own status bits. A host can then connect site and event sink in one call to QuickActivate,
 * fill in properties through Load and activate the probe with DoVerb. Mouse and focus messages
 * arrive through OnWindowMessage, and a completed click leaves through the event sink. Results end
 * up in the probe's public fields and in one log shared by all probes.
 */
#include "ProbeControl.h"

#include <algorithm>

namespace classlib_gui_test {

// {5E1A0C01-7A2B-4C3D-8E4F-5A6B7C8D9E01} and its variants.
const CLSID CLSID_Probe = {0x5E1A0C01, 0x7A2B, 0x4C3D, {0x8E, 0x4F, 0x5A, 0x6B, 0x7C, 0x8D, 0x9E, 0x01}};
const CLSID CLSID_ProbeInvisible = {0x5E1A0C01, 0x7A2B, 0x4C3D, {0x8E, 0x4F, 0x5A, 0x6B, 0x7C, 0x8D, 0x9E, 0x02}};
const CLSID CLSID_ProbeButton = {0x5E1A0C01, 0x7A2B, 0x4C3D, {0x8E, 0x4F, 0x5A, 0x6B, 0x7C, 0x8D, 0x9E, 0x03}};
const CLSID CLSID_ProbeLabel = {0x5E1A0C01, 0x7A2B, 0x4C3D, {0x8E, 0x4F, 0x5A, 0x6B, 0x7C, 0x8D, 0x9E, 0x04}};
const IID DIID_ProbeEvents = {0x5E1A0C01, 0x7A2B, 0x4C3D, {0x8E, 0x4F, 0x5A, 0x6B, 0x7C, 0x8D, 0x9E, 0x10}};
// Asked of a probe, it answers with itself, without a reference.
const IID IID_ProbeSelf = {0x5E1A0C01, 0x7A2B, 0x4C3D, {0x8E, 0x4F, 0x5A, 0x6B, 0x7C, 0x8D, 0x9E, 0x11}};

namespace {

// These bits are common to the four variants; the constructor adds the factory's own bit to them.
const DWORD ProbeMisc = OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_RECOMPOSEONRESIZE;
// GetIDsOfNames hands this number out and Invoke accepts it. It is positive because negative ids
// are reserved for standard members such as DISPID_ENABLED.
const DISPID DispidCaption = 1;

// The nested object of a probe's "Settings" block.
class SettingsObject : public IPersistPropertyBag {
public:
    // The reference lets Load write straight into the probe's settings, so this object must not
    // outlive the probe.
    explicit SettingsObject(ProbeSettings& settings) : settings_(settings) {}
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override
    {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IPersist) ||
            IsEqualIID(riid, IID_IPersistPropertyBag)) {
            *ppv = static_cast<IPersistPropertyBag*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++refs_; }
    // The count never leads to a delete, because the object lives on the stack of
    // ProbeControl::Load.
    STDMETHOD_(ULONG, Release)() override { return --refs_; }
    STDMETHOD(GetClassID)(CLSID*) override { return E_NOTIMPL; }
    STDMETHOD(InitNew)() override { return S_OK; }
    STDMETHOD(Load)(IPropertyBag* bag, IErrorLog* log) override
    {
        VARIANT value;
        VariantInit(&value);
        // The preset type tells the bag which type is wanted, and the result's type is still
        // checked. A property that is missing or of another type leaves the setting as it was.
        value.vt = VT_I4;
        if (SUCCEEDED(bag->Read(L"Colour", &value, log)) && value.vt == VT_I4)
            settings_.colour = value.lVal;
        // Clearing also resets the type to VT_EMPTY, so the next read does not ask for a long.
        VariantClear(&value);
        if (SUCCEEDED(bag->Read(L"Caption", &value, log)) && value.vt == VT_BSTR)
            settings_.caption = value.bstrVal;
        // The string has been copied into the wstring by now, so its BSTR can be freed.
        VariantClear(&value);
        return S_OK;
    }
    STDMETHOD(Save)(IPropertyBag*, BOOL, BOOL) override { return E_NOTIMPL; }

private:
    ProbeSettings& settings_;
    ULONG refs_ = 1;
};

// Makes probes with one fixed set of extra status bits. The factories are static objects in
// RegisterProbeClasses, so their reference counts are constants and nothing deletes them.
class ProbeFactory : public IClassFactory {
public:
    explicit ProbeFactory(DWORD misc) : misc_(misc) {}
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override
    {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
            *ppv = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHOD_(ULONG, AddRef)() override { return 2; }
    STDMETHOD_(ULONG, Release)() override { return 1; }
    STDMETHOD(CreateInstance)(IUnknown* outer, REFIID riid, void** ppv) override
    {
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // A new probe starts with one reference. Asked for IID_IOleObject, it goes to 2 and the
        // Release below leaves 1 for the caller; for an unsupported interface the same Release
        // drops it to 0 and deletes it.
        ProbeControl* probe = new ProbeControl(misc_);
        const HRESULT hr = probe->QueryInterface(riid, ppv);
        probe->Release();
        return hr;
    }
    STDMETHOD(LockServer)(BOOL) override { return S_OK; }

private:
    DWORD misc_;
};

} // namespace

std::vector<std::string>& ProbeLog()
{
    // Built on first use and shared by all callers. Nothing here empties it, so entries pile up
    // until a caller clears the returned vector.
    static std::vector<std::string> log;
    return log;
}

void RegisterProbeClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Static because COM keeps the factory pointers after this function returns. The plain one
    // adds no bit to ProbeMisc.
    static ProbeFactory plain(0), invisible(OLEMISC_INVISIBLEATRUNTIME), button(OLEMISC_ACTSLIKEBUTTON),
        label(OLEMISC_ACTSLIKELABEL);
    const struct {
        const CLSID* clsid;
        ProbeFactory* factory;
    } classes[] = {{&CLSID_Probe, &plain}, {&CLSID_ProbeInvisible, &invisible}, {&CLSID_ProbeButton, &button},
                   {&CLSID_ProbeLabel, &label}};
    for (const auto& c : classes) {
        DWORD cookie = 0;
        // REGCLS_MULTIPLEUSE lets one registration serve any number of creations.
        CoRegisterClassObject(*c.clsid, c.factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    }
}

ProbeControl* ProbeFrom(IUnknown* unknown)
{
    void* self = nullptr;
    if (!unknown || FAILED(unknown->QueryInterface(IID_ProbeSelf, &self)))
        return nullptr;
    // The cast is exact because QueryInterface stored a ProbeControl pointer for this id, not one
    // of the base interfaces. No reference comes with it, so it is good only while something else
    // keeps the control alive.
    return static_cast<ProbeControl*>(self);
}

ProbeControl::ProbeControl(DWORD miscStatus) : misc(ProbeMisc | miscStatus)
{
}

ProbeControl::~ProbeControl()
{
    if (clientSite)
        clientSite->Release();
    if (inPlaceSite)
        inPlaceSite->Release();
    if (eventSink)
        eventSink->Release();
}

STDMETHODIMP ProbeControl::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (IsEqualIID(riid, IID_ProbeSelf)) {
        *ppv = this;
        return S_OK;
    }
    // Each interface has its own base subobject, so the cast picks the right vtable. IUnknown goes
    // through IOleObject every time, as COM compares that pointer to tell whether two interfaces
    // belong to one object.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleObject))
        *ppv = static_cast<IOleObject*>(this);
    else if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceObject) ||
             IsEqualIID(riid, IID_IOleInPlaceObjectWindowless))
        *ppv = static_cast<IOleInPlaceObjectWindowless*>(this);
    else if (IsEqualIID(riid, IID_IViewObject) || IsEqualIID(riid, IID_IViewObject2))
        *ppv = static_cast<IViewObject2*>(this);
    else if (IsEqualIID(riid, IID_IQuickActivate))
        *ppv = static_cast<IQuickActivate*>(this);
    else if (IsEqualIID(riid, IID_IPersistPropertyBag))
        *ppv = static_cast<IPersistPropertyBag*>(this);
    else if (IsEqualIID(riid, IID_IOleControl))
        *ppv = static_cast<IOleControl*>(this);
    else if (IsEqualIID(riid, IID_IDispatch))
        *ppv = static_cast<IDispatch*>(this);
    else if (IsEqualIID(riid, IID_IConnectionPointContainer))
        *ppv = static_cast<IConnectionPointContainer*>(this);
    else if (IsEqualIID(riid, IID_IProvideClassInfo) || IsEqualIID(riid, IID_IProvideClassInfo2))
        *ppv = static_cast<IProvideClassInfo2*>(this);
    if (!*ppv)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) ProbeControl::AddRef()
{
    return ++refs_;
}

STDMETHODIMP_(ULONG) ProbeControl::Release()
{
    // The count is copied first because the member is gone once the object has deleted itself.
    const ULONG refs = --refs_;
    if (!refs)
        delete this;
    return refs;
}

STDMETHODIMP ProbeControl::SetClientSite(IOleClientSite* site)
{
    if (clientSite)
        clientSite->Release();
    if (inPlaceSite)
        inPlaceSite->Release();
    clientSite = site;
    // If the new site lacks the windowless interface, or the site is null, this stays null and
    // DoVerb refuses to activate.
    inPlaceSite = nullptr;
    if (site) {
        site->AddRef();
        site->QueryInterface(IID_IOleInPlaceSiteWindowless, reinterpret_cast<void**>(&inPlaceSite));
    }
    return S_OK;
}

STDMETHODIMP ProbeControl::GetClientSite(IOleClientSite** site)
{
    *site = clientSite;
    if (clientSite)
        clientSite->AddRef();
    return S_OK;
}

STDMETHODIMP ProbeControl::Close(DWORD)
{
    // Closing only deactivates; site and event sink stay connected until they are replaced,
    // unadvised or released by the destructor.
    InPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP ProbeControl::DoVerb(LONG verb, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT position)
{
    ProbeLog().push_back("DoVerb " + std::to_string(verb));
    // Hiding is handled before the site check and leaves the probe active, so a later verb shows
    // it again without a second activation.
    if (verb == OLEIVERB_HIDE) {
        visible = false;
        if (inPlaceSite)
            inPlaceSite->InvalidateRect(nullptr, TRUE);
        return S_OK;
    }
    // From here on the verb's number no longer matters: any verb but hide activates the probe if
    // needed and shows it.
    if (!inPlaceSite)
        return E_UNEXPECTED;
    if (!active) {
        // The test is against S_OK because a site refuses with S_FALSE, which SUCCEEDED would
        // accept.
        if (inPlaceSite->CanWindowlessActivate() != S_OK)
            return E_FAIL;
        BOOL noRedraw = FALSE;
        if (FAILED(inPlaceSite->OnInPlaceActivateEx(&noRedraw, ACTIVATE_WINDOWLESS)))
            return E_FAIL;
        active = true;
    }
    if (position)
        rect = *position;
    visible = true;
    return S_OK;
}

STDMETHODIMP ProbeControl::SetExtent(DWORD, SIZEL*)
{
    return S_OK;
}

STDMETHODIMP ProbeControl::GetExtent(DWORD, SIZEL* size)
{
    // The probe has no natural size, and SetExtent ignores what it is given; its place comes from
    // DoVerb and SetObjectRects.
    size->cx = size->cy = 0;
    return S_OK;
}

STDMETHODIMP ProbeControl::GetMiscStatus(DWORD, DWORD* status)
{
    *status = misc;
    return S_OK;
}

STDMETHODIMP ProbeControl::InPlaceDeactivate()
{
    if (!active)
        return S_OK;
    // Cleared before the site is told, so a call back into this method during the notification
    // returns at once.
    active = false;
    if (inPlaceSite)
        inPlaceSite->OnInPlaceDeactivateEx(TRUE);
    return S_OK;
}

STDMETHODIMP ProbeControl::SetObjectRects(LPCRECT position, LPCRECT)
{
    if (position)
        rect = *position;
    return S_OK;
}

// A press captures the mouse and takes the focus through the site; the
// release that ends it is a click.
STDMETHODIMP ProbeControl::OnWindowMessage(UINT msg, WPARAM, LPARAM, LRESULT* result)
{
    // Recorded before the switch, so messages the probe declines are listed too.
    messages.push_back(msg);
    if (result)
        *result = 0;
    switch (msg) {
    case WM_LBUTTONDOWN:
        if (inPlaceSite) {
            inPlaceSite->SetCapture(TRUE);
            // The site may turn the capture down, so it is asked for the outcome. Only a press
            // that really got the capture can become a click.
            captured_ = inPlaceSite->GetCapture() == S_OK;
            inPlaceSite->SetFocus(TRUE);
        }
        return S_OK;
    case WM_LBUTTONUP:
        if (captured_ && inPlaceSite) {
            // Cleared first so that one press gives at most one click; a release without a press
            // gives none.
            captured_ = false;
            inPlaceSite->SetCapture(FALSE);
            FireClick();
        }
        return S_OK;
    case WM_SETFOCUS:
        focused = true;
        return S_OK;
    case WM_KILLFOCUS:
        focused = false;
        return S_OK;
    default:
        // S_FALSE tells the container that the message was not handled here.
        return S_FALSE;
    }
}

STDMETHODIMP ProbeControl::Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdc, LPCRECTL bounds, LPCRECTL,
                                BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    ++paints;
    ProbeLog().push_back("Probe.Draw");
    // A container may pass null bounds when it draws an active windowless object; the rectangle
    // from activation then applies.
    RECT area = rect;
    if (bounds)
        SetRect(&area, bounds->left, bounds->top, bounds->right, bounds->bottom);
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(settings.colour));
    FillRect(hdc, &area, brush);
    DeleteObject(brush);
    DrawTextW(hdc, caption.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return S_OK;
}

STDMETHODIMP ProbeControl::QuickActivate(QACONTAINER* container, QACONTROL* control)
{
    if (!container || !control)
        return E_POINTER;
    // The incoming values are copied because the container's structure is only good for this call.
    // Of the font only its presence is noted.
    quickActivated = true;
    ambientFlags = container->dwAmbientFlags;
    quickFore = container->colorFore;
    quickBack = container->colorBack;
    quickFont = container->pFont != nullptr;
    // Goes through SetClientSite so that the references and the in-place site are handled in one
    // place.
    SetClientSite(container->pClientSite);
    control->dwMiscStatus = misc;
    control->dwEventCookie = 0;
    // pUnkEventSink is an IUnknown, which selects the connection point's Advise and not
    // IOleObject's. The cookie stays 0 if there is no sink and becomes 1 on success.
    if (container->pUnkEventSink)
        Advise(container->pUnkEventSink, &control->dwEventCookie);
    return S_OK;
}

STDMETHODIMP ProbeControl::GetClassID(CLSID* clsid)
{
    *clsid = CLSID_Probe;
    return S_OK;
}

STDMETHODIMP ProbeControl::Load(IPropertyBag* bag, IErrorLog* log)
{
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(bag->Read(L"Caption", &value, log)) && value.vt == VT_BSTR)
        caption = value.bstrVal;
    VariantClear(&value);
    // The bag is handed an existing object to fill, and one that supports this calls its Load. The
    // variant is not cleared afterwards: it holds no reference of its own, so clearing would
    // release one too many.
    SettingsObject nested(settings);
    value.vt = VT_DISPATCH;
    value.punkVal = &nested;
    bag->Read(L"Settings", &value, log);
    return S_OK;
}

STDMETHODIMP ProbeControl::GetControlInfo(CONTROLINFO* info)
{
    info->hAccel = nullptr;
    info->cAccel = 0;
    info->dwFlags = 0;
    return S_OK;
}

STDMETHODIMP ProbeControl::OnAmbientPropertyChange(DISPID)
{
    ++ambientChanges;
    return S_OK;
}

STDMETHODIMP ProbeControl::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

STDMETHODIMP ProbeControl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    // Argument names are not supported, so just one name is taken. Case is ignored: "caption"
    // gives 1.
    if (count != 1)
        return DISP_E_UNKNOWNNAME;
    if (lstrcmpiW(names[0], L"Caption") == 0)
        ids[0] = DispidCaption;
    else if (lstrcmpiW(names[0], L"Enabled") == 0)
        ids[0] = DISPID_ENABLED;
    else
        return DISP_E_UNKNOWNNAME;
    return S_OK;
}

STDMETHODIMP ProbeControl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                  EXCEPINFO*, UINT*)
{
    // Properties are read-only here; a put or a plain method call ends with this error.
    if (!(flags & DISPATCH_PROPERTYGET) || !result)
        return DISP_E_MEMBERNOTFOUND;
    (void)params;
    VariantInit(result);
    if (id == DISPID_ENABLED) {
        result->vt = VT_BOOL;
        // An automation true is -1, not 1, hence the explicit constants.
        result->boolVal = enabled ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    if (id == DispidCaption) {
        result->vt = VT_BSTR;
        result->bstrVal = SysAllocString(caption.c_str());
        return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP ProbeControl::FindConnectionPoint(REFIID riid, IConnectionPoint** point)
{
    *point = nullptr;
    // The probe is its own connection point, so the pointer returned shares the probe's reference
    // count.
    if (!IsEqualIID(riid, DIID_ProbeEvents))
        return CONNECT_E_NOCONNECTION;
    *point = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP ProbeControl::GetConnectionInterface(IID* iid)
{
    *iid = DIID_ProbeEvents;
    return S_OK;
}

STDMETHODIMP ProbeControl::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    *container = static_cast<IConnectionPointContainer*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP ProbeControl::Advise(IUnknown* sink, DWORD* cookie)
{
    IDispatch* dispatch = nullptr;
    // One sink at a time: a second is refused until Unadvise. The successful query already added
    // the reference that eventSink keeps.
    if (eventSink || FAILED(sink->QueryInterface(DIID_ProbeEvents, reinterpret_cast<void**>(&dispatch))))
        return CONNECT_E_CANNOTCONNECT;
    eventSink = dispatch;
    *cookie = 1;
    return S_OK;
}

STDMETHODIMP ProbeControl::Unadvise(DWORD cookie)
{
    if (cookie != 1 || !eventSink)
        return CONNECT_E_NOCONNECTION;
    eventSink->Release();
    eventSink = nullptr;
    return S_OK;
}

STDMETHODIMP ProbeControl::GetGUID(DWORD kind, GUID* guid)
{
    // GetClassInfo offers no type information, so this is how a host can learn which interface the
    // events use.
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID)
        return E_INVALIDARG;
    *guid = DIID_ProbeEvents;
    return S_OK;
}

void ProbeControl::FireClick()
{
    // Clicks are counted and logged even if no sink is connected.
    ++clicks;
    ProbeLog().push_back("Probe.Click");
    if (!eventSink)
        return;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    eventSink->Invoke(DISPID_CLICK, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
}

} // namespace classlib_gui_test
