// ControlBase: identity, ambient properties, events, IOleControl, class
// information and the stock properties. The embedding, in-place, view and
// persistence interfaces are in the Control*.cpp files beside this one.
#include "ControlBase.h"

#include "ConnectionPointEnumerator.h"
#include "ErrorInfo.h"
#include "Module.h"
#include "TypeInfo.h"
#include "Retval.h"

#include <vector>

namespace velkast::activex {

// Both points get the IOleObject pointer as owner, the same one that QueryInterface returns for
// IUnknown. They only store the references, so it does not matter that the control is still under
// construction here.
ControlBase::ControlBase(const ControlClassInfo& info)
    : info_(info),
      eventsPoint_(*static_cast<IOleObject*>(this), *this, *info.eventsId),
      propertyNotifyPoint_(*static_cast<IOleObject*>(this), *this, IID_IPropertyNotifySink)
{
    // Paired with UnlockModule at the end of the destructor.
    com::LockModule();
}

ControlBase::~ControlBase()
{
    // The window goes first, while the sinks and the other members it may still need exist.
    DestroyControlWindow();
    eventsPoint_.Clear();
    propertyNotifyPoint_.Clear();
    if (mnemonics_)
        DestroyAcceleratorTable(mnemonics_);
    com::UnlockModule();
}

STDMETHODIMP ControlBase::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // The control inherits IUnknown along several paths, but COM requires one and the same pointer
    // for it on each query; that is the IOleObject one. IDispatch, the public dispinterface and
    // its dual twin likewise share a single pointer. A base interface such as IOleWindow or
    // IPersist is answered with a derived one, whose vtable begins with the base's methods.
    if (riid == IID_IUnknown || riid == IID_IOleObject)
        *object = static_cast<IOleObject*>(this);
    else if (riid == IID_IDispatch || riid == *info_.dispatchId || riid == *info_.dualId)
        *object = DispatchInterface();
    else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceObject)
        *object = static_cast<IOleInPlaceObject*>(this);
    else if (riid == IID_IOleInPlaceActiveObject)
        *object = static_cast<IOleInPlaceActiveObject*>(this);
    else if (riid == IID_IOleControl)
        *object = static_cast<IOleControl*>(this);
    else if (riid == IID_IViewObject || riid == IID_IViewObject2)
        *object = static_cast<IViewObject2*>(this);
    else if (riid == IID_IPersist || riid == IID_IPersistStreamInit)
        *object = static_cast<IPersistStreamInit*>(this);
    else if (riid == IID_IPersistPropertyBag)
        *object = static_cast<IPersistPropertyBag*>(this);
    else if (riid == IID_IProvideClassInfo || riid == IID_IProvideClassInfo2)
        *object = static_cast<IProvideClassInfo2*>(this);
    else if (riid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else if (riid == IID_ISpecifyPropertyPages)
        *object = static_cast<ISpecifyPropertyPages*>(this);
    else if (riid == IID_ISupportErrorInfo)
        *object = static_cast<ISupportErrorInfo*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) ControlBase::AddRef()
{
    return InterlockedIncrement(&references_);
}

STDMETHODIMP_(ULONG) ControlBase::Release()
{
    // Kept in a local, because references_ no longer exists once the object has deleted itself.
    const ULONG remaining = InterlockedDecrement(&references_);
    if (remaining == 0)
        delete this;
    return remaining;
}

bool ControlBase::Ambient(DISPID id, com::Variant& value) const
{
    // Ambient properties belong to the host and are read through its site's IDispatch. False means
    // no site, a site without IDispatch, or a property the host does not supply; callers then
    // choose their own default.
    com::ComPtr<IDispatch> ambients;
    if (!clientSite_ || FAILED(clientSite_.As(ambients)))
        return false;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    return SUCCEEDED(ambients->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                      value.Receive(), nullptr, nullptr));
}

bool ControlBase::UserMode() const
{
    com::Variant value;
    // A host that says nothing is taken to be running the control, not designing with it.
    if (!Ambient(DISPID_AMBIENT_USERMODE, value))
        return true;
    // Converted because a host may answer in another type: a VT_I4 of 1 counts as true.
    com::Variant flag;
    if (FAILED(VariantChangeType(flag.Receive(), const_cast<VARIANT*>(&value.Get()), 0, VT_BOOL)))
        return true;
    return V_BOOL(&flag.Get()) != VARIANT_FALSE;
}

void ControlBase::SetModified(DISPID changed)
{
    // Set before the sinks are told, so that the flag is already true if one of them calls back
    // into the control.
    modified_ = true;
    propertyNotifyPoint_.NotifyChanged(changed);
}

void ControlBase::FireEvent(DISPID id, std::initializer_list<com::Variant> arguments)
{
    // DISPPARAMS holds arguments last first, so the call (x, y) is passed as y, x. The entries are
    // plain copies of the VARIANT structures: strings and objects still belong to the argument
    // list, which outlives the call, so they must not be cleared here.
    std::vector<VARIANT> reversed;
    for (auto argument = std::rbegin(arguments); argument != std::rend(arguments); ++argument)
        reversed.push_back(argument->Get());
    FireEventRaw(id, reversed.data(), static_cast<UINT>(reversed.size()));
}

