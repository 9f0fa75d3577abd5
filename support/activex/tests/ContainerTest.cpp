// A host creates the probe control by ProgID, activates it in place in a real
// window, calls it by name, receives its events through its sink, follows
// design and run mode, and lets it go without leaking references.
#include "ProbeFixture.h"

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace {

std::wstring Text(const Variant& value)
{
    return TextOf(value.Get());
}

} // namespace

TEST_F(ProbeTest, ActivatesInPlaceInARealWindowAndAnswersByName)
{
    auto site = ActiveProbe();
    ASSERT_TRUE(site->IsInPlaceActive());
    HWND control = site->ControlWindow();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetParent(control), host_);
    RECT rect;
    GetWindowRect(control, &rect);
    // GetWindowRect answers screen coordinates, while probeRect is relative to the host's client
    // area. The RECT is converted as two points, its top left and bottom right corners.
    MapWindowPoints(nullptr, host_, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, probeRect.left);
    EXPECT_EQ(rect.bottom, probeRect.bottom);

    DispatchDriver probe(site->Dispatch());
    Variant result;
    // The second argument is text on purpose: "2" has to be converted to a number for the sum to
    // be 42.
    ASSERT_EQ(probe.Call(L"Add", {Variant(40), Variant(L"2")}, &result), S_OK);
    EXPECT_EQ(Text(result), L"42");
    ASSERT_EQ(probe.Get(L"Caption", result), S_OK);
    EXPECT_EQ(Text(result), L"Probe");
    ASSERT_EQ(probe.Put(L"Counter", Variant(L"12")), S_OK);
    ASSERT_EQ(probe.Get(L"Counter", result), S_OK);
    // The counter was put as the text "12" but comes back as a VT_I4, so the conversion happened
    // when the value was stored or read, not just in the comparison.
    EXPECT_EQ(result.Type(), VT_I4);
    EXPECT_EQ(Text(result), L"12");
    ASSERT_EQ(probe.Get(L"hWnd", result), S_OK);
    long handle = 0;
    ASSERT_EQ(result.ToLong(handle), S_OK);
    // The property carries the handle as a long, so the real handle is cut down to the same width
    // before they are compared.
    EXPECT_EQ(handle, static_cast<long>(reinterpret_cast<LONG_PTR>(control)));

    // The window paints through the control.
    UpdateWindow(control);
    // UpdateWindow paints only when part of the window is invalid. Invalidating the whole window
    // first makes sure that the second UpdateWindow has something to paint.
    InvalidateRect(control, nullptr, TRUE);
    UpdateWindow(control);
    ASSERT_EQ(probe.Get(L"Paints", result), S_OK);
    ASSERT_EQ(result.ToLong(handle), S_OK);
    // The variable now holds the paint count. Only a lower bound is checked, since the system may
    // have asked for more paints than the test did.
    EXPECT_GE(handle, 1);

    // ForeColor and AboutBox must resolve to their standard DISPIDs, so that a host which knows
    // only the numbers can use them too.
    DISPID id = 0;
    EXPECT_EQ(probe.IdOfName(L"ForeColor", id), S_OK);
    EXPECT_EQ(id, DISPID_FORECOLOR);
    EXPECT_EQ(probe.IdOfName(L"AboutBox", id), S_OK);
    EXPECT_EQ(id, DISPID_ABOUTBOX);
    EXPECT_EQ(probe.IdOfName(L"NoSuchMember", id), DISP_E_UNKNOWNNAME);
    site->Close();
}

TEST_F(ProbeTest, AFailingMemberReportsItsOwnErrorAndDescription)
{
    auto site = ActiveProbe();
    DispatchDriver probe(site->Dispatch());
    // The code 1001 is 0x3E9, which makes the whole HRESULT 0x800A03E9.
    EXPECT_EQ(probe.Call(L"Fail"), MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 1001));
    EXPECT_EQ(probe.ErrorDescription(), L"The probe failed on purpose");
    // Text is accepted for a number only when it can be converted. Paints can be read but has no
    // setter, so putting it is answered as a missing member, not as a wrong type.
    EXPECT_EQ(probe.Put(L"Counter", Variant(L"not a number")), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(probe.Put(L"Paints", Variant(1)), DISP_E_MEMBERNOTFOUND);
    site->Close();
}

