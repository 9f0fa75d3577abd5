/*
 * Hosts one control through its whole life: creates it, loads or initialises its state, connects
 * its events, activates or draws it, and lets it go. CreateControl comes first, then Activate,
 * whose window and rectangle later calls and the control's own callbacks read. Many steps run both
 * ways: a verb sent to the control makes it call back into the site for its window, position and
 * ambient properties before the verb returns. The in-place flag therefore changes in those
 * callbacks, not in Activate or Deactivate. Close undoes everything and leaves the site ready for
 * another control.
 */
#include "ControlSite.h"

#include "DispatchDriver.h"
#include "EventSink.h"
#include "Retval.h"

namespace velkast::activex {

namespace {

// A leading brace selects the CLSID parser and other text is looked up as a ProgID. The empty test
// must come first, since front() needs at least one character.
HRESULT ClassIdOf(const std::wstring& classText, CLSID& clsid)
{
    if (!classText.empty() && classText.front() == L'{')
        return CLSIDFromString(classText.c_str(), &clsid);
    return com::ClassIdFromProgId(classText.c_str(), clsid);
}

// The default source interface of a control's class, from its type information.
HRESULT DefaultSourceOf(ITypeInfo& classInfo, ITypeInfo** source)
{
    TYPEATTR* attributes = nullptr;
    HRESULT hr = classInfo.GetTypeAttr(&attributes);
    if (FAILED(hr))
        return hr;
    // The count is copied out because the attributes may not be read once they are released.
    const WORD count = attributes->cImplTypes;
    classInfo.ReleaseTypeAttr(attributes);
    for (UINT index = 0; index < count; ++index) {
        INT flags = 0;
        // Both flags must be set: the default flag alone marks the main incoming interface, and
        // the source flag alone marks a secondary event set. With values 1 and 2, only an entry
        // with both bits (3) passes.
        if (FAILED(classInfo.GetImplTypeFlags(index, &flags)) ||
            (flags & (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)) != (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE))
            continue;
        HREFTYPE reference = 0;
        hr = classInfo.GetRefTypeOfImplType(index, &reference);
        if (SUCCEEDED(hr))
            hr = classInfo.GetRefTypeInfo(reference, source);
        return hr;
    }
    return E_NOINTERFACE;
}

// Falls back to 96 when the device reports nothing usable, which also keeps a zero out of the
// divisions that use the result.
int PixelsPerInch(bool horizontal)
{
    HDC screen = GetDC(nullptr);
    const int pixels = GetDeviceCaps(screen, horizontal ? LOGPIXELSX : LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixels > 0 ? pixels : 96;
}

// A HIMETRIC unit is 0.01 mm and an inch is 25.4 mm, hence 2540.
constexpr long himetricPerInch = 2540;

} // namespace

ControlSite::~ControlSite()
{
    // Calls ReleaseControl and not Close, because Close takes a reference to this site, and
    // dropping that reference during destruction could start a second deletion.
    ReleaseControl();
}

// --- Creating and driving the control ----------------------------------------

HRESULT ControlSite::CreateControl(const std::wstring& classText)
{
    return CreateControl(classText, nullptr, nullptr);
}

HRESULT ControlSite::CreateControl(const std::wstring& classText, IPropertyBag& state)
{
    return CreateControl(classText, &state, nullptr);
}

HRESULT ControlSite::CreateControl(const std::wstring& classText, IStream& state)
{
    return CreateControl(classText, nullptr, &state);
}

HRESULT ControlSite::CreateControl(const std::wstring& classText, IPropertyBag* bag, IStream* stream)
{
    // A site holds one control at a time, so an earlier one is let go before its pointers are
    // overwritten.
    Close();
    CLSID clsid;
    HRESULT hr = ClassIdOf(classText, clsid);
    if (FAILED(hr))
        return hr;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER, IID_IOleObject,
                          object_.ReceiveVoid());
    if (FAILED(hr))
        return hr;
    object_->GetMiscStatus(DVASPECT_CONTENT, &miscStatus_);
    // Some controls need their site before they load, for instance to read ambient properties
    // while initialising; the others get it after their state. The status bits must be read first
    // because they decide this order.
    const bool siteFirst = (miscStatus_ & OLEMISC_SETCLIENTSITEFIRST) != 0;
    if (siteFirst)
        hr = object_->SetClientSite(this);
    if (SUCCEEDED(hr))
        hr = InitializeState(bag, stream);
    if (SUCCEEDED(hr) && !siteFirst)
        hr = object_->SetClientSite(this);
    // In-place support is required, so a control without it fails creation. The interfaces queried
    // further down are optional and their pointers may stay empty.
    if (SUCCEEDED(hr))
        hr = object_.As(inPlaceObject_);
    // The object already exists and may hold this site, so a late failure needs the full teardown,
    // not a plain return.
    if (FAILED(hr)) {
        Close();
        return hr;
    }
    object_.As(activeObject_);
    object_.As(dispatch_);
    // Connected after the state is loaded, so events fired during loading do not reach the host.
    ConnectEvents();
    if (SUCCEEDED(object_.As(view_)))
        view_->SetAdvise(DVASPECT_CONTENT, 0, static_cast<IAdviseSink*>(this));
    return S_OK;
}

// Saved state that the control cannot read is an error and does not fall back to a new control.
// Without saved state exactly one InitNew runs, the property bag's if there is one; a control with
// neither interface needs no initialisation.
HRESULT ControlSite::InitializeState(IPropertyBag* bag, IStream* stream)
{
    com::ComPtr<IPersistPropertyBag> bagPersistence;
    com::ComPtr<IPersistStreamInit> streamPersistence;
    const bool hasBag = SUCCEEDED(object_.As(bagPersistence));
    const bool hasStream = SUCCEEDED(object_.As(streamPersistence));
    if (bag)
        return hasBag ? bagPersistence->Load(bag, nullptr) : E_NOINTERFACE;
    if (stream)
        return hasStream ? streamPersistence->Load(stream) : E_NOINTERFACE;
    if (hasBag)
        return bagPersistence->InitNew();
    if (hasStream)
        return streamPersistence->InitNew();
    return S_OK;
}

// Failure here does not fail creation: the control then works without events. The type information
// can stay set even when no connection was made, so EventName may still give names.
void ControlSite::ConnectEvents()
{
    com::ComPtr<IProvideClassInfo> provider;
    com::ComPtr<ITypeInfo> classInfo;
    if (FAILED(object_.As(provider)) || FAILED(provider->GetClassInfo(classInfo.Receive())) ||
        FAILED(DefaultSourceOf(*classInfo.Get(), eventsTypeInfo_.Receive())))
        return;
    TYPEATTR* attributes = nullptr;
    if (FAILED(eventsTypeInfo_->GetTypeAttr(&attributes)))
        return;
    eventsId_ = attributes->guid;
    eventsTypeInfo_->ReleaseTypeAttr(attributes);

    // IProvideClassInfo2 names the default source directly; it wins when given.
    com::ComPtr<IProvideClassInfo2> provider2;
    GUID named = IID_NULL;
    if (SUCCEEDED(object_.As(provider2)) &&
        SUCCEEDED(provider2->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &named)))
        eventsId_ = named;