void ControlBase::FireEventRaw(DISPID id, VARIANT* reversedArguments, UINT count)
{
    // Events fired while frozen are dropped, not kept for later.
    if (freezeCount_ > 0 || !eventsPoint_.HasSinks())
        return;
    // Keep the control alive while a host's handler runs: it may release it.
    com::ComPtr<IOleObject> keepAlive(static_cast<IOleObject*>(this));
    DISPPARAMS parameters = {reversedArguments, nullptr, count, 0};
    eventsPoint_.InvokeSinks(id, parameters);
}

bool ControlBase::EventDeclared(DISPID id)
{
    com::ComPtr<ITypeInfo> events;
    if (FAILED(EventsTypeInfo(events.Receive())))
        return false;
    // Asking the events interface for the member's name shows whether the DISPID exists there; an
    // unknown one gives an error or no name. The name itself is not needed and is freed.
    BSTR name = nullptr;
    UINT count = 0;
    const bool declared = SUCCEEDED(events->GetNames(id, &name, 1, &count)) && count == 1;
    SysFreeString(name);
    return declared;
}

HRESULT ControlBase::Fail(const wchar_t* description, HRESULT result)
{
    return com::ReportError(*info_.dispatchId, info_.progId, description, result);
}

// --- IOleControl -------------------------------------------------------------

STDMETHODIMP ControlBase::GetControlInfo(CONTROLINFO* info)
{
    if (!info)
        return E_POINTER;
    // The table is built anew on each call, as the mnemonics may have changed since the last one.
    // The control keeps ownership: the handle given to the host holds until the next call or the
    // end of the control.
    const std::vector<ACCEL> keys = Mnemonics();
    if (mnemonics_) {
        DestroyAcceleratorTable(mnemonics_);
        mnemonics_ = nullptr;
    }
    // An accelerator table cannot be created with no entries, so without keys the handle stays
    // null.
    if (!keys.empty())
        mnemonics_ = CreateAcceleratorTableW(const_cast<ACCEL*>(keys.data()), static_cast<int>(keys.size()));
    info->cb = sizeof(CONTROLINFO);
    info->hAccel = mnemonics_;
    // Follows the handle rather than the keys, so that a failed creation also reports 0 entries.
    info->cAccel = static_cast<USHORT>(mnemonics_ ? keys.size() : 0);
    info->dwFlags = 0;
    return S_OK;
}

STDMETHODIMP ControlBase::OnMnemonic(MSG* message)
{
    if (!message)
        return E_POINTER;
    MnemonicPressed(*message);
    return S_OK;
}

STDMETHODIMP ControlBase::OnAmbientPropertyChange(DISPID id)
{
    AmbientChanged(id);
    // DISPID_UNKNOWN means that several ambient properties may have changed, the user mode among
    // them. The redraw is requested after AmbientChanged, so it sees the values the control took
    // over there.
    if (id == DISPID_AMBIENT_USERMODE || id == DISPID_UNKNOWN)
        InvalidateControl();
    return S_OK;
}

STDMETHODIMP ControlBase::FreezeEvents(BOOL freeze)
{
    // Freezes nest: after two calls with TRUE, events flow again only after two with FALSE. A
    // surplus FALSE is ignored, so the count does not go below 0.
    if (freeze)
        ++freezeCount_;
    else if (freezeCount_ > 0)
        --freezeCount_;
    return S_OK;
}

// --- Class information and connection points -------------------------------

HRESULT ControlBase::DispatchTypeInfo(ITypeInfo** typeInfo)
{
    // Looked up at the first request and then kept. A failure is not remembered, so the next call
    // tries again. The caller gets a reference of its own and must pass a valid pointer.
    if (!dispatchTypeInfo_) {
        const HRESULT hr = com::GetDispatchTypeInfo(*info_.dispatchId, dispatchTypeInfo_.Receive());
        if (FAILED(hr))
            return hr;
    }
    *typeInfo = dispatchTypeInfo_.Get();
    (*typeInfo)->AddRef();
    return S_OK;
}

HRESULT ControlBase::EventsTypeInfo(ITypeInfo** typeInfo)
{
    // Cached in the same way as the dispatch type information; EventDeclared relies on this when
    // it is called repeatedly.
    if (!eventsTypeInfo_) {
        const HRESULT hr = com::GetDispatchTypeInfo(*info_.eventsId, eventsTypeInfo_.Receive());
        if (FAILED(hr))
            return hr;
    }
    *typeInfo = eventsTypeInfo_.Get();
    (*typeInfo)->AddRef();
    return S_OK;
}

STDMETHODIMP ControlBase::GetClassInfo(ITypeInfo** typeInfo)
{
    if (!typeInfo)
        return E_POINTER;
    // Looked up by the class id, so that the result describes the class and not just one of its
    // interfaces.
    return com::GetDispatchTypeInfo(*info_.clsid, typeInfo);
}