TEST_F(ProbeTest, EventsReachTheSiteWithTheirDispidsAndArguments)
{
    auto site = ActiveProbe();
    DispatchDriver probe(site->Dispatch());
    ASSERT_EQ(probe.Call(L"RaiseChanged", {Variant(L"hello"), Variant(5)}), S_OK);

    // Typed characters: the control's own event, and the stock KeyPress
    // that the framework raises after the control handled the character.
    HWND control = site->ControlWindow();
    // SendMessageW returns after the window procedure has handled the message, so the events are
    // already recorded when they are counted below, without a message loop.
    SendMessageW(control, WM_CHAR, 'x', 0);
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(3, 4));

    // One direct call, one character and one press with its release make four events: Changed,
    // Typed, KeyPress and Click. The assertion also keeps the indexing below within range.
    ASSERT_EQ(site->events.size(), 4u);
    EXPECT_EQ(site->events[0].id, 1);
    EXPECT_EQ(site->events[0].name, L"Changed");
    EXPECT_EQ(site->events[0].arguments, (std::vector<std::wstring>{L"hello", L"5"}));
    EXPECT_EQ(site->events[1].id, 2);
    EXPECT_EQ(site->events[1].arguments, std::vector<std::wstring>{L"1"});
    EXPECT_EQ(site->events[2].id, DISPID_KEYPRESS);
    EXPECT_EQ(site->events[2].name, L"KeyPress");
    // KeyPress carries the character code, and 'x' is 120.
    EXPECT_EQ(site->events[2].arguments, std::vector<std::wstring>{L"120"});
    EXPECT_EQ(site->events[3].id, DISPID_CLICK);

    Variant caption;
    ASSERT_EQ(probe.Get(L"Caption", caption), S_OK);
    // The probe adds a typed character to its caption, so the default "Probe" has become "Probex".
    EXPECT_EQ(Text(caption), L"Probex");
    site->Close();
}

TEST_F(ProbeTest, FrozenEventsAreDropped)
{
    auto site = ActiveProbe();
    velkast::com::ComPtr<IOleControl> control;
    ASSERT_EQ(velkast::com::ComPtr<IOleObject>(site->Object()).As(control), S_OK);
    DispatchDriver probe(site->Dispatch());
    // Each freeze needs its matching thaw. The event raised in between is lost rather than held
    // back: after the thaw only "kept" has arrived.
    control->FreezeEvents(TRUE);
    probe.Call(L"RaiseChanged", {Variant(L"lost"), Variant(1)});
    control->FreezeEvents(FALSE);
    probe.Call(L"RaiseChanged", {Variant(L"kept"), Variant(2)});
    ASSERT_EQ(site->events.size(), 1u);
    EXPECT_EQ(site->events[0].arguments[0], L"kept");
    site->Close();
}

TEST_F(ProbeTest, MnemonicsReachTheControl)
{
    auto site = ActiveProbe();
    velkast::com::ComPtr<IOleControl> control;
    ASSERT_EQ(velkast::com::ComPtr<IOleObject>(site->Object()).As(control), S_OK);
    CONTROLINFO info = {};
    // The caller states the size of the structure before the control fills it in.
    info.cb = sizeof(info);
    ASSERT_EQ(control->GetControlInfo(&info), S_OK);
    EXPECT_EQ(info.cAccel, 1);
    EXPECT_NE(info.hAccel, nullptr);
    MSG message = {};
    message.hwnd = site->ControlWindow();
    message.message = WM_SYSKEYDOWN;
    message.wParam = 'P';
    // The mnemonic is handed straight to the control, as a host does once it has found the
    // matching key. The event's second argument is the key code, and 'P' is 80.
    ASSERT_EQ(control->OnMnemonic(&message), S_OK);
    ASSERT_EQ(site->events.size(), 1u);
    EXPECT_EQ(site->events[0].arguments, (std::vector<std::wstring>{L"mnemonic", L"80"}));
    site->Close();
}