    com::ComPtr<IConnectionPointContainer> container;
    if (FAILED(object_.As(container)) || FAILED(container->FindConnectionPoint(eventsId_, eventsPoint_.Receive())))
        return;
    // The connection point and the sink are kept together or dropped together, so DisconnectEvents
    // calls Unadvise only with a cookie that Advise supplied.
    eventSink_ = com::ComPtr<EventSink>(new (std::nothrow) EventSink(*this, eventsId_));
    if (!eventSink_ || FAILED(eventsPoint_->Advise(static_cast<IDispatch*>(eventSink_.Get()), &eventsCookie_))) {
        eventsPoint_.Reset();
        eventSink_.Reset();
    }
}

void ControlSite::DisconnectEvents()
{
    if (eventsPoint_)
        eventsPoint_->Unadvise(eventsCookie_);
    // The sink was built with a reference to this site, and the control may hold on to it after
    // Unadvise, so it is told separately that the link has ended.
    if (eventSink_)
        eventSink_->Disconnect();
    eventsPoint_.Reset();
    eventSink_.Reset();
    eventsCookie_ = 0;
}

HRESULT ControlSite::Activate(HWND parent, const RECT& rect)
{
    if (!object_)
        return E_UNEXPECTED;
    // Stored before the verb runs, because the control asks for its window and position through
    // GetWindow and GetWindowContext while it activates.
    parent_ = parent;
    rect_ = rect;
    // OLE extents are in HIMETRIC: at 96 pixels per inch a width of 192 pixels becomes 192 * 2540
    // / 96 = 5080.
    SIZEL extent = {MulDiv(rect.right - rect.left, himetricPerInch, PixelsPerInch(true)),
                    MulDiv(rect.bottom - rect.top, himetricPerInch, PixelsPerInch(false))};
    object_->SetExtent(DVASPECT_CONTENT, &extent);
    return object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, this, 0, parent, &rect_);
}

