// Hosting the tests' own windowless control: quick activation, input
// routed through the form, painting after the form's own, capture and
// focus through the site, the site's answers, and the variants that are
// invisible at run time or act like a button.
#include "GuiTestSupport.h"
#include "ProbeControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace classlib_gui_test {
namespace {

// The fixture form with the probe added by code, as the generator adds a
// designed ActiveX control without wrapper class.
class CProbeForm : public CFixtureForm {
public:
    VelkControl Probe;
    BOOL PreCreateWindow(LPCREATESTRUCT lpStruct) override
    {
        AddControl(Probe, _T("{5E1A0C01-7A2B-4C3D-8E4F-5A6B7C8D9E01}"), _T("Probe"));
        return CFixtureForm::PreCreateWindow(lpStruct);
    }
    void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase) override
    {
        ProbeLog().push_back("form.OnPaint");
        CFixtureForm::OnPaint(hDC, rctPaint, fErase);
    }
};

class ProbeHosting : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMFIXTURE"));
        probe = ProbeFrom(form.Probe.GetIDispatch());
        ASSERT_NE(probe, nullptr);
        form.events.clear();
        ProbeLog().clear();
    }
    void TearDown() override { DestroyWindow(form.m_hWnd); }
    LPARAM InsideProbe() const { return MAKELPARAM(form.Probe.GetRect().left + 5, form.Probe.GetRect().top + 5); }

    CProbeForm form;
    ProbeControl* probe = nullptr;
};

TEST_F(ProbeHosting, TheControlIsQuickActivatedWindowless)
{
    EXPECT_TRUE(probe->quickActivated);
    EXPECT_EQ(probe->ambientFlags, 0xE4u);
    EXPECT_EQ(probe->quickFore, form.m_clrForeColor);
    EXPECT_EQ(probe->quickBack, form.m_clrBackColor);
    EXPECT_TRUE(probe->quickFont);
    EXPECT_NE(probe->eventSink, nullptr);
    EXPECT_TRUE(form.Probe.IsWindowless());
    EXPECT_EQ(form.Probe.m_hWnd, nullptr);
    EXPECT_TRUE(form.Probe.IsVisible());
    EXPECT_TRUE(probe->active);
    EXPECT_EQ(form.m_nWindowless, 4); // the label, the image, the generic control and the probe
    EXPECT_EQ(probe->rect.left, 10);
    EXPECT_EQ(probe->rect.bottom, 170);
    EXPECT_EQ(probe->caption, L"Probe text");
    EXPECT_EQ(probe->settings.caption, L"nested");
    EXPECT_EQ(probe->ambientChanges, 1);
    EXPECT_EQ(form.Probe.GetFlags(0xFFFFFFFF), 8u | VELK_TAB_STOP);
    // The application reaches the control through the host's driver.
    BSTR caption = nullptr;
    form.Probe.GetProperty(form.Probe.GetDispID("Caption"), VT_BSTR, &caption);
    EXPECT_STREQ(caption, L"Probe text");
    SysFreeString(caption);
}

TEST_F(ProbeHosting, MouseInputReachesItThroughTheForm)
{
    SendMessageA(form.m_hWnd, WM_MOUSEMOVE, 0, InsideProbe());
    SendMessageA(form.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, InsideProbe());
    // The press captured the mouse and took the focus through the site.
    EXPECT_EQ(GetCapture(), form.m_hWnd);
    EXPECT_EQ(form.m_pCapturedWindowless, &form.Probe);
    EXPECT_EQ(form.m_pFocusControl, &form.Probe);
    EXPECT_EQ(GetFocus(), form.m_hWnd);
    EXPECT_TRUE(probe->focused);
    // Captured, the release reaches it even outside its rectangle.
    SendMessageA(form.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(300, 290));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(form.m_pCapturedWindowless, nullptr);
    EXPECT_EQ(probe->clicks, 1);
    const std::vector<UINT> expected = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_SETFOCUS, WM_LBUTTONUP};
    EXPECT_EQ(probe->messages, expected);
    EXPECT_EQ(form.events, (std::vector<std::string>{"Probe.MouseOut", "txtName.MouseOut", "Probe.Click"}));
    // Keys go to the focused windowless control, and on to the form.
    SendMessageA(form.m_hWnd, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(probe->messages.back(), static_cast<UINT>(WM_KEYDOWN));
}

TEST_F(ProbeHosting, ItPaintsAfterTheForm)
{
    ShowWindow(form.m_hWnd, SW_SHOWNA);
    UpdateWindow(form.m_hWnd);
    ProbeLog().clear();
    InvalidateRect(form.m_hWnd, nullptr, TRUE);
    UpdateWindow(form.m_hWnd);
    EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"form.OnPaint", "Probe.Draw"}));
    // Hidden, it is no longer drawn.
    form.Probe.SetVisible(FALSE);
    EXPECT_FALSE(probe->visible);
    ProbeLog().clear();
    ShowWindow(form.m_hWnd, SW_HIDE);
}