STDMETHODIMP ControlBase::GetGUID(DWORD kind, GUID* guid)
{
    if (!guid)
        return E_POINTER;
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID)
        return E_INVALIDARG;
    *guid = *info_.eventsId;
    return S_OK;
}

STDMETHODIMP ControlBase::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    // Both temporaries add a reference, which the points pass on to the control, so it must
    // already be held by a caller.
    return ConnectionPointEnumerator::Create(
        {com::ComPtr<IConnectionPoint>(&eventsPoint_), com::ComPtr<IConnectionPoint>(&propertyNotifyPoint_)},
        0, points);
}

STDMETHODIMP ControlBase::FindConnectionPoint(REFIID riid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    if (riid == eventsPoint_.InterfaceId())
        *point = &eventsPoint_;
    else if (riid == IID_IPropertyNotifySink)
        *point = &propertyNotifyPoint_;
    else
        return CONNECT_E_NOCONNECTION;
    (*point)->AddRef();
    return S_OK;
}

STDMETHODIMP ControlBase::GetPages(CAUUID* pages)
{
    if (!pages)
        return E_POINTER;
    const std::vector<CLSID> classes = PropertyPages();
    // Set before the early returns, so that the host finds an empty list both when there are no
    // pages and when memory runs out.
    pages->cElems = 0;
    pages->pElems = nullptr;
    if (classes.empty())
        return S_OK;
    // Taken from the COM task allocator because the host frees the array with CoTaskMemFree.
    pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(classes.size() * sizeof(GUID)));
    if (!pages->pElems)
        return E_OUTOFMEMORY;
    for (const CLSID& page : classes)
        pages->pElems[pages->cElems++] = page;
    return S_OK;
}

STDMETHODIMP ControlBase::InterfaceSupportsErrorInfo(REFIID riid)
{
    return riid == *info_.dispatchId || riid == *info_.dualId || riid == IID_IDispatch ? S_OK : S_FALSE;
}

// --- Stock properties --------------------------------------------------------

HRESULT ControlBase::GetStockForeColor(OLE_COLOR* color)
{
    return velkast::com::Retval(color, [&] { return foreColor_; });
}

HRESULT ControlBase::PutStockForeColor(OLE_COLOR color)
{
    // The order is the same for all stock properties: store the value, mark and notify, then call
    // the control's own hook. Sinks and hook therefore both find the new value.
    foreColor_ = color;
    SetModified(DISPID_FORECOLOR);
    StockPropertyChanged(DISPID_FORECOLOR);
    return S_OK;
}

HRESULT ControlBase::GetStockBackColor(OLE_COLOR* color)
{
    return velkast::com::Retval(color, [&] { return backColor_; });
}

HRESULT ControlBase::PutStockBackColor(OLE_COLOR color)
{
    backColor_ = color;
    SetModified(DISPID_BACKCOLOR);
    StockPropertyChanged(DISPID_BACKCOLOR);
    return S_OK;
}

HRESULT ControlBase::GetStockFont(IFontDisp** font)
{
    if (!font)
        return E_POINTER;
    *font = nullptr;
    // Having no font is not an error: the caller gets S_OK and a null pointer.
    if (!font_)
        return S_OK;
    return font_->QueryInterface(IID_IFontDisp, reinterpret_cast<void**>(font));
}

HRESULT ControlBase::PutStockFont(IFontDisp* font)
{
    com::ComPtr<IFont> given;
    // A null font is accepted and passed on to CloneFont as null; only an object that does not
    // offer IFont is refused.
    if (font && FAILED(font->QueryInterface(IID_IFont, given.ReceiveVoid())))
        return E_INVALIDARG;
    // Copied, so that later changes to the caller's font do not alter the control unnoticed. On
    // failure nobody is notified.
    const HRESULT hr = CloneFont(given.Get(), font_);
    if (FAILED(hr))
        return hr;
    SetModified(DISPID_FONT);
    StockPropertyChanged(DISPID_FONT);
    return S_OK;
}

HRESULT ControlBase::GetStockHwnd(OLE_HANDLE* window)
{
    // OLE_HANDLE has 32 bits, and window handles use no more than that even in 64-bit processes.
    // Without a window the result is 0.
    return velkast::com::Retval(window, [&] { return static_cast<OLE_HANDLE>(reinterpret_cast<UINT_PTR>(window_)); });
}

HRESULT ControlBase::StockRefresh()
{
    InvalidateControl();
    // UpdateWindow paints at once instead of waiting for the message loop. Without a window of its
    // own the control can only ask for a redraw.
    if (window_)
        UpdateWindow(window_);
    return S_OK;
}

HRESULT ControlBase::StockAboutBox()
{
    ShowAboutBox();
    return S_OK;
}

COLORREF ControlBase::TranslateColor(OLE_COLOR color)
{
    // An OLE_COLOR may name a system colour instead of an RGB value: 0x80000005 becomes the
    // current window background. One that cannot be translated gives 0, which is black.
    COLORREF translated = 0;
    if (FAILED(OleTranslateColor(color, nullptr, &translated)))
        return 0;
    return translated;
}

} // namespace velkast::activex
