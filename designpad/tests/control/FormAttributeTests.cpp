// The form's colours, font, picture and scroll bars are the surface's own
// properties: a form file's picture becomes the surface's Picture and is
// painted, and a value set on either side reads back on the other.
#include "ControlFixture.h"

#include "Programs.h"

#include "DibCanvas.h"
#include "Enumerator.h"

#include <algorithm>

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;
using velkast::testing::DibCanvas;

namespace designpad::test {
namespace {

// The colour of every pixel of the canonical form's 2 x 2 picture.
constexpr COLORREF kPictureColour = RGB(255, 128, 0);

class FormAttributes : public SurfaceTest {
protected:
    DispatchDriver FormSet() { return FormSetOf(surface_); }

    static DispatchDriver FormSetOf(DispatchDriver& surface)
    {
        Variant form;
        EXPECT_EQ(surface.Get(L"Properties", form), S_OK);
        return DispatchDriver(form.Type() == VT_DISPATCH ? V_DISPATCH(&form.Get()) : nullptr);
    }

    // The type and HIMETRIC size of a surface's Picture ("none" without one).
    static std::wstring PictureOf(DispatchDriver& surface)
    {
        Variant value;
        ComPtr<IPicture> picture;
        if (FAILED(surface.Get(L"Picture", value)) || value.Type() != VT_DISPATCH || !V_DISPATCH(&value.Get()) ||
            FAILED(V_DISPATCH(&value.Get())->QueryInterface(IID_IPicture, picture.ReceiveVoid())))
            return L"none";
        SHORT type = PICTYPE_NONE;
        OLE_XSIZE_HIMETRIC width = 0;
        OLE_YSIZE_HIMETRIC height = 0;
        picture->get_Type(&type);
        picture->get_Width(&width);
        picture->get_Height(&height);
        return std::to_wstring(type) + L" " + std::to_wstring(width) + L"x" + std::to_wstring(height);
    }

    static std::wstring ScratchForm(const wchar_t* name)
    {
        return velkast::testing::MakeTemporaryFolder(L"designpad-control-attributes") + L"\\" + name;
    }

    // The surface's form saved under a scratch name and loaded into a fresh
    // surface, which the test closes.
    ComPtr<RecordingSite> SavedAndReloaded(const wchar_t* name)
    {
        const std::wstring saved = ScratchForm(name);
        Variant result;
        EXPECT_EQ(surface_.Call(L"Save", {Variant(saved)}, &result), S_OK);
        EXPECT_EQ(TextOf(result.Get()), L"True");
        auto reloaded = NewSurface();
        EXPECT_EQ(DispatchDriver(reloaded->Dispatch()).Call(L"Load", {Variant(saved)}, &result), S_OK);
        EXPECT_EQ(TextOf(result.Get()), L"True");
        return reloaded;
    }

    void LoadCanonicalForm()
    {
        Variant loaded;
        ASSERT_EQ(surface_.Call(L"Load", {Variant(std::wstring(DESIGNPAD_TEST_DATA) + L"\\canonical.form")}, &loaded),
                  S_OK);
        ASSERT_EQ(TextOf(loaded.Get()), L"True");
    }
};

TEST_F(FormAttributes, TheLoadedFormsPictureIsTheSurfacesPictureAndIsPainted)
{
    LoadCanonicalForm();
    EXPECT_EQ(PictureOf(surface_).substr(0, 2), L"1 ");
    DispatchDriver form = FormSet();
    EXPECT_EQ(Text(form, L"GetPropertyValue", {L"Picture"}), L"(bitmap)");

    // The picture is stretched over a surface without scroll bars.
    Variant result;
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"ScrollBars", L"0 - No bars", true}, &result), S_OK);
    DibCanvas canvas(600, 440);
    ASSERT_EQ(site_->Draw(canvas.Dc(), canvas.Bounds()), S_OK);
    EXPECT_EQ(canvas.At(590, 400), kPictureColour);
    EXPECT_EQ(canvas.At(300, 420), kPictureColour);

    // Cleared through the form's set, the surface has no picture left.
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"Picture", L"", true}, &result), S_OK);
    EXPECT_EQ(PictureOf(surface_), L"none");
}