HRESULT ControlSite::UIActivate()
{
    if (!object_)
        return E_UNEXPECTED;
    // Reuses the window and rectangle that Activate stored, so Activate should have run before.
    return object_->DoVerb(OLEIVERB_UIACTIVATE, nullptr, this, 0, parent_, &rect_);
}

HRESULT ControlSite::Deactivate()
{
    if (!inPlaceObject_)
        return E_UNEXPECTED;
    return inPlaceObject_->InPlaceDeactivate();
}

HRESULT ControlSite::Move(const RECT& rect)
{
    rect_ = rect;
    if (!inPlaceActive_ || !inPlaceObject_)
        return S_OK;
    // The second rectangle is the clip; passing the same one leaves the control unclipped within
    // its own area.
    return inPlaceObject_->SetObjectRects(&rect_, &rect_);
}

HRESULT ControlSite::Draw(HDC dc, const RECT& rect)
{
    if (!view_)
        return E_NOINTERFACE;
    const RECTL bounds = {rect.left, rect.top, rect.right, rect.bottom};
    return view_->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
}

void ControlSite::Close()
{
    if (!object_)
        return;
    // The control may release this site's last outside reference meanwhile.
    com::ComPtr<IOleClientSite> keepAlive(static_cast<IOleClientSite*>(this));
    // ReleaseControl tests object_ again because the destructor also enters there.
    ReleaseControl();
}

void ControlSite::ReleaseControl()
{
    if (!object_)
        return;
    // Events go first so that nothing fired during shutdown reaches the host. The in-place object
    // is deactivated before the object closes, and the client site is cleared last, while the
    // pointers are still held.
    DisconnectEvents();
    if (view_)
        view_->SetAdvise(DVASPECT_CONTENT, 0, nullptr);
    if (inPlaceObject_)
        inPlaceObject_->InPlaceDeactivate();
    object_->Close(OLECLOSE_NOSAVE);
    object_->SetClientSite(nullptr);
    activeObject_.Reset();
    inPlaceObject_.Reset();
    dispatch_.Reset();
    view_.Reset();
    eventsTypeInfo_.Reset();
    object_.Reset();
    inPlaceActive_ = false;
}

HRESULT ControlSite::SaveState(IPropertyBag& bag)
{
    com::ComPtr<IPersistPropertyBag> persistence;
    if (!object_ || FAILED(object_.As(persistence)))
        return E_NOINTERFACE;
    // The two TRUE arguments clear the control's dirty flag and ask for every property, including
    // those still at their defaults.
    return persistence->Save(&bag, TRUE, TRUE);
}

HRESULT ControlSite::SaveState(IStream& stream)
{
    com::ComPtr<IPersistStreamInit> persistence;
    if (!object_ || FAILED(object_.As(persistence)))
        return E_NOINTERFACE;
    return persistence->Save(&stream, TRUE);
}

void ControlSite::SetUserMode(bool userMode)
{
    // The new value must be in place before the notice, since the control reads it back through
    // Invoke.
    userMode_ = userMode;
    AmbientPropertyChanged(DISPID_AMBIENT_USERMODE);
}

void ControlSite::AmbientPropertyChanged(DISPID id)
{
    com::ComPtr<IOleControl> control;
    if (object_ && SUCCEEDED(object_.As(control)))
        control->OnAmbientPropertyChange(id);
}

