/*
 * Implements a control whose state can be read back by automation calls and whose input comes back
 * as events. Property setters store a value and report the change through SetModified, and the
 * getters hand it out through Retval. Typed characters, the mnemonic and the Tab key end in
 * FireEvent, as does a direct call of RaiseChanged. DrawContent paints the caption when the
 * control has a window and the placeholder when it has none, counting both.
 */
#include "ProbeControl.h"

#include "Bstr.h"
#include "probe.h"
#include "Retval.h"

namespace velkast::activex::probe {

namespace {

// These are the dispatch ids that FireEvent sends, so they must agree with the members of the
// event dispinterface DIID__DProbeEvents.
enum ProbeEvent : DISPID { ChangedEvent = 1, TypedEvent = 2 };

// The error that Fail raises, as an automation error of the control's own.
constexpr HRESULT probeFailure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 1001);

} // namespace

// The server's class table takes its miscStatus from here, so the registered flags and those of
// the running control stay the same.
const ControlClassInfo ProbeControl::classInfo = {
    &CLSID_ProbeCtrl,
    &DIID__DProbe,
    &DIID__DProbeEvents,
    &IID_IProbeDual,
    L"VelkastTest.ProbeCtrl.1",
    OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
        OLEMISC_SETCLIENTSITEFIRST,
    PropertyVersion(1, 0),
    PersistFont | PersistForeColor | PersistBackColor,
    L"Probe ActiveX",
};

ProbeControl::ProbeControl() : Control(classInfo)
{
}

void ProbeControl::ExchangeProperties(PropertyExchange& exchange)
{
    exchange.Text(L"Caption", caption_, L"Probe");
    exchange.Long(L"Counter", counter_, 7);
    exchange.Bool(L"Flag", flag_, true);
}

STDMETHODIMP ProbeControl::get_Caption(BSTR* value)
{
    // The explicit length keeps embedded null characters, and an empty caption gives an empty
    // string, not a null one.
    return velkast::com::Retval(value, [&] {
        return SysAllocStringLen(caption_.data(), static_cast<UINT>(caption_.size()));
    });
}

STDMETHODIMP ProbeControl::put_Caption(BSTR value)
{
    caption_ = com::WideFromBstr(value);
    SetModified(1);
    // Of the three persisted members only the caption is painted, so the setters of Counter and
    // Flag request no redraw.
    InvalidateControl();
    return S_OK;
}

STDMETHODIMP ProbeControl::get_Counter(long* value)
{
    return velkast::com::Retval(value, [&] { return counter_; });
}

STDMETHODIMP ProbeControl::put_Counter(long value)
{
    counter_ = value;
    SetModified(2);
    return S_OK;
}

STDMETHODIMP ProbeControl::get_Flag(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] { return flag_ ? VARIANT_TRUE : VARIANT_FALSE; });
}

STDMETHODIMP ProbeControl::put_Flag(VARIANT_BOOL value)
{
    // Any nonzero value counts as true: putting 1 reads back as VARIANT_TRUE, which is -1.
    flag_ = value != VARIANT_FALSE;
    SetModified(3);
    return S_OK;
}

STDMETHODIMP ProbeControl::get_RunMode(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] { return UserMode() ? VARIANT_TRUE : VARIANT_FALSE; });
}

STDMETHODIMP ProbeControl::get_WindowHandle(long* value)
{
    // Window handles have only 32 significant bits, also in 64-bit processes, so the narrowing
    // loses nothing.
    return velkast::com::Retval(value, [&] { return static_cast<long>(reinterpret_cast<LONG_PTR>(ControlWindow())); });
}

STDMETHODIMP ProbeControl::Add(long first, long second, long* sum)
{
    return velkast::com::Retval(sum, [&] { return first + second; });
}

STDMETHODIMP ProbeControl::RaiseChanged(BSTR text, long number)
{
    FireEvent(ChangedEvent, {com::Variant(text ? text : L""), number});
    return S_OK;
}

STDMETHODIMP ProbeControl::Fail()
{
    // The qualification is needed because this class's own Fail hides the inherited one with
    // arguments.
    return ControlBase::Fail(L"The probe failed on purpose", probeFailure);
}

STDMETHODIMP ProbeControl::get_Paints(long* value)
{
    return velkast::com::Retval(value, [&] { return paints_; });
}

void ProbeControl::DrawContent(HDC dc, const RECT& bounds)
{
    ++paints_;
    if (!ControlWindow()) {
        DrawPlaceholder(dc, bounds);
        return;
    }
    HBRUSH background = CreateSolidBrush(TranslateColor(BackColor()));
    FillRect(dc, &bounds, background);
    DeleteObject(background);
    SetTextColor(dc, TranslateColor(ForeColor()));
    SetBkMode(dc, TRANSPARENT);
    RECT text = bounds;
    // DT_NOPREFIX draws an ampersand in the caption as itself instead of underlining the next
    // character.
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text, DT_LEFT | DT_TOP | DT_NOPREFIX);
}

LRESULT ProbeControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR) {
        caption_.push_back(static_cast<wchar_t>(wParam));
        // The count is raised before it is sent, so the first character reports 1.
        FireEvent(TypedEvent, {++typed_});
        return 0;
    }
    return Control::HandleMessage(message, wParam, lParam);
}

std::vector<ACCEL> ProbeControl::Mnemonics() const
{
    // With FVIRTKEY the entry is matched by the virtual-key code of P together with Alt, whatever
    // the state of Caps Lock.
    return {{FALT | FVIRTKEY, 'P', 1}};
}

void ProbeControl::MnemonicPressed(const MSG& message)
{
    FireEvent(ChangedEvent, {L"mnemonic", static_cast<long>(message.wParam)});
}

bool ProbeControl::PreTranslateKey(MSG& message)
{
    // Tab reaches the probe even where the host's loop would move the focus.
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    FireEvent(ChangedEvent, {L"tab", static_cast<long>(message.wParam)});
    return true;
}

} // namespace velkast::activex::probe