TEST_F(ProbeTest, DesignModeFollowsTheUserModeAmbient)
{
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    // The mode is set before the control exists, so the control finds design mode from its first
    // query. ActiveProbe cannot be used here, because it expects activation to succeed.
    site->SetUserMode(false);
    ASSERT_EQ(site->CreateControl(probeProgId), S_OK);
    DispatchDriver probe(site->Dispatch());
    Variant runMode;
    ASSERT_EQ(probe.Get(L"RunMode", runMode), S_OK);
    EXPECT_EQ(Text(runMode), L"False");

    // In design mode the probe refuses a window: the host draws it instead.
    EXPECT_NE(site->Activate(host_, probeRect), S_OK);
    EXPECT_FALSE(site->IsInPlaceActive());
    EXPECT_EQ(site->ControlWindow(), nullptr);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // The bitmap is made to match the screen, not the memory DC: a new memory DC holds a one by
    // one monochrome bitmap, and a bitmap compatible with it would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 100);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    ASSERT_EQ(probe.Put(L"BackColor", Variant(static_cast<long>(RGB(0, 128, 255)))), S_OK);
    // Without a window the control cannot repaint itself, so it has to tell the site that its view
    // changed, once for this one property.
    EXPECT_EQ(site->viewChanges, 1);
    EXPECT_EQ(site->Draw(memory, {0, 0, 200, 100}), S_OK);
    // A pixel near the corner shows the background. The exact comparison relies on a screen format
    // that can hold this colour without rounding.
    EXPECT_EQ(GetPixel(memory, 2, 2), RGB(0, 128, 255));
    // A bitmap must not be deleted while it is selected into a DC, so the previous one goes back
    // first. The screen DC came from GetDC and is therefore released, not deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    // The same control follows the change: RunMode turns true and activation, refused above, now
    // succeeds without creating the control again.
    site->SetUserMode(true);
    ASSERT_EQ(probe.Get(L"RunMode", runMode), S_OK);
    EXPECT_EQ(Text(runMode), L"True");
    EXPECT_EQ(site->Activate(host_, probeRect), S_OK);
    EXPECT_NE(site->ControlWindow(), nullptr);
    site->Close();
}

TEST_F(ProbeTest, UIActivationTakesTheFocusAndDeactivationRemovesTheWindow)
{
    auto site = ActiveProbe();
    HWND control = site->ControlWindow();
    ASSERT_EQ(site->UIActivate(), S_OK);
    EXPECT_EQ(GetFocus(), control);
    ASSERT_FALSE(site->focusChanges.empty());
    EXPECT_TRUE(site->focusChanges.back());

    ASSERT_EQ(site->Deactivate(), S_OK);
    EXPECT_FALSE(site->IsInPlaceActive());
    // The handle was taken while the control was active, so this shows that the window was
    // destroyed and not merely hidden.
    EXPECT_FALSE(IsWindow(control));
    // It can be activated again.
    ASSERT_EQ(site->Activate(host_, probeRect), S_OK);
    EXPECT_TRUE(IsWindow(site->ControlWindow()));
    site->Close();
}

TEST_F(ProbeTest, MovingAnActiveControlMovesItsWindow)
{
    auto site = ActiveProbe();
    // The rectangle gives edges, not a size: 105 - 5 is 100 wide and 56 - 6 is 50 high. Since only
    // the size is checked, screen coordinates will do below.
    ASSERT_EQ(site->Move({5, 6, 105, 56}), S_OK);
    RECT rect;
    GetWindowRect(site->ControlWindow(), &rect);
    EXPECT_EQ(rect.right - rect.left, 100);
    EXPECT_EQ(rect.bottom - rect.top, 50);
    site->Close();
}

TEST_F(ProbeTest, ClosedControlsLeaveNoReferencesAndTheServerMayUnload)
{
    {
        // The inner block ends the lifetime of both sites and of the driver before the last
        // question, since a reference still held would keep the server loaded.
        auto first = ActiveProbe();
        auto second = ActiveProbe();
        DispatchDriver probe(first->Dispatch());
        probe.Call(L"RaiseChanged", {Variant(L"x"), Variant(1)});
        // While controls live the server must refuse to unload, which proves that the S_OK below
        // comes from closing them.
        EXPECT_EQ(ProbeCanUnloadNow(), S_FALSE);
        first->Close();
        second->Close();
    }
    EXPECT_EQ(ProbeCanUnloadNow(), S_OK);
}