bool ControlSite::TranslateControlAccelerator(MSG& message)
{
    // Compares with S_OK and not SUCCEEDED, because S_FALSE is also a success code and means the
    // key was not taken.
    return activeObject_ && activeObject_->TranslateAccelerator(&message) == S_OK;
}

HWND ControlSite::ControlWindow() const
{
    HWND window = nullptr;
    if (inPlaceActive_ && inPlaceObject_)
        inPlaceObject_->GetWindow(&window);
    return window;
}

std::wstring ControlSite::EventName(DISPID id) const
{
    if (!eventsTypeInfo_)
        return {};
    BSTR name = nullptr;
    UINT count = 0;
    if (FAILED(eventsTypeInfo_->GetNames(id, &name, 1, &count)) || count == 0)
        return {};
    // The length comes from the BSTR itself, and the caller owns that string, so it is freed once
    // copied.
    std::wstring text(name, SysStringLen(name));
    SysFreeString(name);
    return text;
}

void ControlSite::ControlEvent(DISPID, const DISPPARAMS&)
{
}

// --- IUnknown -----------------------------------------------------------------

STDMETHODIMP ControlSite::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // COM identity requires the same IUnknown pointer on every query, so it goes through one fixed
    // base. The casts matter because each base has its own vtable pointer.
    if (riid == IID_IUnknown || riid == IID_IOleClientSite)
        *object = static_cast<IOleClientSite*>(this);
    else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceSite || riid == IID_IOleInPlaceSiteEx)
        *object = static_cast<IOleInPlaceSiteEx*>(this);
    else if (riid == IID_IOleControlSite)
        *object = static_cast<IOleControlSite*>(this);
    else if (riid == IID_IOleInPlaceFrame || riid == IID_IOleInPlaceUIWindow)
        *object = static_cast<IOleInPlaceFrame*>(this);
    else if (riid == IID_IAdviseSink)
        *object = static_cast<IAdviseSink*>(this);
    else if (riid == IID_IDispatch)
        *object = static_cast<IDispatch*>(this);
    else
        return QueryExtraInterface(riid, object);
    // Counts only the interfaces answered here; an override of QueryExtraInterface must add the
    // reference for what it returns.
    AddRef();
    return S_OK;
}

HRESULT ControlSite::QueryExtraInterface(REFIID, void** object)
{
    *object = nullptr;
    return E_NOINTERFACE;
}

// --- IOleClientSite, IOleWindow, IOleInPlaceSite -------------------------------

STDMETHODIMP ControlSite::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP ControlSite::GetContainer(IOleContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = nullptr;
    // The result is already null, so the hook can fail without touching it; on success it must
    // hand over a counted reference.
    return Container(container);
}

HRESULT ControlSite::Container(IOleContainer**)
{
    return E_NOINTERFACE;
}

STDMETHODIMP ControlSite::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = HostWindow();
    return *window ? S_OK : E_FAIL;
}

STDMETHODIMP ControlSite::OnInPlaceActivate()
{
    inPlaceActive_ = true;
    return S_OK;
}

STDMETHODIMP ControlSite::OnInPlaceActivateEx(BOOL* noRedraw, DWORD)
{
    if (noRedraw)
        *noRedraw = FALSE;
    return OnInPlaceActivate();
}

STDMETHODIMP ControlSite::OnInPlaceDeactivate()
{
    inPlaceActive_ = false;
    return S_OK;
}

STDMETHODIMP ControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                           LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo)
{
    // All pointers are checked before the frame is given out, so a failed call leaves no extra
    // reference behind.
    if (!frame || !document || !position || !clip || !frameInfo)
        return E_POINTER;
    *frame = static_cast<IOleInPlaceFrame*>(this);
    AddRef();
    *document = nullptr;
    *position = rect_;
    // The clip is the host window's whole client area, wider than the control's own rectangle. A
    // null document tells the control that frame and document share one window.
    GetClientRect(HostWindow(), clip);
    frameInfo->fMDIApp = FALSE;
    frameInfo->hwndFrame = HostWindow();
    frameInfo->haccel = nullptr;
    frameInfo->cAccelEntries = 0;
    return S_OK;
}

