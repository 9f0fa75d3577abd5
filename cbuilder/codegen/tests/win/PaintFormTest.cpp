// The frame painter of form designer windows under Wine: the reserved height
// against the system metrics at zoom 1 and 2, Draw's answer once per change
// of the caption kind, and on a memory device context the caption, its icon
// and its buttons drawn exactly as the same system calls made directly.
#include "clsPaintForm.h"

#include "DibCanvas.h"
#include "NamedDispatch.h"

#include "Bstr.h"

#include <gtest/gtest.h>

#include <map>

namespace cbuilder::codegen {
namespace {

using velkast::com::AnsiFromWide;
using velkast::com::WideFromAnsi;

// The form's own property set as the design surface answers it.
class FormProperties : public velkast::testing::NamedDispatch {
public:
    // Only one name is registered, so InvokeMember need not look at the member index.
    FormProperties() : NamedDispatch({L"GetPropertyValue"}) {}
    std::map<std::string, std::string> values;
    // Makes each read return an error instead of a value, for the test of a designer that cannot
    // answer.
    bool failing = false;

protected:
    HRESULT InvokeMember(std::size_t, DISPPARAMS& parameters, VARIANT* result) override
    {
        if (failing)
            return DISP_E_EXCEPTION;
        // The painter passes the property's name as the only argument, so it is rgvarg[0]. It is
        // taken as a BSTR without looking at its type.
        const std::string name = AnsiFromWide(parameters.rgvarg[0].bstrVal);
        result->vt = VT_BSTR;
        // A property that was not set reads as an empty string, because the map's operator[] adds
        // it. The new BSTR belongs to the caller, who has to free it.
        result->bstrVal = SysAllocString(WideFromAnsi(values[name]).c_str());
        return S_OK;
    }
};

// The design surface as far as the frame painter asks it.
class Surface : public velkast::testing::NamedDispatch {
public:
    Surface() : NamedDispatch({L"Properties", L"ZoomFactor"}) {}
    FormProperties form;
    long zoom = 1;

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS&, VARIANT* result) override
    {
        // The index follows the order of the names given to the constructor: 0 is Properties, 1 is
        // ZoomFactor.
        if (index == 0) {
            result->vt = VT_DISPATCH;
            result->pdispVal = &form;
        } else {
            result->vt = VT_I4;
            result->lVal = zoom;
        }
        return S_OK;
    }
};

// The painter takes its handles as long. Windows uses only the low 32 bits of a handle, so the
// narrowing loses nothing in a 64-bit build either.
long Handle(const void* handle)
{
    return static_cast<long>(reinterpret_cast<LONG_PTR>(handle));
}

class PaintFormTest : public ::testing::Test {
protected:
    // Neither window is ever shown, and STATIC is a system class that needs no registration. The
    // designer window has the size of the canvases, 320 by 240; the second window only lends its
    // text and icon to the caption drawing.
    void SetUp() override
    {
        designer_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 320, 240, nullptr, nullptr, nullptr, nullptr);
        captionSource_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
        icon_ = CreateTestIcon();
        // The values are texts as a property list shows them, a number followed by a name: "1 -
        // IDI_MAIN" has to lead to a lookup of "IDI_MAIN".
        surface_.form.values = {{"BorderStyle", "Sizeable"}, {"Caption", "Hello form"},
                                {"MaxButton", "-1 - True"},  {"MinButton", "-1 - True"}, {"Icon", "1 - IDI_MAIN"}};
    }
    // WM_SETICON does not hand over ownership, so the icon is destroyed here, and only after the
    // window that may still refer to it.
    void TearDown() override
    {
        DestroyWindow(designer_);
        DestroyWindow(captionSource_);
        DestroyIcon(icon_);
    }

    // A 16 by 16 icon of one colour, unlike anything the system draws.
    static HICON CreateTestIcon()
    {
        // One bit per pixel: 16 rows of 2 bytes make 32. All bits zero means that each pixel is
        // taken from the colour mask, so the icon is opaque.
        BYTE andMask[32] = {};
        BYTE xorMask[16 * 16 * 4];
        for (int i = 0; i < 16 * 16; ++i) {
            xorMask[i * 4] = 0x10;
            xorMask[i * 4 + 1] = 0xC0;
            xorMask[i * 4 + 2] = 0x20;
            xorMask[i * 4 + 3] = 0;
        }
        return CreateIcon(nullptr, 16, 16, 1, 32, andMask, xorMask);
    }

    // The lookup notes each name it is asked for, which lets the tests count lookups, and knows
    // only IDI_MAIN. Both callbacks use the fixture, so a painter must not outlive the test.
    clsPaintForm MakePainter()
    {
        return clsPaintForm([this] { return captionSource_; },
                            [this](const std::string& name) {
                                lookups_.push_back(name);
                                return name == "IDI_MAIN" ? icon_ : nullptr;
                            });
    }

    bool Draw(clsPaintForm& painter, velkast::testing::DibCanvas& canvas)
    {
        return painter.Draw(Handle(designer_), Handle(canvas.Dc()), &surface_);
    }

