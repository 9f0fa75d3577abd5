// What a control on the surface gets from its site: the ambient properties
// (design mode: UserMode False), the extended control with its Name and
// Enabled, its window and the coordinate transform, asked the way a control
// asks them, through its client site.
#include "ControlFixture.h"

#include "Programs.h"

#include <ocidl.h>
#include <olectl.h>

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {
namespace {

class SiteInterfaces : public SurfaceTest {
protected:
    static void SetUpTestSuite()
    {
        SurfaceTest::SetUpTestSuite();
        ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
    }

    // The Hilitor placed on the surface, and the client site it was given.
    void Place(const wchar_t* name)
    {
        set_ = Create(L"HILITOR.HilitorCtrl.1", 10, 10, 110, 60, name);
        Variant original;
        ASSERT_EQ(set_.Call(L"GetOriginalObject", {}, &original), S_OK);
        ASSERT_EQ(original.Type(), VT_DISPATCH);
        control_ = DispatchDriver(V_DISPATCH(&original.Get()));
        ComPtr<IOleObject> object;
        ASSERT_EQ(control_.Object()->QueryInterface(IID_IOleObject, object.ReceiveVoid()), S_OK);
        ASSERT_EQ(object->GetClientSite(site_.Receive()), S_OK);
    }

    // A property get without arguments on a dispatch interface.
    static HRESULT Get(IDispatch* object, DISPID id, Variant& value)
    {
        DISPPARAMS none = {nullptr, nullptr, 0, 0};
        return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, value.Receive(), nullptr,
            nullptr);
    }

    DispatchDriver set_;
    DispatchDriver control_;
    ComPtr<IOleClientSite> site_;
};

TEST_F(SiteInterfaces, AmbientsKeepTheControlInDesignModeAndNameIt)
{
    Place(L"edSource");
    ComPtr<IDispatch> ambients;
    ASSERT_EQ(site_.As(ambients), S_OK);
    Variant value;
    ASSERT_EQ(Get(ambients.Get(), DISPID_AMBIENT_USERMODE, value), S_OK);
    EXPECT_EQ(TextOf(value.Get()), L"False");
    ASSERT_EQ(Get(ambients.Get(), DISPID_AMBIENT_DISPLAYNAME, value), S_OK);
    EXPECT_EQ(TextOf(value.Get()), L"edSource");
    ASSERT_EQ(Get(ambients.Get(), DISPID_AMBIENT_SCALEUNITS, value), S_OK);
    EXPECT_EQ(TextOf(value.Get()), L"Pixel");
    ASSERT_EQ(Get(ambients.Get(), DISPID_AMBIENT_MESSAGEREFLECT, value), S_OK);
    EXPECT_EQ(TextOf(value.Get()), L"True");
    EXPECT_EQ(Get(ambients.Get(), DISPID_AMBIENT_TEXTALIGN, value), DISP_E_MEMBERNOTFOUND);
    // In its design mode the editor makes no window: it is drawn through its view.
    EXPECT_EQ(Property(control_, L"hWnd"), L"0");
}

TEST_F(SiteInterfaces, ExtendedControlAnswersNameAndEnabledAndPassesTheRestOn)
{
    Place(L"edSource");
    ComPtr<IOleControlSite> controlSite;
    ASSERT_EQ(site_.As(controlSite), S_OK);
    ComPtr<IDispatch> extended;
    ASSERT_EQ(controlSite->GetExtendedControl(extended.Receive()), S_OK);
    Variant value;
    ASSERT_EQ(Get(extended.Get(), DISPID_Name, value), S_OK);
    EXPECT_EQ(TextOf(value.Get()), L"edSource");
    ASSERT_EQ(Get(extended.Get(), DISPID_ENABLED, value), S_OK);
    EXPECT_EQ(TextOf(value.Get()), L"True");
    set_.Call(L"SetPropertyValue", {L"CommentColor", L"4660", true});
    DispatchDriver passedOn(extended.Get());
    EXPECT_EQ(Property(passedOn, L"CommentColor"), L"4660");
    ComPtr<IOleObject> throughExtended;
    EXPECT_EQ(extended.As(throughExtended), S_OK);
}

TEST_F(SiteInterfaces, WindowAndCoordinateTransformAreTheSurfaces)
{
    Place(L"");
    ComPtr<IOleInPlaceSite> inPlace;
    ASSERT_EQ(site_.As(inPlace), S_OK);
    HWND window = nullptr;
    ASSERT_EQ(inPlace->GetWindow(&window), S_OK);
    EXPECT_EQ(Property(surface_, L"hWnd"), std::to_wstring(reinterpret_cast<LONG_PTR>(window)));

    ComPtr<IOleControlSite> controlSite;
    ASSERT_EQ(site_.As(controlSite), S_OK);
    HDC screen = GetDC(nullptr);
    const float inch = static_cast<float>(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    POINTL himetric = {2540, 2540};
    POINTF container = {};
    ASSERT_EQ(controlSite->TransformCoords(&himetric, &container, XFORMCOORDS_HIMETRICTOCONTAINER), S_OK);
    EXPECT_FLOAT_EQ(container.x, inch);
    EXPECT_FLOAT_EQ(container.y, inch);
    himetric = {};
    ASSERT_EQ(controlSite->TransformCoords(&himetric, &container, XFORMCOORDS_CONTAINERTOHIMETRIC | XFORMCOORDS_SIZE), S_OK);
    // The device context's mapping rounds in its own way.
    EXPECT_NEAR(himetric.x, 2540, 5);
    EXPECT_NEAR(himetric.y, 2540, 5);
    EXPECT_EQ(controlSite->TransformCoords(&himetric, &container, XFORMCOORDS_CONTAINERTOHIMETRIC), E_INVALIDARG);
    EXPECT_EQ(controlSite->TransformCoords(&himetric, &container, 0), E_INVALIDARG);
}

} // namespace
} // namespace designpad::test
