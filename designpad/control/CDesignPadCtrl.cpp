// CDesignPadCtrl: the design state, the form's Load, Save and clipboard
// commands, and the events that the form model fires through the control.
#include "CDesignPadCtrl.h"

#include "AboutDialog.h"
#include "Bstr.h"
#include "ControlsObject.h"
#include "FormClipboard.h"
#include "Module.h"
#include "PictureObjects.h"
#include "PropertiesObject.h"
#include "SurfaceLook.h"
#include "designpad.h"
#include "Retval.h"
#include "Variant.h"

#include <algorithm>

using velkast::com::AnsiFromBstr;
using velkast::com::ComPtr;
using velkast::com::Variant;
using velkast::com::WideFromAnsi;
using velkast::com::AsVariantBool;

namespace designpad::win {

namespace {

// The failure code that the setters of Controls and Properties answer; both properties can only be
// read.
constexpr HRESULT kCanNotSetProperty = static_cast<HRESULT>(0x800A017F);

// The dispatch ids that an event sink receives, so a value cannot change without its listeners
// changing too. LeftButtonDown fires 1 and 3 as plain numbers, and those must stay equal to the
// entries here.
enum EventId : DISPID {
    eventSetStatusText = 1,
    eventRequestPositionChange = 2,
    eventTrackFinished = 3,
    eventSelectionChange = 4,
    eventMultipleSelection = 5,
    eventFormSaved = 6,
    eventPropertyChange = 7,
    eventNewPropertySetCreated = 8,
    eventDirty = 9,
};

// Value is deduced from both arguments, so the pointer and the value must have exactly the same
// base type. A bool therefore goes through AsVariantBool before it meets a VARIANT_BOOL pointer.
template <class Value>
HRESULT Answer(Value* out, Value value)
{
    return velkast::com::Retval(out, [&] { return value; });
}

// The caller receives a reference of its own and must release it, while the control keeps the one
// it holds. A property without a picture answers null with S_OK.
HRESULT AnswerObject(IPictureDisp** out, IPictureDisp* object)
{
    if (!out)
        return E_POINTER;
    *out = object;
    if (object)
        object->AddRef();
    return S_OK;
}

// Takes the pointer by value and detaches it, so the one reference made by the caller's Wrap
// passes to the client without a further AddRef.
HRESULT AnswerDispatch(IDispatch** out, ComPtr<IDispatch> object)
{
    return velkast::com::Retval(out, [&] { return object.Detach(); });
}

} // namespace

const velkast::activex::ControlClassInfo CDesignPadCtrl::classInfo = {
    &CLSID_DesignPad,
    &DIID__DDesignPad,
    &DIID__DDesignPadEvents,
    &IID_IDesignPadDispatch,
    L"DESIGNPAD.DesignPadCtrl.1",
    OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
        OLEMISC_SETCLIENTSITEFIRST,
    velkast::activex::PropertyVersion(1, 0),
    velkast::activex::PersistFont | velkast::activex::PersistForeColor | velkast::activex::PersistBackColor,
    L"Form Designer ActiveX Module",
};

CDesignPadCtrl::CDesignPadCtrl()
    : Control(classInfo)
    , container_(SurfaceContainer::Make(static_cast<const SurfaceContainer::Owner&>(*this)))
{
}

// The container is reference counted and may outlive the control, while it was made with a
// reference to this object as its owner. Detaching it first keeps it from calling an owner that is
// gone.
CDesignPadCtrl::~CDesignPadCtrl()
{
    if (container_)
        container_->Detach();
}

long CDesignPadCtrl::Clamp(long value, long low, long high)
{
    return std::clamp(value, low, high);
}

// FireSelectionChange relies on the null case: a selection of nothing is reported as the form's
// own set. Without a form the null goes on to Wrap as it is.
ComPtr<IDispatch> CDesignPadCtrl::SetDispatch(Properties* set)
{
    if (!set && form_)
        set = &form_->FormProperties();
    return PropertiesObject::Wrap(set, Self());
}

// ---- design state ----------------------------------------------------------

STDMETHODIMP CDesignPadCtrl::get_Dirty(VARIANT_BOOL* value) { return Answer(value, AsVariantBool(dirty_)); }

// Stores the flag without firing the Dirty event; only a change reported by the form model through
// SetDirty does that.
STDMETHODIMP CDesignPadCtrl::put_Dirty(VARIANT_BOOL value)
{
    dirty_ = value != VARIANT_FALSE;
    SetModified(1);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_GridSizeX(long* value) { return Answer(value, gridX_); }

// An out-of-range value is not an error: 0 is stored as 1 and 250 as 100, both with S_OK. The
// painter reads the spacing at the next paint, hence the invalidation.
STDMETHODIMP CDesignPadCtrl::put_GridSizeX(long value)
{
    gridX_ = Clamp(value, 1, 100);
    InvalidateControl();
    SetModified(2);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_GridSizeY(long* value) { return Answer(value, gridY_); }

STDMETHODIMP CDesignPadCtrl::put_GridSizeY(long value)
{
    gridY_ = Clamp(value, 1, 100);
    InvalidateControl();
    SetModified(3);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_ZoomFactor(long* value) { return Answer(value, zoom_); }

STDMETHODIMP CDesignPadCtrl::put_ZoomFactor(long value)
{
    zoom_ = Clamp(value, 1, 4);
    // Without a form and window only the number is kept, and WindowCreated later sets up the bars
    // from it.
    if (form_ && ControlWindow()) {
        UpdateScrollBars();
        // Scroll measures its move from the current origin, so it runs before the origin is
        // zeroed. It does nothing while AutoPane is off, which is why the origin is still reset by
        // hand afterwards.
        Scroll(SB_HORZ, SB_TOP);
        Scroll(SB_VERT, SB_TOP);
        orgX_ = 0;
        orgY_ = 0;
        ReplaceSites();
        InvalidateControl();
    }
    SetModified(4);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_UserPointer(short* value) { return Answer(value, userPointer_); }

// Zero is selection mode; any other value makes a left press draw a rubber band whose rectangle is
// reported to the host. The value is read at the next press or cursor message, so nothing is
// repainted here.
STDMETHODIMP CDesignPadCtrl::put_UserPointer(short value)
{
    userPointer_ = value;
    SetModified(5);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_DrawEdge(VARIANT_BOOL* value) { return Answer(value, AsVariantBool(drawEdge_)); }

STDMETHODIMP CDesignPadCtrl::put_DrawEdge(VARIANT_BOOL value)
{
    drawEdge_ = value != VARIANT_FALSE;
    InvalidateControl();
    SetModified(6);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_AutoPane(VARIANT_BOOL* value) { return Answer(value, AsVariantBool(autoPane_)); }

// The gate of Scroll: while this is off, scroll bar messages leave the origin where it is.
STDMETHODIMP CDesignPadCtrl::put_AutoPane(VARIANT_BOOL value)
{
    autoPane_ = value != VARIANT_FALSE;
    SetModified(7);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_MouseInactive(VARIANT_BOOL* value)
{
    return Answer(value, AsVariantBool(mouseInactive_));
}

STDMETHODIMP CDesignPadCtrl::put_MouseInactive(VARIANT_BOOL value)
{
    mouseInactive_ = value != VARIANT_FALSE;
    SetModified(8);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_CreateBackup(VARIANT_BOOL* value)
{
    return Answer(value, AsVariantBool(createBackup_));
}

STDMETHODIMP CDesignPadCtrl::put_CreateBackup(VARIANT_BOOL value)
{
    createBackup_ = value != VARIANT_FALSE;
    SetModified(9);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_Picture(IPictureDisp** value) { return AnswerObject(value, picture_.Get()); }

STDMETHODIMP CDesignPadCtrl::putref_Picture(IPictureDisp* value)
{
    picture_ = ComPtr<IPictureDisp>(value);
    // The form's set reads the value back through BackgroundPicture, so picture_ must already hold
    // the new object. SetBackgroundPicture also ends here, having first recorded the bytes that
    // belong to that object.
    RefreshFormAttribute(kAttrPicture);
    InvalidateControl();
    SetModified(10);
    return S_OK;
}

// The form lives only as long as the window, so before WindowCreated and after WindowDestroying
// the answer is an empty object. Properties behaves the same way.
STDMETHODIMP CDesignPadCtrl::get_Controls(IDispatch** value)
{
    return AnswerDispatch(value, form_ ? ControlsObject::Wrap(form_->Sites(), Self()) : ComPtr<IDispatch>());
}

STDMETHODIMP CDesignPadCtrl::put_Controls(IDispatch*)
{
    return Fail(L"Can not set property", kCanNotSetProperty);
}

STDMETHODIMP CDesignPadCtrl::get_Properties(IDispatch** value)
{
    return AnswerDispatch(value, form_ ? SetDispatch(nullptr) : ComPtr<IDispatch>());
}

STDMETHODIMP CDesignPadCtrl::put_Properties(IDispatch*)
{
    return Fail(L"Can not set property", kCanNotSetProperty);
}

STDMETHODIMP CDesignPadCtrl::get_ScrollBars(short* value) { return Answer(value, scrollBars_); }

STDMETHODIMP CDesignPadCtrl::put_ScrollBars(short value)
{
    scrollBars_ = value;
    RefreshFormAttribute(kAttrScrollBars);
    SetModified(13);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_OrgX(long* value) { return Answer(value, orgX_); }

STDMETHODIMP CDesignPadCtrl::put_OrgX(long value)
{
    orgX_ = value;
    // The origin is part of View(), so it is stored before the in-place controls are told to move.
    // ReplaceSites also invalidates the window.
    ReplaceSites();
    SetModified(14);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_OrgY(long* value) { return Answer(value, orgY_); }

STDMETHODIMP CDesignPadCtrl::put_OrgY(long value)
{
    orgY_ = value;
    ReplaceSites();
    SetModified(15);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_MouseIcon(IPictureDisp** value) { return AnswerObject(value, mouseIcon_.Get()); }

STDMETHODIMP CDesignPadCtrl::putref_MouseIcon(IPictureDisp* value)
{
    mouseIcon_ = ComPtr<IPictureDisp>(value);
    SetModified(16);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::get_LoadFromFile(VARIANT_BOOL* value) { return Answer(value, AsVariantBool(loading_)); }

// The argument is ignored: the property reports whether a Load is running, and Load alone changes
// that.
STDMETHODIMP CDesignPadCtrl::put_LoadFromFile(VARIANT_BOOL)
{
    SetModified(17);
    return S_OK;
}

void CDesignPadCtrl::ExchangeProperties(velkast::activex::PropertyExchange& exchange)
{
    exchange.Long(L"GridSizeX", gridX_, 1);
    exchange.Long(L"GridSizeY", gridY_, 1);
    exchange.Long(L"Zoom", zoom_, 1);
    exchange.Short(L"UserPointer", userPointer_, 0);
    exchange.Short(L"ScrollBars", scrollBars_, 0);
    exchange.Long(L"OrgX", orgX_, 0);
    exchange.Long(L"OrgY", orgY_, 0);
    exchange.Bool(L"DrawEdge", drawEdge_, true);
    exchange.Bool(L"AutoPane", autoPane_, false);
    exchange.Bool(L"MouseInactive", mouseInactive_, false);
    exchange.Bool(L"CreateBackup", createBackup_, false);
    exchange.Picture(L"Picture", picture_);
    exchange.Picture(L"MouseIcon", mouseIcon_);
    // Stored values do not pass through the setters, so their limits are applied again here: a
    // stored Zoom of 9 becomes 4. The rest of the control counts on a zoom of 1 to 4 and a grid of
    // at least 1.
    gridX_ = Clamp(gridX_, 1, 100);
    gridY_ = Clamp(gridY_, 1, 100);
    zoom_ = Clamp(zoom_, 1, 4);
    if (form_)
        form_->ForgetFileName();
}

// ---- the form's commands -----------------------------------------------------

STDMETHODIMP CDesignPadCtrl::Load(BSTR fileName, VARIANT_BOOL* result)
{
    // Checked before any work, so a call without a place for its result leaves the form untouched.
    // A missing form is not an error: the result is false with S_OK.
    if (!result)
        return E_POINTER;
    bool loaded = false;
    if (form_) {
        loading_ = true;
        SetLoadingOrPasting(true);
        loaded = form_->Load(AnsiFromBstr(fileName));
        SetLoadingOrPasting(false);
        loading_ = false;
        // Cleared after the load, so that anything the form reported through SetDirty while
        // loading does not count as a user's change.
        dirty_ = false;
        InvalidateControl();
    }
    *result = AsVariantBool(loaded);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::Save(BSTR fileName, VARIANT_BOOL* result)
{
    if (!result)
        return E_POINTER;
    bool saved = false;
    if (form_) {
        // The form learns the setting only here, so a change to CreateBackup takes effect at the
        // next Save.
        form_->createBackup = createBackup_;
        saved = form_->Save(AnsiFromBstr(fileName));
        // A failed save keeps the form dirty, so the host can still see that there are changes to
        // write.
        if (saved)
            dirty_ = false;
    }
    *result = AsVariantBool(saved);
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::Copy(long hWndMain, long* result)
{
    if (!result)
        return E_POINTER;
    // The window handle arrives as a long and is widened through LONG_PTR before it becomes a
    // pointer-sized HWND. Without a form the result is 0.
    HANDLE copied = form_ ? CopySelection(*form_, reinterpret_cast<HWND>(static_cast<LONG_PTR>(hWndMain))) : nullptr;
    *result = static_cast<long>(reinterpret_cast<LONG_PTR>(copied));
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::Paste(long hWndMain)
{
    if (form_) {
        SetLoadingOrPasting(true);
        PasteFromClipboard(*form_, reinterpret_cast<HWND>(static_cast<LONG_PTR>(hWndMain)));
        SetLoadingOrPasting(false);
        InvalidateControl();
    }
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::Cut(long hWndMain, long* result)
{
    if (!result)
        return E_POINTER;
    HANDLE copied = form_ ? CutSelection(*form_, reinterpret_cast<HWND>(static_cast<LONG_PTR>(hWndMain))) : nullptr;
    *result = static_cast<long>(reinterpret_cast<LONG_PTR>(copied));
    InvalidateControl();
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::CanPaste(VARIANT_BOOL* result)
{
    // The qualifier selects the clipboard function; the bare name would find this method itself.
    return Answer(result, AsVariantBool(win::CanPaste()));
}

STDMETHODIMP CDesignPadCtrl::DeleteSelected()
{
    if (form_) {
        form_->Sites().DeleteSelection();
        InvalidateControl();
    }
    return S_OK;
}

// Converts in place from form coordinates to the surface's client coordinates, which are not those
// of the desktop. Both pointers are needed: if either is null, neither value changes and the call
// still succeeds.
STDMETHODIMP CDesignPadCtrl::FromRealToScreen(long* x, long* y)
{
    if (x && y) {
        const Point surface = FormToSurface(Point{*x, *y}, View());
        *x = surface.x;
        *y = surface.y;
    }
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::FromScreenToReal(long* x, long* y)
{
    if (x && y) {
        const Point form = SurfaceToForm(Point{*x, *y}, View());
        *x = form.x;
        *y = form.y;
    }
    return S_OK;
}

STDMETHODIMP CDesignPadCtrl::ControlFromPoint(long x, long y, IDispatch** result)
{
    // The point is passed on unconverted, so it must be in form coordinates, as in LeftButtonDown;
    // a client point needs FromScreenToReal first.
    SiteBase* site = form_ ? form_->Sites().SiteForClick(Point{x, y}, true) : nullptr;
    return AnswerDispatch(result, site ? PropertiesObject::Wrap(site->PropertySet(), Self()) : ComPtr<IDispatch>());
}

STDMETHODIMP CDesignPadCtrl::Duplicate()
{
    if (form_) {
        SetLoadingOrPasting(true);
        form_->Duplicate();
        SetLoadingOrPasting(false);
        InvalidateControl();
    }
    return S_OK;
}

void CDesignPadCtrl::ShowAboutBox()
{
    ShowAboutDialog(velkast::com::ModuleInstance(), ControlWindow());
}

// ---- the form model's calls ---------------------------------------------------

void CDesignPadCtrl::SetDirty(bool dirty)
{
    // The event marks only the step from clean to dirty: three edits in a row fire it once, and it
    // can fire again after a Save has cleared the flag. The flag is set first, so a handler that
    // reads Dirty sees true.
    if (dirty && !dirty_) {
        dirty_ = true;
        FireEvent(eventDirty);
        return;
    }
    dirty_ = dirty;
}

void CDesignPadCtrl::FirePropertyChange(Properties& set, std::string_view name, std::string_view text)
{
    // The temporary holding the wrapped set lives until FireEvent returns, so the raw pointer
    // stays valid throughout the call.
    FireEvent(eventPropertyChange,
              {Variant(SetDispatch(&set).Get()), Variant(WideFromAnsi(name)), Variant(WideFromAnsi(text))});
}

void CDesignPadCtrl::FireSelectionChange(Properties* set)
{
    FireEvent(eventSelectionChange, {Variant(SetDispatch(set).Get())});
}

void CDesignPadCtrl::FireMultipleSelection()
{
    FireEvent(eventMultipleSelection);
}

void CDesignPadCtrl::FireNewPropertySetCreated(std::int32_t miscStatus, Properties& set)
{
    // The form's own set arrives while FormDocument is still being constructed and form_ is still
    // null, so the set has to come as an argument. A handler that asks for Properties at that
    // moment gets no object.
    FireEvent(eventNewPropertySetCreated, {Variant(static_cast<long>(miscStatus)), Variant(SetDispatch(&set).Get())});
}

void CDesignPadCtrl::RequestPositionChange(const Rect& rect)
{
    FireEvent(eventRequestPositionChange, {Variant(static_cast<long>(rect.left)), Variant(static_cast<long>(rect.top)),
                                           Variant(static_cast<long>(rect.right)),
                                           Variant(static_cast<long>(rect.bottom))});
}

void CDesignPadCtrl::FireFormSaved(std::string_view fileName)
{
    FireEvent(eventFormSaved, {Variant(WideFromAnsi(fileName))});
}

std::optional<Picture> CDesignPadCtrl::LoadPicture(std::string_view path) const
{
    return LoadPictureFile(std::string(path));
}

} // namespace designpad::win
