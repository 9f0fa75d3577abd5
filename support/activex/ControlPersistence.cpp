// ControlBase's persistence: IPersistStreamInit and IPersistPropertyBag
// both run the one property exchange of the control.
#include "ControlBase.h"

#include "BagExchange.h"
#include "StreamExchange.h"
#include "Retval.h"

namespace velkast::activex {

// Loads, saves and resets the control's persisted state through one routine, ExchangeAll, which
// works on whichever PropertyExchange it is given. The entry points differ only in the exchange
// they build, for defaults, a stream or a property bag, and in how they treat modified_. Because
// loading and saving share the same sequence of calls, a property added there takes part in both.
// DefaultFont and the container's ambient colours supply the fallback values.
com::ComPtr<IFont> ControlBase::DefaultFont() const
{
    com::ComPtr<IFont> font;
    com::Variant ambient;
    // VT_DISPATCH can be read as V_UNKNOWN because IDispatch derives from IUnknown and both share
    // the same storage in the variant. An absent, null or unsuitable ambient font falls through to
    // the fixed one below.
    if (Ambient(DISPID_AMBIENT_FONT, ambient) &&
        (ambient.Type() == VT_DISPATCH || ambient.Type() == VT_UNKNOWN) && V_UNKNOWN(&ambient.Get()) &&
        SUCCEEDED(V_UNKNOWN(&ambient.Get())->QueryInterface(IID_IFont, font.ReceiveVoid())))
        return font;
    // The size is a CY, counted in ten-thousandths of a point: 80000 / 10000 = 8 points.
    FONTDESC description = {sizeof(FONTDESC), const_cast<LPOLESTR>(L"MS Sans Serif"), {80000, 0},
                            FW_NORMAL, ANSI_CHARSET, FALSE, FALSE, FALSE};
    OleCreateFontIndirect(&description, IID_IFont, font.ReceiveVoid());
    return font;
}

HRESULT ControlBase::ExchangeAll(PropertyExchange& exchange)
{
    // Loaded values go into locals first, so that a bad size cannot reach extent_: a stored width
    // of 0 leaves both the old width and the old height in place.
    long width = extent_.cx;
    long height = extent_.cy;
    exchange.Long(L"_ExtentX", width, extent_.cx);
    exchange.Long(L"_ExtentY", height, extent_.cy);
    if (exchange.IsLoading() && width > 0 && height > 0)
        extent_ = {width, height};

    // The container's colours are the stock colours' defaults.
    OLE_COLOR defaultFore = 0x80000000 | COLOR_WINDOWTEXT;
    OLE_COLOR defaultBack = 0x80000000 | COLOR_WINDOW;
    com::Variant ambient;
    long number = 0;
    // A container that does not give the colour, or gives one that is not convertible to a number,
    // leaves the system window colour as the default.
    if (Ambient(DISPID_AMBIENT_FORECOLOR, ambient) && SUCCEEDED(ambient.ToLong(number)))
        defaultFore = static_cast<OLE_COLOR>(number);
    if (Ambient(DISPID_AMBIENT_BACKCOLOR, ambient) && SUCCEEDED(ambient.ToLong(number)))
        defaultBack = static_cast<OLE_COLOR>(number);
    const unsigned stock = info_.persistedStock;
    // The temporary that DefaultFont returns lives until the end of the full statement, so the raw
    // pointer stays valid throughout the call.
    if (stock & PersistFont)
        exchange.Font(L"Font", font_, DefaultFont().Get());
    if (stock & PersistForeColor)
        exchange.Color(L"ForeColor", foreColor_, defaultFore);
    if (stock & PersistBackColor)
        exchange.Color(L"BackColor", backColor_, defaultBack);
    // A class that does not persist its font still gets one on loading, taken from the container
    // where possible.
    if (exchange.IsLoading() && !(stock & PersistFont))
        CloneFont(DefaultFont().Get(), font_);

    ExchangeProperties(exchange);
    // Only loading changes what the control shows, and the repaint waits until the control's own
    // properties are in.
    if (exchange.IsLoading())
        InvalidateControl();
    return exchange.Result();
}

STDMETHODIMP ControlBase::GetClassID(CLSID* clsid)
{
    return velkast::com::Retval(clsid, [&] { return *info_.clsid; });
}

STDMETHODIMP ControlBase::InitNew()
{
    DefaultsExchange exchange(info_.propertyVersion);
    const HRESULT hr = ExchangeAll(exchange);
    // Cleared after the exchange, so that anything marked modified while the defaults were applied
    // does not make a new control look dirty.
    modified_ = false;
    return hr;
}

STDMETHODIMP ControlBase::Load(LPSTREAM stream)
{
    if (!stream)
        return E_POINTER;
    StreamReader exchange(*stream, info_.propertyVersion);
    const HRESULT hr = ExchangeAll(exchange);
    modified_ = false;
    return hr;
}

STDMETHODIMP ControlBase::Save(LPSTREAM stream, BOOL clearDirty)
{
    if (!stream)
        return E_POINTER;
    StreamWriter exchange(*stream, info_.propertyVersion);
    const HRESULT hr = ExchangeAll(exchange);
    // A failed save, or one that writes a copy with clearDirty false, must leave the control
    // modified so that the changes are still saved later.
    if (SUCCEEDED(hr) && clearDirty)
        modified_ = false;
    return hr;
}

STDMETHODIMP ControlBase::GetSizeMax(ULARGE_INTEGER* size)
{
    if (!size)
        return E_POINTER;
    com::ComPtr<IStream> measure;
    HRESULT hr = CreateStreamOnHGlobal(nullptr, TRUE, measure.Receive());
    // Measures by saving into a memory stream; FALSE keeps modified_ as it is, since nothing has
    // really been stored.
    if (SUCCEEDED(hr))
        hr = Save(measure.Get(), FALSE);
    STATSTG status = {};
    if (SUCCEEDED(hr))
        hr = measure->Stat(&status, STATFLAG_NONAME);
    if (SUCCEEDED(hr))
        *size = status.cbSize;
    return hr;
}

STDMETHODIMP ControlBase::Load(IPropertyBag* bag, IErrorLog* errorLog)
{
    if (!bag)
        return E_POINTER;
    BagReader exchange(*bag, errorLog, info_.propertyVersion);
    const HRESULT hr = ExchangeAll(exchange);
    // As with a stream, the state just loaded counts as unmodified, whatever the exchange marked
    // on the way.
    modified_ = false;
    return hr;
}

STDMETHODIMP ControlBase::Save(IPropertyBag* bag, BOOL clearDirty, BOOL)
{
    if (!bag)
        return E_POINTER;
    BagWriter exchange(*bag, info_.propertyVersion);
    const HRESULT hr = ExchangeAll(exchange);
    if (SUCCEEDED(hr) && clearDirty)
        modified_ = false;
    return hr;
}

} // namespace velkast::activex