TEST_F(ProbeHosting, TheSitesAnswerForTheForm)
{
    IOleControlSite* site = nullptr;
    ASSERT_EQ(probe->clientSite->QueryInterface(IID_IOleControlSite, reinterpret_cast<void**>(&site)), S_OK);
    POINTL himetric = {2540, 5080};
    POINTF container = {0, 0};
    ASSERT_EQ(site->TransformCoords(&himetric, &container, XFORMCOORDS_HIMETRICTOCONTAINER | XFORMCOORDS_SIZE),
              S_OK);
    EXPECT_EQ(container.x, static_cast<float>(form.m_nLogPixelsX));
    EXPECT_EQ(container.y, static_cast<float>(2 * form.m_nLogPixelsY));
    himetric = {0, 0};
    container = {static_cast<float>(form.m_nLogPixelsX) + 0.7f, 0};
    ASSERT_EQ(site->TransformCoords(&himetric, &container, XFORMCOORDS_CONTAINERTOHIMETRIC), S_OK);
    EXPECT_EQ(himetric.x, 2540);
    EXPECT_EQ(site->TransformCoords(&himetric, &container, 0), E_INVALIDARG);

    // The extended control names the control; the rest is the control's.
    IDispatch* extender = nullptr;
    ASSERT_EQ(site->GetExtendedControl(&extender), S_OK);
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    ASSERT_EQ(extender->Invoke(-800, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
    EXPECT_STREQ(result.bstrVal, L"Probe");
    VariantClear(&result);
    ASSERT_EQ(extender->Invoke(DISPID_ENABLED, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    extender->Release();

    // Focus notifications raise the pseudo events of the map.
    site->OnFocus(TRUE);
    site->OnFocus(FALSE);
    EXPECT_EQ(form.events, (std::vector<std::string>{"Probe.GotFocus", "Probe.LostFocus"}));
    EXPECT_EQ(form.m_pFocusControl, &form.Probe);
    site->Release();

    // The ambient properties, DISPLAYNAME among them.
    IDispatch* ambients = nullptr;
    ASSERT_EQ(probe->clientSite->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&ambients)), S_OK);
    ASSERT_EQ(ambients->Invoke(DISPID_AMBIENT_DISPLAYNAME, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result,
                               nullptr, nullptr),
              S_OK);
    EXPECT_STREQ(result.bstrVal, L"Probe");
    VariantClear(&result);
    ASSERT_EQ(ambients->Invoke(DISPID_AMBIENT_SCALEUNITS, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result,
                               nullptr, nullptr),
              S_OK);
    EXPECT_STREQ(result.bstrVal, L"Pixel");
    VariantClear(&result);
    EXPECT_EQ(ambients->Invoke(-708, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(ambients->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr,
                               nullptr),
              DISP_E_MEMBERNOTFOUND);
    ambients->Release();

    // The in-place site leaves some messages to the control's own default.
    LRESULT answer = 12345;
    for (UINT message : {WM_SETCURSOR, WM_HELP, WM_CONTEXTMENU})
        EXPECT_EQ(probe->inPlaceSite->OnDefWindowMessage(message, 0, 0, &answer), S_FALSE) << message;
    EXPECT_EQ(answer, 12345);
    EXPECT_EQ(probe->inPlaceSite->OnDefWindowMessage(WM_GETTEXTLENGTH, 0, 0, &answer), S_OK);
    EXPECT_EQ(answer, GetWindowTextLengthA(form.m_hWnd));
    EXPECT_EQ(probe->inPlaceSite->CanWindowlessActivate(), S_OK);
    IOleContainer* container2 = nullptr;
    ASSERT_EQ(probe->clientSite->GetContainer(&container2), S_OK);
    container2->Release();
    IUnknown* unknown = nullptr;
    EXPECT_EQ(probe->clientSite->QueryInterface(IID_IStream, reinterpret_cast<void**>(&unknown)), E_NOTIMPL);
}

TEST_F(ProbeHosting, AControlInvisibleAtRunTimeIsNeverShown)
{
    VelkControl hidden;
    ASSERT_TRUE(form.AddControl(hidden, CLSID_ProbeInvisible, "Hidden"));
    ASSERT_TRUE(hidden.CreateControl(40, CLSID_ProbeInvisible, RECT{0, 0, 20, 20}, nullptr));
    ProbeControl* invisible = ProbeFrom(hidden.GetIDispatch());
    ASSERT_NE(invisible, nullptr);
    EXPECT_FALSE(hidden.SetVisible(TRUE));
    EXPECT_FALSE(hidden.IsVisible());
    EXPECT_FALSE(invisible->active);
    EXPECT_EQ(std::count(ProbeLog().begin(), ProbeLog().end(), "DoVerb -5"), 0);
    EXPECT_EQ(hidden.GetKind() & VELK_KIND_INVISIBLE_AT_RUNTIME, VELK_KIND_INVISIBLE_AT_RUNTIME);
    // The window's table holds the control: the window goes first.
    DestroyWindow(form.m_hWnd);
}

TEST_F(ProbeHosting, EnterPressesAButtonLikeControl)
{
    VelkControl button, label;
    ASSERT_TRUE(form.AddControl(button, CLSID_ProbeButton, "Pressable"));
    ASSERT_TRUE(form.AddControl(label, CLSID_ProbeLabel, "Caption"));
    ASSERT_TRUE(button.CreateControl(41, CLSID_ProbeButton, RECT{300, 120, 380, 140}, nullptr));
    ASSERT_TRUE(label.CreateControl(42, CLSID_ProbeLabel, RECT{300, 150, 380, 170}, nullptr));
    EXPECT_EQ(button.GetKind() & VELK_KIND_BUTTON, VELK_KIND_BUTTON);
    EXPECT_EQ(label.GetKind() & VELK_KIND_LABEL, VELK_KIND_LABEL);
    // The designed Default button is not there; this one takes its place.
    form.cmdOK.m_dwTabFlags &= ~VELK_TAB_DEFAULT;
    button.m_dwTabFlags |= VELK_TAB_DEFAULT;
    MSG enter = {form.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_TRUE(form.PreTranslateMessage(&enter));
    EXPECT_EQ(ProbeFrom(button.GetIDispatch())->clicks, 1);
    EXPECT_EQ(form.m_pFocusControl, &button);
    DestroyWindow(form.m_hWnd);
}

} // namespace
} // namespace classlib_gui_test