STDMETHODIMP ControlSite::OnPosRectChange(LPCRECT rect)
{
    if (!rect)
        return E_POINTER;
    // A host can adjust the wish in AcceptPosition; Move then stores the result and reports it
    // back to an active control.
    return Move(AcceptPosition(*rect));
}

void ControlSite::ViewChanged()
{
    if (HostWindow())
        InvalidateRect(HostWindow(), &rect_, TRUE);
}

// --- IOleControlSite -------------------------------------------------------------

STDMETHODIMP ControlSite::GetExtendedControl(IDispatch** extended)
{
    if (!extended)
        return E_POINTER;
    *extended = nullptr;
    return ExtendedControl(extended);
}

HRESULT ControlSite::ExtendedControl(IDispatch**)
{
    return E_NOTIMPL;
}

// Only scales and adds no offset, so positions and sizes convert alike and their flags are not
// examined.
STDMETHODIMP ControlSite::TransformCoords(POINTL* himetric, POINTF* container, DWORD flags)
{
    if (!himetric || !container)
        return E_POINTER;
    const int perInchX = PixelsPerInch(true);
    const int perInchY = PixelsPerInch(false);
    if (flags & XFORMCOORDS_HIMETRICTOCONTAINER) {
        // At 96 pixels per inch, 2540 HIMETRIC units give 96 pixels.
        container->x = static_cast<float>(himetric->x) * perInchX / himetricPerInch;
        container->y = static_cast<float>(himetric->y) * perInchY / himetricPerInch;
        return S_OK;
    }
    if (flags & XFORMCOORDS_CONTAINERTOHIMETRIC) {
        // The fraction is cut off before scaling and MulDiv rounds afterwards: at 96 per inch 10.7
        // becomes 10, then 264.58 becomes 265.
        himetric->x = MulDiv(static_cast<int>(container->x), himetricPerInch, perInchX);
        himetric->y = MulDiv(static_cast<int>(container->y), himetricPerInch, perInchY);
        return S_OK;
    }
    return E_INVALIDARG;
}

STDMETHODIMP ControlSite::OnFocus(BOOL focus)
{
    FocusChanged(focus != FALSE);
    return S_OK;
}

// --- IDispatch: ambient properties -----------------------------------------------

STDMETHODIMP ControlSite::GetTypeInfoCount(UINT* count)
{
    // No type information is offered, so controls must ask for ambient properties by their fixed
    // DISPIDs.
    return velkast::com::Retval(count, [&] { return 0; });
}

STDMETHODIMP ControlSite::GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo)
{
    if (typeInfo)
        *typeInfo = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP ControlSite::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                 UINT*)
{
    // Tests the bit, not equality, because callers may combine a property read with the method
    // flag.
    if (!(flags & DISPATCH_PROPERTYGET))
        return DISP_E_MEMBERNOTFOUND;
    if (!result)
        return E_POINTER;
    // The caller's variant may hold garbage, so it is made empty before the hook fills it; an
    // unknown property leaves it empty.
    VariantInit(result);
    return AmbientProperty(id, *result);
}

HRESULT ControlSite::AmbientProperty(DISPID id, VARIANT& value)
{
    switch (id) {
    case DISPID_AMBIENT_USERMODE:
        V_VT(&value) = VT_BOOL;
        V_BOOL(&value) = userMode_ ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    case DISPID_AMBIENT_LOCALEID:
        V_VT(&value) = VT_I4;
        V_I4(&value) = static_cast<LONG>(GetThreadLocale());
        return S_OK;
    case DISPID_AMBIENT_MESSAGEREFLECT:
    case DISPID_AMBIENT_SUPPORTSMNEMONICS:
        V_VT(&value) = VT_BOOL;
        V_BOOL(&value) = VARIANT_TRUE;
        return S_OK;
    case DISPID_AMBIENT_UIDEAD:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_SHOWHATCHING:
    case DISPID_AMBIENT_DISPLAYASDEFAULT:
        V_VT(&value) = VT_BOOL;
        V_BOOL(&value) = VARIANT_FALSE;
        return S_OK;
    // This code tells the control that the host lacks the property, so it can use its own default.
    // An override should pass ids it does not handle to this base method.
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

} // namespace velkast::activex
