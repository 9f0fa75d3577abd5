// The interfaces a hosted control reaches its site through.
#include "QSiteExInterfaces.h"

#include "ExtendedControl.h"
#include "QSiteEx.h"

#include "Bstr.h"

#include <new>

using velkast::com::ComPtr;
using velkast::com::WideFromAnsi;

namespace designpad::win {

// Answers a hosted control's calls on its site and relays them to the QSiteEx behind it, whose
// Container() supplies the surface window and the ambient values. Interface requests go to the
// site while it is attached and to QueryOwnInterface after Detach; change notifications are passed
// on one way, and Invoke looks up ambient properties. It all hangs on the raw pointer site_, which
// is tested before use because a control may keep its reference longer than the site lives.
ComPtr<QSiteExInterfaces> QSiteExInterfaces::Make(QSiteEx& site)
{
    return ComPtr<QSiteExInterfaces>(new (std::nothrow) QSiteExInterfaces(site));
}

// site_ holds no reference, so the site has to call this before it is destroyed; later calls then
// take the null branches instead of reaching a dead object.
void QSiteExInterfaces::Detach()
{
    site_ = nullptr;
}

STDMETHODIMP QSiteExInterfaces::QueryInterface(REFIID riid, void** object)
{
    // While attached, the site adds the surface's container interfaces.
    return site_ ? site_->QueryInterfaceExt(riid, object) : QueryOwnInterface(riid, object);
}

// Does not consult site_, so the answers are the same before and after Detach. Each base interface
// has its own vtable, so the pointer must be cast to the interface asked for.
HRESULT QSiteExInterfaces::QueryOwnInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Every base brings its own IUnknown, but COM identity needs one fixed pointer for it; here
    // that is the IOleClientSite one.
    if (riid == IID_IUnknown || riid == IID_IOleClientSite)
        *object = static_cast<IOleClientSite*>(this);
    else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceSite)
        *object = static_cast<IOleInPlaceSite*>(this);
    else if (riid == IID_IOleControlSite)
        *object = static_cast<IOleControlSite*>(this);
    else if (riid == IID_IAdviseSink)
        *object = static_cast<IAdviseSink*>(this);
    else if (riid == IID_IPropertyNotifySink)
        *object = static_cast<IPropertyNotifySink*>(this);
    else if (riid == IID_IDispatch)
        *object = static_cast<IDispatch*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP QSiteExInterfaces::GetContainer(IOleContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = nullptr;
    if (!site_)
        return E_UNEXPECTED;
    return site_->QueryInterfaceExt(IID_IOleContainer, reinterpret_cast<void**>(container));
}

STDMETHODIMP QSiteExInterfaces::RequestNewObjectLayout()
{
    if (!site_)
        return E_UNEXPECTED;
    site_->RequestNewObjectLayout();
    return S_OK;
}

STDMETHODIMP QSiteExInterfaces::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = site_ ? site_->Container().SurfaceWindow() : nullptr;
    return *window ? S_OK : E_FAIL;
}

// The document pointer stays null, which in OLE means that the document window is the frame
// window; accordingly hwndFrame is the surface itself and clip its whole client area.
STDMETHODIMP QSiteExInterfaces::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
    LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo)
{
    if (!frame || !document || !position || !clip || !frameInfo)
        return E_POINTER;
    *frame = nullptr;
    *document = nullptr;
    if (!site_)
        return E_UNEXPECTED;
    HWND surface = site_->Container().SurfaceWindow();
    *position = site_->GetControlWindowPos();
    GetClientRect(surface, clip);
    frameInfo->fMDIApp = FALSE;
    frameInfo->hwndFrame = surface;
    frameInfo->haccel = nullptr;
    frameInfo->cAccelEntries = 0;
    return site_->QueryInterfaceExt(IID_IOleInPlaceFrame, reinterpret_cast<void**>(frame)) == S_OK ? S_OK : E_FAIL;
}

STDMETHODIMP QSiteExInterfaces::OnPosRectChange(LPCRECT rect)
{
    if (!rect)
        return E_POINTER;
    return site_ ? site_->AcceptPosition(*rect) : E_UNEXPECTED;
}