    // The caption as the system draws it with those calls made directly.
    void DrawDirectly(velkast::testing::DibCanvas& canvas, long height, UINT flags, HICON icon,
                      const std::vector<std::pair<RECT, UINT>>& buttons)
    {
        // DrawCaption takes text and icon from the window, so they are set there first. It is the
        // same window the painter uses, so this replaces whatever the painter left on it.
        SendMessageW(captionSource_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
        SendMessageW(captionSource_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SetWindowTextW(captionSource_, L"Hello form");
        RECT caption = {0, 0, 320, height};
        // The order matters, as each call paints over the one before: background, caption, then
        // the buttons on top.
        FillRect(canvas.Dc(), &caption, GetSysColorBrush(COLOR_ACTIVECAPTION));
        DrawCaption(captionSource_, canvas.Dc(), &caption, flags);
        for (auto [square, state] : buttons)
            DrawFrameControl(canvas.Dc(), &square, DFC_CAPTION, state);
    }

    // Compares the full 320 by 240 area, so both canvases must have that size. 0 means the
    // pictures are identical.
    static int DifferingPixels(const velkast::testing::DibCanvas& a, const velkast::testing::DibCanvas& b)
    {
        int differing = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                differing += a.At(x, y) != b.At(x, y);
        return differing;
    }

    HWND designer_ = nullptr;
    HWND captionSource_ = nullptr;
    HICON icon_ = nullptr;
    Surface surface_;
    std::vector<std::string> lookups_;
};

TEST_F(PaintFormTest, TheReservedHeightFollowsTheSystemCaptionAndTheZoom)
{
    struct Case {
        const char* borderStyle;
        long zoom;
        long height;
    };
    // The normal caption is one pixel less than the system metric, the small one exactly the
    // metric. If SM_CYCAPTION is 26, normal is 25 and the height at zoom 2 is 50.
    const long normal = GetSystemMetrics(SM_CYCAPTION) - 1;
    const long small = GetSystemMetrics(SM_CYSMCAPTION);
    // One painter serves all cases, so the height must follow the current properties and not a
    // value kept from an earlier call.
    clsPaintForm painter = MakePainter();
    for (const Case& c : {Case{"Sizeable", 1, normal}, Case{"Sizeable", 2, 2 * normal},
                          Case{"FixedDialog", 1, normal}, Case{"FixedToolwindow", 1, small},
                          Case{"SizeableToolwindow", 2, 2 * small}, Case{"None", 2, 0}, Case{"", 1, 0}}) {
        surface_.form.values["BorderStyle"] = c.borderStyle;
        surface_.zoom = c.zoom;
        EXPECT_EQ(painter.CalcSize(Handle(designer_), 0, &surface_), c.height) << c.borderStyle << " " << c.zoom;
    }
    // A failing property read must give height 0, as for a form without a caption, and not an
    // error.
    surface_.form.failing = true;
    EXPECT_EQ(painter.CalcSize(Handle(designer_), 0, &surface_), 0);
}

TEST_F(PaintFormTest, DrawAnswersTrueOncePerChangeOfTheCaptionKind)
{
    clsPaintForm painter = MakePainter();
    velkast::testing::DibCanvas canvas(320, 240);
    struct Step {
        const char* borderStyle;
        bool changed;
    };
    // There are three kinds: normal, small and no caption. FixedSingle after Sizeable is no change
    // because both have the normal caption, while the first Draw of a new painter always counts as
    // one.
    for (const Step& step : {Step{"Sizeable", true}, Step{"Sizeable", false}, Step{"FixedSingle", false},
                             Step{"FixedToolwindow", true}, Step{"FixedToolwindow", false}, Step{"None", true},
                             Step{"None", false}, Step{"FixedDialog", true}}) {
        surface_.form.values["BorderStyle"] = step.borderStyle;
        EXPECT_EQ(Draw(painter, canvas), step.changed) << step.borderStyle;
    }
}

TEST_F(PaintFormTest, CaptionAndButtonsAreTheSystemsOwn)
{
    const long normal = GetSystemMetrics(SM_CYCAPTION) - 1;
    const long small = GetSystemMetrics(SM_CYSMCAPTION);
    // The area of a caption button, counted from the right edge. For height 25 the close button
    // spans 295 to 318 across and 2 to 23 down. With shift 24 the maximize button spans 271 to
    // 294, one pixel away from it, and with shift 24 + 23 = 47 the minimize button spans 248 to
    // 271.
    auto square = [](long height, long shift) {
        return RECT{320 - height - shift, 2, 320 - 2 - shift, height - 2};
    };
    struct Case {
        const char* borderStyle;
        const char* maxButton;
        long height;
        UINT flags;
        HICON icon;
        std::vector<std::pair<RECT, UINT>> buttons;
    };
    // A fixed dialog gets only the close button although both button properties are true, and a
    // tool window has the small caption without an icon although one is set.
    const std::vector<Case> cases = {
        // The maximize button is drawn disabled, not left out; the minimize
    // button lies left of it by the square's width.
        {"Sizeable", "0 - False", normal, DC_ACTIVE | DC_TEXT | DC_ICON, icon_,
         {{square(normal, 0), DFCS_CAPTIONCLOSE},
          {square(normal, normal - 1), DFCS_CAPTIONMAX | DFCS_INACTIVE},
          {square(normal, (normal - 1) + (normal - 2)), DFCS_CAPTIONMIN}}},
        {"FixedDialog", "-1 - True", normal, DC_ACTIVE | DC_TEXT | DC_ICON, icon_,
         {{square(normal, 0), DFCS_CAPTIONCLOSE}}},
        {"FixedToolwindow", "-1 - True", small, DC_ACTIVE | DC_SMALLCAP | DC_TEXT, icon_,
         {{square(small, 0), DFCS_CAPTIONCLOSE}}},
    };
    // Never drawn on. It proves that the expected picture is not empty, since two blank canvases
    // would also compare as equal.
    velkast::testing::DibCanvas blank(320, 240);
    for (const Case& c : cases) {
        surface_.form.values["BorderStyle"] = c.borderStyle;
        surface_.form.values["MaxButton"] = c.maxButton;
        // A new painter for each case, so that no caption kind or icon is carried over from the
        // last one.
        clsPaintForm painter = MakePainter();
        velkast::testing::DibCanvas drawn(320, 240);
        Draw(painter, drawn);
        velkast::testing::DibCanvas expected(320, 240);
        // Comes after the painter's own drawing, because both write text and icon to the same
        // window.
        DrawDirectly(expected, c.height, c.flags, c.icon, c.buttons);
        EXPECT_GT(DifferingPixels(expected, blank), 0) << c.borderStyle;
        EXPECT_EQ(DifferingPixels(drawn, expected), 0) << c.borderStyle;
    }

    // "None" draws nothing at all.
    surface_.form.values["BorderStyle"] = "None";
    clsPaintForm painter = MakePainter();
    velkast::testing::DibCanvas none(320, 240);
    Draw(painter, none);
    EXPECT_EQ(DifferingPixels(none, blank), 0);
}

TEST_F(PaintFormTest, TheIconIsLookedUpOncePerValueAndAnUnknownOneIsLeftOut)
{
    clsPaintForm painter = MakePainter();
    velkast::testing::DibCanvas canvas(320, 240);
    Draw(painter, canvas);
    Draw(painter, canvas);
    // Two draws, one lookup: the painter keeps the icon as long as the property's value stays the
    // same. Init makes it forget, so the next draw below looks it up a second time.
    EXPECT_EQ(lookups_, std::vector<std::string>{"IDI_MAIN"});
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(captionSource_, WM_GETICON, ICON_SMALL, 0)), icon_);
    painter.Init();
    Draw(painter, canvas);
    EXPECT_EQ(lookups_.size(), 2u);

