// The ActiveX control's site: creation, state, activation, size and values.
#include "QSiteEx.h"

#include "ControlClass.h"
#include "ControlTypeInfo.h"
#include "ControlTypeLookups.h"
#include "FormBagObject.h"
#include "QSiteExInterfaces.h"
#include "ValueVariant.h"

#include "Bstr.h"

#include "Controls.h"
#include "Properties.h"
#include "QPropertyBag.h"
#include "Surface.h"
#include "SurfaceGeometry.h"

using velkast::com::AnsiFromWide;
using velkast::com::ComPtr;
using velkast::com::Variant;

namespace designpad::win {

namespace {

// OLE extents are in HIMETRIC, hundredths of a millimetre, and an inch is 25.4 mm.
constexpr long kHimetricPerInch = 2540;
constexpr const char* kDefaultBaseName = "m_control";

// The pixels per logical inch of the surface window's device context (the
// screen's while it has no window).
SIZE PixelsPerInch(HWND window)
{
    HDC dc = GetDC(window);
    const SIZE perInch = {GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
    ReleaseDC(window, dc);
    // The fallback to 96 also keeps zero out of HimetricOf, which divides by these values.
    return {perInch.cx > 0 ? perInch.cx : 96, perInch.cy > 0 ? perInch.cy : 96};
}

RECT RectOf(const Rect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

BOOL CALLBACK InvalidateChild(HWND child, LPARAM)
{
    InvalidateRect(child, nullptr, FALSE);
    // TRUE keeps the enumeration going to the next child.
    return TRUE;
}

} // namespace

QSiteEx::QSiteEx(Surface& surface, Controls& controls, SiteContainer& container)
    : SiteBase(surface, controls)
    , container_(container)
    , interfaces_(QSiteExInterfaces::Make(*this))
{
}

QSiteEx::~QSiteEx()
{
    // The control goes first, while the interfaces still lead to this site, because deactivation
    // may call back into them. Detach then cuts the link for whoever still holds a reference.
    ReleaseObject();
    if (interfaces_)
        interfaces_->Detach();
}

// The steps depend on each other: the control needs its state before it is named and sized, and it
// must be active or have a view before the site counts as created. A failure up to activation
// gives up the control and returns false.
bool QSiteEx::CreateObject(std::string_view className, std::optional<Rect> rect, QPropertyBag* bag)
{
    if (!interfaces_ || FAILED(ClsidOfClassString(className, clsid_)))
        return false;
    className_ = className;
    rect_ = rect.value_or(kDefaultSiteRect);
    ReleaseObject();
    if (FAILED(CreateOrLoad(bag)))
        return false;
    baseName_ = GetName();
    // The bag's name is taken only while the surface loads or pastes; a bag given at another time
    // leaves the user-type name in place.
    if (bag && Loading())
        bag->GetControlName(baseName_);
    // A rectangle of zero width and height makes SetSize answer the control's natural size.
    const Point size = SetSize({rect_.Width(), rect_.Height()});
    if (!Activate()) {
        ReleaseObject();
        return false;
    }
    // The top left corner stays and the far edges follow the size the control took: left 10 with
    // an answer of 80 puts right at 90.
    rect_.right = rect_.left + size.x;
    rect_.bottom = rect_.top + size.y;
    created_ = true;
    // Connected only now, so the changes made by loading, sizing and activating do not arrive
    // through this connection.
    ConnectPropertySink();
    return MakePropertySet(className, bag);
}

HRESULT QSiteEx::CreateOrLoad(QPropertyBag* bag)
{
    // A form file or a pasted block names the class: only a registered
    // control is created in process, never an arbitrary server.
    if (!IsRegisteredControl(clsid_))
        return REGDB_E_CLASSNOTREG;
    HRESULT hr = CoCreateInstance(clsid_, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER, IID_IOleObject,
        object_.ReceiveVoid());
    if (FAILED(hr))
        return hr;
    DWORD misc = 0;
    object_->GetMiscStatus(DVASPECT_CONTENT, &misc);
    miscStatus_ = static_cast<std::int32_t>(misc);
    // Some controls need their site before their state, for instance to read ambient properties
    // while loading. At most one of the two SetClientSite calls below runs, and if the status
    // cannot be read misc stays 0 and the site comes second.
    const bool siteFirst = (misc & OLEMISC_SETCLIENTSITEFIRST) != 0;
    if (siteFirst)
        hr = object_->SetClientSite(interfaces_.Get());
    if (SUCCEEDED(hr))
        hr = InitializeState(bag);
    if (SUCCEEDED(hr) && !siteFirst)
        hr = object_->SetClientSite(interfaces_.Get());
    // Both in-place interfaces are required and a control without either is refused. That is why
    // Activate and SetSize can use activeObject_ whenever object_ is set.
    if (SUCCEEDED(hr))
        hr = object_.As(inPlaceObject_);
    if (SUCCEEDED(hr))
        hr = object_.As(activeObject_);
    if (FAILED(hr)) {
        ReleaseObject();
        object_.Reset();
        return hr;
    }
    // These two are optional. Without dispatch_ property reads and writes answer failed; without
    // dataObject_ ConnectPropertySink turns to the connection point.
    object_.As(dispatch_);
    object_.As(dataObject_);
    return S_OK;
}

HRESULT QSiteEx::InitializeState(QPropertyBag* bag)
{
    // A block the control cannot read itself from (a copied control without
    // a stream state, say) leaves it initialised as new rather than unset.
    if (bag && LoadControlState(*bag, object_.Get()))
        return S_OK;
    ComPtr<IPersistPropertyBag> bagPersistence;
    ComPtr<IPersistStreamInit> streamPersistence;
    // InitNew is called on one interface only, the property bag before the stream.
    if (SUCCEEDED(object_.As(bagPersistence)))
        bagPersistence->InitNew();
    else if (SUCCEEDED(object_.As(streamPersistence)))
        streamPersistence->InitNew();
    return S_OK;
}

// Leaves the control in one of two states: active in place, or inactive with a view for When_Paint
// to draw through. False means it offers neither.
bool QSiteEx::Activate()
{
    const DWORD misc = static_cast<DWORD>(miscStatus_);
    // Activate-when-visible alone activates the control; with invisible-at-runtime set as well, it
    // is drawn through its view instead.
    const bool activates = (misc & OLEMISC_ACTIVATEWHENVISIBLE) != 0
        && (misc & (OLEMISC_INVISIBLEATRUNTIME | OLEMISC_IGNOREACTIVATEWHENVISIBLE)) == 0;
    if (activates) {
        RECT position = GetControlWindowPos();
        if (SUCCEEDED(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, interfaces_.Get(), 0,
                container_.SurfaceWindow(), &position))) {
            inPlaceActive_ = true;
            // An active control may have no window of its own; the handle is then null and
            // NumberControlWindow does nothing.
            if (FAILED(activeObject_->GetWindow(&controlWindow_)))
                controlWindow_ = nullptr;
            NumberControlWindow();
            return true;
        }
    }
    // Reached by controls that do not activate and by those whose activation failed. IViewObject2
    // is preferred because When_Paint can ask it for the extent.
    inPlaceActive_ = false;
    if (SUCCEEDED(object_.As(view2_)))
        view2_.As(view_);
    else
        object_.As(view_);
    return static_cast<bool>(view_);
}

void QSiteEx::NumberControlWindow()
{
    // The site is not in the collection yet: its number is the count of the
    // sites before it.
    if (!controlWindow_)
        return;
    // With three sites in the collection, numbered 0 to 2, the new window gets 3.
    const UINT id = static_cast<UINT>(controls_.Count());
    SetWindowLongPtrW(controlWindow_, GWLP_ID, static_cast<LONG_PTR>(id));
    container_.RecordControlWindow(controlWindow_, id);
}

// Undoes creation in an order that matters: notifications are ended first, so changes during
// shutdown no longer arrive through them, and object_ goes last because SetClientSite still needs
// it. A second call returns at once.
void QSiteEx::ReleaseObject()
{
    if (!object_)
        return;
    if (dataObject_ && dataConnection_)
        dataObject_->DUnadvise(dataConnection_);
    dataObject_.Reset();
    dataConnection_ = 0;
    if (notifyPoint_)
        notifyPoint_->Unadvise(notifyCookie_);
    notifyPoint_.Reset();
    notifyCookie_ = 0;
    view_.Reset();
    view2_.Reset();
    dispatch_.Reset();
    if (inPlaceObject_)
        inPlaceObject_->InPlaceDeactivate();
    inPlaceObject_.Reset();
    activeObject_.Reset();
    // The control and the site's interfaces hold references to each other; taking the site away
    // lets the control drop its side.
    object_->SetClientSite(nullptr);
    object_.Reset();
    inPlaceActive_ = false;
    controlWindow_ = nullptr;
    created_ = false;
}

// Uses one notification route only: the data advise if the control accepts it, else
// IPropertyNotifySink. Registering both could report one change twice.
void QSiteEx::ConnectPropertySink()
{
    if (dataObject_) {
        // No clipboard format and -1 in the other fields make a wildcard request, so any data
        // change is reported. ADVF_NODATA asks for the notice without the data.
        FORMATETC format = {0, nullptr, static_cast<DWORD>(-1), -1, static_cast<DWORD>(-1)};
        if (SUCCEEDED(dataObject_->DAdvise(&format, ADVF_NODATA, interfaces_.Get(), &dataConnection_)))
            return;
        dataConnection_ = 0;
    }
    ComPtr<IConnectionPointContainer> points;
    if (FAILED(object_.As(points)) || FAILED(points->FindConnectionPoint(IID_IPropertyNotifySink, notifyPoint_.Receive())))
        return;
    // Dropping the point after a failed Advise keeps ReleaseObject from calling Unadvise with a
    // cookie that was never issued.
    if (FAILED(notifyPoint_->Advise(static_cast<IPropertyNotifySink*>(interfaces_.Get()), &notifyCookie_)))
        notifyPoint_.Reset();
}

std::string QSiteEx::GetName() const
{
    LPOLESTR userType = nullptr;
    if (!object_ || FAILED(object_->GetUserType(USERCLASSTYPE_SHORT, &userType)) || !userType)
        return kDefaultBaseName;
    // The string comes from the COM task allocator and is the caller's to free, so it is copied
    // first.
    std::string name = AnsiFromWide(userType);
    CoTaskMemFree(userType);
    // "Calendar Control" becomes "Calendar". A name that starts with a blank is kept whole, since
    // cutting there would leave nothing.
    const std::size_t blank = name.find(' ');
    if (blank != std::string::npos && blank > 0)
        name.resize(blank);
    return name.empty() ? kDefaultBaseName : name;
}

bool QSiteEx::Loading() const
{
    return surface_.IsLoadingOrPasting();
}

// MulDiv rounds to the nearest unit and avoids overflow in the product. At 96 pixels per inch 1000
// HIMETRIC is 37.8, so 38 pixels; going back, 38 pixels give 1005, so a round trip is not exact.
Point QSiteEx::PixelsOf(const SIZEL& himetric) const
{
    const SIZE perInch = PixelsPerInch(container_.SurfaceWindow());
    return {MulDiv(himetric.cx, perInch.cx, kHimetricPerInch), MulDiv(himetric.cy, perInch.cy, kHimetricPerInch)};
}

SIZEL QSiteEx::HimetricOf(Point pixels) const
{
    const SIZE perInch = PixelsPerInch(container_.SurfaceWindow());
    return {MulDiv(pixels.x, kHimetricPerInch, perInch.cx), MulDiv(pixels.y, kHimetricPerInch, perInch.cy)};
}

// Changes the control but not rect_; the caller has to store the answer.
Point QSiteEx::SetSize(Point size)
{
    const Point current {rect_.Width(), rect_.Height()};
    SIZEL extent = {};
    if (!object_ || FAILED(object_->GetExtent(DVASPECT_CONTENT, &extent)))
        return current;
    if (size.x == 0 && size.y == 0)
        return PixelsOf(extent);
    SIZEL wanted = HimetricOf(size);
    HWND window = nullptr;
    // A control that refuses the extent has its window resized directly, if it has one.
    if (FAILED(object_->SetExtent(DVASPECT_CONTENT, &wanted)) && SUCCEEDED(activeObject_->GetWindow(&window)))
        SetWindowPos(window, nullptr, 0, 0, size.x, size.y, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Asked again because the control may have settled on another size than the one wanted.
    if (FAILED(object_->GetExtent(DVASPECT_CONTENT, &extent)))
        return current;
    return PixelsOf(extent);
}

bool QSiteEx::PositionWindow(const Rect& rect)
{
    if (!SiteBase::PositionWindow(rect))
        return false;
    // The position comes from rect_, not from the argument, so the base class has to run first.
    if (inPlaceActive_ && inPlaceObject_) {
        const RECT position = GetControlWindowPos();
        inPlaceObject_->SetObjectRects(&position, &position);
    }
    return true;
}

void QSiteEx::RepositionToControl()
{
    if (!object_)
        return;
    SIZEL extent = {};
    if (FAILED(object_->GetExtent(DVASPECT_CONTENT, &extent)))
        return;
    const Point size = PixelsOf(extent);
    // An unchanged size stops here, before the property texts are refreshed.
    if (size.x == rect_.Width() && size.y == rect_.Height())
        return;
    rect_.right = rect_.left + size.x;
    rect_.bottom = rect_.top + size.y;
    if (!Loading() && properties_)
        properties_->RefreshPositionTexts();
}

void QSiteEx::RequestNewObjectLayout()
{
    // Taken before RepositionToControl overwrites rect_; without it, the strip a shrinking control
    // uncovers would not be repainted.
    const Rect before = GetUpdateRect();
    RepositionToControl();
    surface_.Repaint(UnionOf(before, GetUpdateRect()), true);
}

void QSiteEx::When_ZoomChange()
{
    // rect_ is in form units and does not change with the zoom, so only the window position is
    // worked out again.
    if (inPlaceActive_ && inPlaceObject_) {
        const RECT position = GetControlWindowPos();
        inPlaceObject_->SetObjectRects(&position, &position);
    }
}

Rect QSiteEx::SurfaceRect() const
{
    return FormToSurface(rect_, container_.View());
}

RECT QSiteEx::GetControlWindowPos() const
{
    const SurfaceView view = container_.View();
    return RectOf(view.zoom == 1 ? rect_ : FormToSurface(rect_, view));
}

// An active control paints itself and is only invalidated here. An inactive one is drawn at its
// plain size into an off-screen bitmap, which is then copied or stretched to the target.
void QSiteEx::When_Paint(HDC dc, const Rect& target, std::int32_t zoom, COLORREF background)
{
    if (!object_)
        return;
    if (inPlaceActive_) {
        if (controlWindow_) {
            InvalidateRect(controlWindow_, nullptr, TRUE);
            // Invalidating a window does not mark its child windows, so each is invalidated as
            // well.
            EnumChildWindows(controlWindow_, InvalidateChild, 0);
        }
        return;
    }
    if (!view_)
        return;
    SIZEL natural = {};
    const HRESULT extent = view2_ ? view2_->GetExtent(DVASPECT_CONTENT, -1, nullptr, &natural)
                                  : object_->GetExtent(DVASPECT_CONTENT, &natural);
    int width = rect_.Width(), height = rect_.Height();
    if (SUCCEEDED(extent)) {
        // Takes the smaller of site and natural size: a site 100 pixels wide with an extent of
        // 2000 HIMETRIC at 96 pixels per inch is drawn 76 wide.
        width = std::min(width, MulDiv(natural.cx, GetDeviceCaps(dc, LOGPIXELSX), kHimetricPerInch));
        height = std::min(height, MulDiv(natural.cy, GetDeviceCaps(dc, LOGPIXELSY), kHimetricPerInch));
    }
    if (width <= 0 || height <= 0)
        return;
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const RECT bounds = {0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(background);
    // Parts the control leaves unpainted show the background colour instead of whatever the new
    // bitmap held.
    FillRect(memory, &bounds, brush);
    DeleteObject(brush);
    const RECTL drawn = {0, 0, width, height};
    if (SUCCEEDED(view_->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, memory, &drawn, nullptr, nullptr, 0))) {
        if (zoom == 1)
            BitBlt(dc, target.left, target.top, width, height, memory, 0, 0, SRCCOPY);
        else
            StretchBlt(dc, target.left, target.top, zoom * width, zoom * height, memory, 0, 0, width, height, SRCCOPY);
    }
    // The old bitmap goes back first, because a bitmap still selected into a device context cannot
    // be deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

int QSiteEx::ReadControlProps(Properties& set)
{
    ControlTypeInfo walk(object_.Get());
    return SUCCEEDED(walk.ReadTypeInfo(clsid_, set.PropertyEntries(), set.EventEntries())) ? 0 : -1;
}

Result QSiteEx::GetPropertyValue(std::int32_t dispid, Value& value)
{
    if (!dispatch_)
        return Result::failed;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    Variant result;
    if (FAILED(dispatch_->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, result.Receive(),
            nullptr, nullptr)))
        return Result::failed;
    // A variant type without a matching Value counts as failure, and value keeps what it held.
    std::optional<Value> read = ValueOfVariant(result.Get());
    if (!read)
        return Result::failed;
    value = std::move(*read);
    return Result::ok;
}

Result QSiteEx::SetPropertyValue(std::int32_t dispid, const Value& value)
{
    if (!dispatch_)
        return Result::failed;
    Variant argument = VariantOfValue(value);
    // Invoke expects the new value of a property put as a named argument with this identifier.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters = {const_cast<VARIANT*>(&argument.Get()), &named, 1, 1};
    // An object is assigned by reference; any other value is a plain put.
    const WORD flags = argument.Type() == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    const HRESULT hr
        = dispatch_->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, nullptr, nullptr, nullptr);
    return SUCCEEDED(hr) ? Result::ok : Result::failed;
}

HRESULT QSiteEx::QueryInterfaceExt(REFIID riid, void** object) const
{
    const HRESULT own = interfaces_ ? interfaces_->QueryOwnInterface(riid, object) : E_NOINTERFACE;
    // Any answer but E_NOINTERFACE is final, errors included. The container is asked only for the
    // three interfaces named below.
    if (own != E_NOINTERFACE)
        return own;
    if (riid == IID_ISimpleFrameSite || riid == IID_IOleInPlaceFrame || riid == IID_IOleContainer)
        return container_.QueryContainerInterface(riid, object);
    return E_NOINTERFACE;
}

HRESULT QSiteEx::GetTypeInfo(ITypeInfo** info) const
{
    if (!dispatch_)
        return E_FAIL;
    return dispatch_->GetTypeInfo(0, LOCALE_USER_DEFAULT, info);
}

// A value "1" whose constant is called Flat gives "1 - Flat". Without type information or a
// matching constant the value text comes back unchanged.
std::string QSiteEx::EnumerationDisplayText(std::int32_t dispid, std::string_view valueText)
{
    const EntryTable& table = properties_->PropertyTable();
    ComPtr<ITypeInfo> info;
    for (const PropertyEntry& entry : table) {
        if (entry.getDispid != dispid || entry.Code() != kTypeEnumeration)
            continue;
        if (FAILED(GetTypeInfo(info.Receive())))
            break;
        for (const EnumerationConstant& constant : EnumerationConstants(info.Get(), entry.enumReference))
            if (constant.value == valueText)
                return constant.value + " - " + constant.name;
        break;
    }
    return std::string(valueText);
}

void QSiteEx::EnumValues(std::int32_t dispid, const ValueTextCallback& offer)
{
    ComPtr<ITypeInfo> info;
    if (FAILED(GetTypeInfo(info.Receive()))) {
        PropertyObject::EnumValues(dispid, offer);
        return;
    }
    for (const PropertyEntry& entry : properties_->PropertyTable()) {
        if (entry.getDispid != dispid)
            continue;
        // The listing ends as soon as offer returns false.
        for (const EnumerationConstant& constant : EnumerationConstants(info.Get(), entry.enumReference))
            if (!offer(constant.value + " - " + constant.name))
                return;
        return;
    }
}

bool QSiteEx::EnumEventParameters(std::int32_t dispid, const EventParamCallback& callback)
{
    CLSID clsid;
    if (!properties_ || FAILED(ClsidOfClassString(properties_->ClassText(), clsid)))
        return false;
    ControlTypeInfo walk(object_.Get());
    return SUCCEEDED(walk.ReadTypeInfo(clsid, dispid, callback));
}

bool QSiteEx::WriteOwnState(QPropertyBag& bag)
{
    return WriteControlState(bag, object_.Get());
}

const SiteBase* QSiteEx::SiteToCopy(std::string_view) const
{
    for (int i = 0; i < controls_.Count(); ++i) {
        const auto* other = dynamic_cast<const QSiteEx*>(&controls_.Site(i));
        // Compares class identifiers and ignores the name passed in, so a site made from a ProgID
        // matches one made from the same class in braces. The first match in collection order
        // wins.
        if (other && other != this && IsEqualCLSID(other->clsid_, clsid_))
            return other;
    }
    return nullptr;
}

std::string QSiteEx::DisplayName() const
{
    if (properties_)
        return properties_->GetName();
    return baseName_;
}

// Only the property named is read again, while DataChanged, which is told no identifier, refreshes
// the whole set. Both mark the form dirty, hence the check for loading.
void QSiteEx::PropertyChanged(DISPID dispid)
{
    if (Loading())
        return;
    if (properties_)
        properties_->RefreshValue(dispid);
    surface_.Repaint(rect_, false);
    surface_.SetDirty(true);
}

void QSiteEx::DataChanged()
{
    if (Loading())
        return;
    if (properties_)
        properties_->Refresh();
    surface_.Repaint(rect_, false);
    surface_.SetDirty(true);
}

// Only the picture changed, so no property is read and the form is not marked dirty.
void QSiteEx::ViewChanged()
{
    if (!Loading())
        surface_.Repaint(rect_, false);
}

HRESULT QSiteEx::AcceptPosition(const RECT& rect)
{
    rect_ = {rect.left, rect.top, rect.right, rect.bottom};
    if (!inPlaceObject_)
        return E_UNEXPECTED;
    // The control moves only once its container answers with SetObjectRects. The surface's client
    // area is the clip, so the control is cut off at the surface's edge.
    const RECT position = GetControlWindowPos();
    RECT clip = {};
    GetClientRect(container_.SurfaceWindow(), &clip);
    return inPlaceObject_->SetObjectRects(&position, &clip);
}

} // namespace designpad::win