// Each call makes a new ExtendedControl around this object and passes its reference to the caller,
// who must release it.
STDMETHODIMP QSiteExInterfaces::GetExtendedControl(IDispatch** extended)
{
    if (!extended)
        return E_POINTER;
    *extended = nullptr;
    if (!site_)
        return E_UNEXPECTED;
    *extended = ExtendedControl::Make(*this).Detach();
    return *extended ? S_OK : E_OUTOFMEMORY;
}

// Lets GDI convert between pixels and HIMETRIC units (2540 to the inch) through the surface's
// device context. In MM_HIMETRIC the y axis runs upward, hence the sign handling below.
STDMETHODIMP QSiteExInterfaces::TransformCoords(POINTL* himetric, POINTF* container, DWORD flags)
{
    if (!himetric || !container)
        return E_POINTER;
    if (!site_)
        return E_UNEXPECTED;
    HWND surface = site_->Container().SurfaceWindow();
    HDC dc = GetDC(surface);
    SetMapMode(dc, MM_HIMETRIC);
    POINT points[2] = {{0, 0}, {0, 0}}; // the origin, then the point
    HRESULT hr = S_OK;
    if (flags & XFORMCOORDS_HIMETRICTOCONTAINER) {
        points[1] = {himetric->x, himetric->y};
        // At 96 pixels to the inch, a height of 2540 maps to -96 and is turned into 0 - (-96) =
        // 96, while a position of y = -2540 maps to 96 and is kept.
        LPtoDP(dc, points, 2);
        // A positive distance comes out negative where the axis runs upward.
        container->x = static_cast<float>(points[1].x < 0 && himetric->x > 0 ? points[0].x - points[1].x : points[1].x);
        container->y = static_cast<float>(points[1].y < 0 && himetric->y > 0 ? points[0].y - points[1].y : points[1].y);
    } else if (flags & XFORMCOORDS_CONTAINERTOHIMETRIC) {
        points[1] = {static_cast<LONG>(container->x), static_cast<LONG>(container->y)};
        DPtoLP(dc, points, 2);
        // A size has its y measured downward from the origin, so 96 pixels give 2540; a position
        // keeps the axis direction and gives -2540, which the branch above turns back into 96.
        if (flags & XFORMCOORDS_SIZE)
            *himetric = {points[1].x - points[0].x, points[0].y - points[1].y};
        else if (flags & XFORMCOORDS_POSITION)
            *himetric = {points[1].x, points[1].y};
        else
            hr = E_INVALIDARG;
    } else {
        hr = E_INVALIDARG;
    }
    // Bad flags set hr instead of returning early, so that the device context is released on every
    // path.
    ReleaseDC(surface, dc);
    return hr;
}

STDMETHODIMP_(void) QSiteExInterfaces::OnDataChange(FORMATETC*, STGMEDIUM*)
{
    if (site_)
        site_->DataChanged();
}

STDMETHODIMP_(void) QSiteExInterfaces::OnViewChange(DWORD, LONG)
{
    if (site_)
        site_->ViewChanged();
}

// Reports success even when detached, since a late notification needs no answer from the control.
STDMETHODIMP QSiteExInterfaces::OnChanged(DISPID dispid)
{
    if (site_)
        site_->PropertyChanged(dispid);
    return S_OK;
}

STDMETHODIMP QSiteExInterfaces::Invoke(
    DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*)
{
    if (!site_)
        return DISP_E_MEMBERNOTFOUND;
    VARIANT value;
    VariantInit(&value);
    HRESULT hr = DISP_E_MEMBERNOTFOUND;
    // The display name differs from control to control, so the site supplies it; an empty name
    // counts as not supplied. Other ambients come from the container.
    if (id == DISPID_AMBIENT_DISPLAYNAME) {
        const std::string name = site_->DisplayName();
        if (!name.empty()) {
            V_VT(&value) = VT_BSTR;
            V_BSTR(&value) = velkast::com::Bstr::FromAnsi(name).Detach();
            hr = S_OK;
        }
    } else {
        hr = site_->Container().AmbientValue(id, value);
    }
    // Returns without clearing value, so a failing AmbientValue must leave nothing in it to free.
    if (FAILED(hr))
        return hr;
    // The plain struct copy moves ownership of any string or object to the caller, so value must
    // not be cleared afterwards; only when no result is wanted is it freed here.
    if (result) {
        VariantClear(result);
        *result = value;
    } else {
        VariantClear(&value);
    }
    return S_OK;
}

} // namespace designpad::win
