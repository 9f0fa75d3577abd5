// An ActiveX control that is not active in place (the editor in its design
// mode) is painted through its view: at the site's place, at its size, and
// stretched by the zoom.
#include "DibCanvas.h"
#include "QSiteEx.h"
#include "SurfaceAmbients.h"

#include "Controls.h"
#include "Surface.h"

#include "Programs.h"

#include <gtest/gtest.h>

#include <olectl.h>

namespace designpad::win {
namespace {

// A surface without a window, as the site sees it.
class WindowlessContainer : public SiteContainer {
public:
    HWND SurfaceWindow() const override { return nullptr; }
    SurfaceView View() const override { return {}; }
    HRESULT AmbientValue(DISPID id, VARIANT& value) override
    {
        return SurfaceAmbient(id, {RGB(0, 0, 0), RGB(192, 192, 192), nullptr}, value);
    }
    void RecordControlWindow(HWND, UINT) override { }
    HRESULT QueryContainerInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
};

class ViewPainting : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0); }

    ViewPainting() { CoInitialize(nullptr); }
    ~ViewPainting() override { CoUninitialize(); }

    Surface surface_;
    Controls controls_ {surface_};
    WindowlessContainer container_;
};

constexpr COLORREF kCanvas = RGB(255, 0, 255);
constexpr COLORREF kSurfaceBack = RGB(0, 128, 0);

// The control's own BackColor, which its picture is filled with.
COLORREF BackColorOf(QSiteEx& site)
{
    Value value;
    EXPECT_EQ(site.GetPropertyValue(DISPID_BACKCOLOR, value), Result::ok);
    COLORREF colour = 0;
    OleTranslateColor(static_cast<OLE_COLOR>(value.ToLong().value_or(0)), nullptr, &colour);
    return colour;
}

TEST_F(ViewPainting, AWindowlessControlIsDrawnThroughItsViewAndStretchedByTheZoom)
{
    QSiteEx site(surface_, controls_, container_);
    ASSERT_TRUE(site.CreateObject("HILITOR.HilitorCtrl.1", Rect {10, 10, 70, 40}, nullptr));
    EXPECT_FALSE(site.IsInPlaceActive());
    EXPECT_EQ(site.ObjectRect(), (Rect {10, 10, 70, 40}));

    const COLORREF editorBack = BackColorOf(site);
    ASSERT_NE(editorBack, kSurfaceBack);
    // At zoom 1 the picture covers the site's 60 x 30 pixels at its place;
    // at zoom 2 twice that.
    for (const std::int32_t zoom : {1, 2}) {
        const Rect target {10 * zoom, 10 * zoom, 70 * zoom, 40 * zoom};
        velkast::testing::DibCanvas canvas(200, 120, kCanvas);
        site.When_Paint(canvas.Dc(), target, zoom, kSurfaceBack);
        EXPECT_EQ(canvas.At(target.left, target.top), editorBack) << zoom;
        EXPECT_EQ(canvas.At(target.right - 1, target.bottom - 1), editorBack) << zoom;
        EXPECT_EQ(canvas.At(target.right, target.bottom), kCanvas) << zoom;
        EXPECT_EQ(canvas.At(target.left - 1, target.top - 1), kCanvas) << zoom;
    }
}

} // namespace
} // namespace designpad::win
