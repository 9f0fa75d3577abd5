// A control that no host ever places in a window: created with
// CoCreateInstance, it still answers by name, describes its class and
// events, and draws its placeholder through its view.
#include "ProbeFixture.h"

#include "probe.h"

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

// The inner block ends the lives of the driver and the result variant before the unload check,
// which would otherwise see a living control.
TEST_F(ProbeTest, AnUncontainedControlAnswersByName)
{
    {
        DispatchDriver probe;
        // The ProgID carries no version, so creation also covers the way from
        // VelkastTest.ProbeCtrl to the class of VelkastTest.ProbeCtrl.1.
        ASSERT_EQ(DispatchDriver::Create(L"VelkastTest.ProbeCtrl", probe), S_OK);
        Variant result;
        ASSERT_EQ(probe.Call(L"Add", {Variant(2), Variant(3)}, &result), S_OK);
        EXPECT_EQ(TextOf(result.Get()), L"5");
        ASSERT_EQ(probe.Put(L"Caption", Variant(L"alone")), S_OK);
        ASSERT_EQ(probe.Get(L"Caption", result), S_OK);
        EXPECT_EQ(TextOf(result.Get()), L"alone");
        // Reading the handle must succeed even though no window exists; a null handle reads as 0,
        // not as an error.
        ASSERT_EQ(probe.Get(L"hWnd", result), S_OK);
        EXPECT_EQ(TextOf(result.Get()), L"0");
        // Without a site there is no container to say otherwise: run mode.
        ASSERT_EQ(probe.Get(L"RunMode", result), S_OK);
        EXPECT_EQ(TextOf(result.Get()), L"True");
        // Events with no sink go nowhere.
        EXPECT_EQ(probe.Call(L"RaiseChanged", {Variant(L"nobody"), Variant(0)}), S_OK);
    }
    // A server with living objects answers S_FALSE, so S_OK shows that the releases at the closing
    // brace destroyed the control.
    EXPECT_EQ(ProbeCanUnloadNow(), S_OK);
}

// Each interface is reached from the first one by QueryInterface, so the whole test speaks to a
// single control object.
TEST_F(ProbeTest, TheControlDescribesItsClassAndItsDefaultEvents)
{
    ComPtr<IProvideClassInfo2> info;
    ASSERT_EQ(CoCreateInstance(CLSID_ProbeCtrl, nullptr, CLSCTX_INPROC_SERVER, IID_IProvideClassInfo2,
                               info.ReceiveVoid()),
              S_OK);
    GUID events = {};
    ASSERT_EQ(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events), S_OK);
    EXPECT_TRUE(IsEqualGUID(events, DIID__DProbeEvents));

    ComPtr<ITypeInfo> classInfo;
    ASSERT_EQ(info->GetClassInfo(classInfo.Receive()), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(classInfo->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, CLSID_ProbeCtrl));
    // A TYPEATTR belongs to the type information that handed it out and has to go back to that
    // same object; only then is the pointer reused for the dispatch type below.
    classInfo->ReleaseTypeAttr(attributes);

    // Callers see the public dispinterface, not the hidden dual twin.
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(info.As(dispatch), S_OK);
    ComPtr<ITypeInfo> dispatchInfo;
    ASSERT_EQ(dispatch->GetTypeInfo(0, 0, dispatchInfo.Receive()), S_OK);
    ASSERT_EQ(dispatchInfo->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, DIID__DProbe));
    dispatchInfo->ReleaseTypeAttr(attributes);

    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(info.As(container), S_OK);
    ComPtr<IConnectionPoint> point;
    // Receive releases the connection point held from the call before, so one variable serves all
    // three lookups.
    EXPECT_EQ(container->FindConnectionPoint(DIID__DProbeEvents, point.Receive()), S_OK);
    EXPECT_EQ(container->FindConnectionPoint(IID_IPropertyNotifySink, point.Receive()), S_OK);
    EXPECT_EQ(container->FindConnectionPoint(IID_IDispatch, point.Receive()), CONNECT_E_NOCONNECTION);
    ComPtr<IEnumConnectionPoints> points;
    ASSERT_EQ(container->EnumConnectionPoints(points.Receive()), S_OK);
    // Asks for three where two are expected: S_FALSE with a count of 2 proves that the list ends
    // there, which a request for two could not show.
    IConnectionPoint* listed[3] = {};
    ULONG fetched = 0;
    EXPECT_EQ(points->Next(3, listed, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 2u);
    // Next hands over one reference for each entry it filled, and these raw pointers have no owner
    // to release them. Only the fetched entries are set.
    for (ULONG index = 0; index < fetched; ++index)
        listed[index]->Release();
}

TEST_F(ProbeTest, AControlWithoutAWindowDrawsItsPlaceholder)
{
    ComPtr<IViewObject2> view;
    ASSERT_EQ(CoCreateInstance(CLSID_ProbeCtrl, nullptr, CLSCTX_INPROC_SERVER, IID_IViewObject2,
                               view.ReceiveVoid()),
              S_OK);
    ComPtr<IPersistStreamInit> persistence;
    ASSERT_EQ(view.As(persistence), S_OK);
    // InitNew puts a new object without stored data into its default state, so it comes before the
    // colours that the test sets itself.
    ASSERT_EQ(persistence->InitNew(), S_OK);
    DispatchDriver probe;
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(view.As(dispatch), S_OK);
    probe = DispatchDriver(dispatch.Get());
    // An OLE_COLOR with a zero high byte is a plain RGB value, so the same number can be compared
    // with the pixel later.
    ASSERT_EQ(probe.Put(L"BackColor", Variant(static_cast<long>(RGB(10, 200, 30)))), S_OK);
    ASSERT_EQ(probe.Put(L"ForeColor", Variant(static_cast<long>(RGB(0, 0, 0)))), S_OK);

    // Drawing goes to a 32-bit bitmap in memory, where GetPixel returns exact colours whatever the
    // depth of the screen.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = 120;
    format.bmiHeader.biHeight = 40;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const RECTL bounds = {0, 0, 120, 40};
    ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, memory, &bounds, nullptr, nullptr, 0),
              S_OK);
    // A pixel next to the corner lies outside the centred caption and shows the background.
    EXPECT_EQ(GetPixel(memory, 1, 1), RGB(10, 200, 30));
    // The caption "Probe ActiveX" is written in the middle in ForeColor.
    int dark = 0;
    // Counts the exactly black pixels in rows 10 to 29. The threshold is low because the number
    // depends on the font and its smoothing.
    for (int x = 0; x < 120; ++x)
        for (int y = 10; y < 30; ++y)
            dark += GetPixel(memory, x, y) == RGB(0, 0, 0);
    EXPECT_GT(dark, 10);
    // A bitmap cannot be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    SIZEL extent = {};
    EXPECT_EQ(view->GetExtent(DVASPECT_CONTENT, -1, nullptr, &extent), S_OK);
    // The extent is in HIMETRIC units of 0.01 mm, so 2540 is one inch. It is the control's own
    // size, which drawing into the 120 by 40 rectangle has not changed.
    EXPECT_EQ(extent.cx, 2540);
}