    // An icon the resource script does not hold: the caption has none.
    surface_.form.values["Icon"] = "7 - \"IDI_OTHER\"";
    velkast::testing::DibCanvas drawn(320, 240);
    Draw(painter, drawn);
    EXPECT_EQ(lookups_.back(), "IDI_OTHER");
    const long normal = GetSystemMetrics(SM_CYCAPTION) - 1;
    velkast::testing::DibCanvas expected(320, 240);
    // The same squares as in the test above, written out: for height 25 the left edges are 295,
    // 271 and 248. Here MaxButton is true, so the maximize button is not drawn inactive.
    DrawDirectly(expected, normal, DC_ACTIVE | DC_TEXT | DC_ICON, nullptr,
                 {{RECT{320 - normal, 2, 318, normal - 2}, DFCS_CAPTIONCLOSE},
                  {RECT{320 - 2 * normal + 1, 2, 318 - normal + 1, normal - 2}, DFCS_CAPTIONMAX},
                  {RECT{320 - 3 * normal + 3, 2, 318 - 2 * normal + 3, normal - 2}, DFCS_CAPTIONMIN}});
    EXPECT_EQ(DifferingPixels(drawn, expected), 0);
    velkast::testing::DibCanvas withIcon(320, 240);
    // The plain name without a leading number has to work as well, and the icon must come back
    // after a value that had none.
    surface_.form.values["Icon"] = "IDI_MAIN";
    Draw(painter, withIcon);
    EXPECT_GT(DifferingPixels(withIcon, drawn), 0);

    // "<none>" and an empty value: no icon, and no lookup.
    const std::size_t lookups = lookups_.size();
    for (const char* value : {"<none>", ""}) {
        surface_.form.values["Icon"] = value;
        Draw(painter, canvas);
        EXPECT_EQ(SendMessageW(captionSource_, WM_GETICON, ICON_SMALL, 0), 0) << value;
    }
    EXPECT_EQ(lookups_.size(), lookups);
}

} // namespace
} // namespace cbuilder::codegen