TEST_F(FormAttributes, APictureTheHostGivesIsTheFormsPictureInItsFile)
{
    ASSERT_EQ(PutReference(site_->Dispatch(), L"Picture", MakeBitmapPicture(3, 2).Get()), S_OK);
    const std::wstring given = PictureOf(surface_);
    DispatchDriver form = FormSet();
    EXPECT_EQ(Text(form, L"GetPropertyValue", {L"Picture"}), L"(bitmap)");

    auto reloaded = SavedAndReloaded(L"picture.form");
    DispatchDriver other(reloaded->Dispatch());
    EXPECT_EQ(PictureOf(other), given);
    reloaded->Close();
}

TEST_F(FormAttributes, TheFormsColoursAndScrollBarsAreTheSurfacesOwnProperties)
{
    LoadCanonicalForm();
    EXPECT_EQ(Property(surface_, L"BackColor"), L"12632256");
    DispatchDriver form = FormSet();

    Variant result;
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"BackColor", L"255", true}, &result), S_OK);
    EXPECT_EQ(Property(surface_, L"BackColor"), L"255");
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"ForeColor", L"65280", true}, &result), S_OK);
    EXPECT_EQ(Property(surface_, L"ForeColor"), L"65280");

    ASSERT_EQ(surface_.Put(L"BackColor", Variant(0xFF0000)), S_OK);
    EXPECT_EQ(Text(form, L"GetPropertyValue", {L"BackColor"}), L"16711680");
    ASSERT_EQ(surface_.Put(L"ScrollBars", Variant(1)), S_OK);
    EXPECT_EQ(Text(form, L"GetPropertyValue", {L"ScrollBars"}), L"1");

    // The form file is written from the surface's values.
    auto reloaded = SavedAndReloaded(L"attributes.form");
    DispatchDriver other(reloaded->Dispatch());
    EXPECT_EQ(Property(other, L"BackColor"), L"16711680");
    EXPECT_EQ(Property(other, L"ForeColor"), L"65280");
    EXPECT_EQ(Property(other, L"ScrollBars"), L"1");
    reloaded->Close();
}

// A load reads the form's own values into its property set: a fresh surface
// answers them right after Load, before anything asks the set to re-read.
TEST_F(FormAttributes, TheFormsOwnValuesAreInItsPropertySetRightAfterLoad)
{
    const std::wstring caption = L"First line\r\nSecond line";
    DispatchDriver form = FormSet();
    Variant result;
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"Caption", Variant(caption), true}, &result), S_OK);
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"ScrollBars", L"2 - Vert. bar", true}, &result), S_OK);
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"StartMode", L"4", true}, &result), S_OK);
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"LineWidth", L"3", true}, &result), S_OK);

    auto reloaded = SavedAndReloaded(L"own-values.form");
    DispatchDriver other(reloaded->Dispatch());
    DispatchDriver loaded = FormSetOf(other);
    EXPECT_EQ(Text(loaded, L"GetPropertyValue", {L"Caption"}), caption);
    EXPECT_EQ(Text(loaded, L"GetPropertyValue", {L"ScrollBars"}), L"2");
    EXPECT_EQ(Text(loaded, L"GetPropertyValue", {L"StartMode"}), L"4");
    EXPECT_EQ(Text(loaded, L"GetPropertyValue", {L"LineWidth"}), L"3");

    Enumerator offered({L"EnumProperties"});
    ASSERT_EQ(loaded.Call(L"EnumProperties", {Variant(static_cast<IDispatch*>(&offered))}), S_OK);
    for (const std::wstring& expected : {L"EnumProperties(Caption|" + caption + L")",
             std::wstring(L"EnumProperties(ScrollBars|2 - Vert. bar)"),
             std::wstring(L"EnumProperties(StartMode|4 - Center owner)"), std::wstring(L"EnumProperties(LineWidth|3)")})
        EXPECT_NE(std::find(offered.calls.begin(), offered.calls.end(), expected), offered.calls.end()) << expected;
    reloaded->Close();
}

} // namespace
} // namespace designpad::test