TEST_F(ProbeTest, TheActiveControlSeesKeysBeforeTheHostsLoop)
{
    auto site = ActiveProbe();
    ASSERT_EQ(site->UIActivate(), S_OK);
    MSG tab = {};
    tab.hwnd = site->ControlWindow();
    tab.message = WM_KEYDOWN;
    tab.wParam = VK_TAB;
    // The answer tells the host whether the control used the key. Tab is taken and raises an event
    // with its code 9; 'A' is left for the host's normal handling and raises nothing.
    EXPECT_TRUE(site->TranslateControlAccelerator(tab));
    MSG other = tab;
    other.wParam = 'A';
    EXPECT_FALSE(site->TranslateControlAccelerator(other));
    ASSERT_EQ(site->events.size(), 1u);
    EXPECT_EQ(site->events[0].arguments, (std::vector<std::wstring>{L"tab", L"9"}));
    site->Close();
}

TEST_F(ProbeTest, ANewControlTakesItsStockColoursFromTheAmbients)
{
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    // The colour has to be set before the control is created, because a new control asks for it
    // then. RGB(1, 2, 3) has red in the lowest byte, so the property reads 3 * 65536 + 2 * 256 + 1
    // = 197121.
    site->ambientBackColor = RGB(1, 2, 3);
    ASSERT_EQ(site->CreateControl(probeProgId), S_OK);
    Variant backColor;
    ASSERT_EQ(DispatchDriver(site->Dispatch()).Get(L"BackColor", backColor), S_OK);
    EXPECT_EQ(Text(backColor), std::to_wstring(RGB(1, 2, 3)));
    site->Close();
}

namespace {

// Counts what a control tells its IPropertyNotifySink sinks.
class PropertyChanges final : public IPropertyNotifySink {
public:
    // No reference is counted for the pointer handed out, because the lifetime does not depend on
    // the count.
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (riid != IID_IUnknown && riid != IID_IPropertyNotifySink) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IPropertyNotifySink*>(this);
        return S_OK;
    }
    // The counts are constants: the object is a local variable of the test and must never delete
    // itself. It has to outlive its connection, so the test calls Unadvise before it ends.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP OnChanged(DISPID id) override
    {
        changed.push_back(id);
        return S_OK;
    }
    // S_OK lets the change go ahead; S_FALSE would forbid it.
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

    std::vector<DISPID> changed;
};

} // namespace

TEST_F(ProbeTest, PropertyChangesReachPropertyNotifySinks)
{
    auto site = ActiveProbe();
    velkast::com::ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(velkast::com::ComPtr<IOleObject>(site->Object()).As(container), S_OK);
    velkast::com::ComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(IID_IPropertyNotifySink, point.Receive()), S_OK);
    PropertyChanges changes;
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(&changes, &cookie), S_OK);
    DispatchDriver probe(site->Dispatch());
    probe.Put(L"Counter", Variant(3));
    probe.Put(L"ForeColor", Variant(0));
    // Each put notifies once, in the order of the puts. Counter has DISPID 2.
    EXPECT_EQ(changes.changed, (std::vector<DISPID>{2, DISPID_FORECOLOR}));
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    // The cookie is spent after the first Unadvise, so a second one must find no connection.
    EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);

    velkast::com::ComPtr<ISpecifyPropertyPages> pages;
    ASSERT_EQ(container.As(pages), S_OK);
    CAUUID list = {};
    ASSERT_EQ(pages->GetPages(&list), S_OK);
    ASSERT_EQ(list.cElems, 1u);
    const CLSID probePage = {0x5e1c0a14, 0x7b3d, 0x4c55, {0x9e, 0x21, 0x8a, 0x6b, 0x0d, 0x4f, 0x1a, 0x01}};
    EXPECT_TRUE(IsEqualGUID(list.pElems[0], probePage));
    // The control allocated the array and the caller frees it with the COM task allocator.
    CoTaskMemFree(list.pElems);
    point.Reset();
    container.Reset();
    site->Close();
}
