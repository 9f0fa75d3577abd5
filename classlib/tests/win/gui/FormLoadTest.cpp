// Forms loaded from resources: the window's own values, the controls made
// from the form in text order, and the loader's property look-ups.
#include "GuiResources.h"
#include "GuiTestSupport.h"
#include "ProbeControl.h"

#include <gtest/gtest.h>

#include <string>

namespace classlib_gui_test {
namespace {

// Gives an empty string for any other type and for a null BSTR. The text is copied, so the VARIANT
// may be cleared afterwards.
std::wstring BSTRText(const VARIANT& value)
{
    return value.vt == VT_BSTR && value.bstrVal ? std::wstring(value.bstrVal) : std::wstring();
}

TEST(FormLoad, TheWindowTakesTheFormsOwnValues)
{
    CFixtureForm form;
    // The tests below ask for this form as FRMFIXTURE; the case of a resource name makes no
    // difference.
    ASSERT_TRUE(form.CreateFromForm(nullptr, "frmFixture"));
    EXPECT_EQ(TextOf(form.m_hWnd), "Fixture form");
    RECT client;
    GetClientRect(form.m_hWnd, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    EXPECT_EQ(client.right, 400);
    EXPECT_EQ(client.bottom, 300);
    HMENU menu = GetMenu(form.m_hWnd);
    ASSERT_NE(menu, nullptr);
    char item[64] = "";
    GetMenuStringA(menu, 0, item, sizeof(item), MF_BYPOSITION);
    EXPECT_STREQ(item, "&File");
    EXPECT_NE(form.m_hIcon, nullptr);
    // The window must have been given the same icon handle that the form keeps, not just hold one
    // in its member.
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(form.m_hWnd, WM_GETICON, ICON_SMALL, 0)), form.m_hIcon);
    // A COLORREF is laid out as 0x00BBGGRR: 15790320 is 0xF0F0F0, a light grey, and 8388608 is
    // 0x800000, a dark blue.
    EXPECT_EQ(form.m_clrBackColor, 15790320u);
    EXPECT_EQ(form.m_clrForeColor, 8388608u);
    ASSERT_NE(form.m_pFont, nullptr);
    EXPECT_NE(form.m_hFont, nullptr);
    ASSERT_NE(form.m_pPicture, nullptr);
    OLE_XSIZE_HIMETRIC width = 0;
    form.m_pPicture->get_Width(&width);
    // A picture gives its size in hundredths of a millimetre. At 96 dots per inch, 40 pixels are
    // about 1058 of them (40 / 96 * 2540), so the width is converted before it is compared.
    SIZE size = {width, 0};
    form.HimetricToPixels(&size);
    EXPECT_EQ(size.cx, 40);
    DWORD exStyle = static_cast<DWORD>(GetWindowLongA(form.m_hWnd, GWL_EXSTYLE));
    EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
    DestroyWindow(form.m_hWnd);
}

TEST(FormLoad, ControlsAreNumberedInTextOrderWithoutTheShapes)
{
    CFixtureForm form;
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMFIXTURE"));
    // The numbers start at 1 and follow the order of the controls in the form's text. A control's
    // place in the record table is one less than its number.
    const struct {
        VelkBaseCtrl* control;
        int id;
    } expected[] = {{&form.lblName, 1}, {&form.txtName, 2}, {&form.cmbKind, 3}, {&form.chkActive, 4},
                    {&form.cmdOK, 5}, {&form.cmdCancel, 6}, {&form.optOne, 7}, {&form.lstItems, 8},
                    {&form.hsbValue, 9}, {&form.vsbValue, 10}, {&form.fraGroup, 11}, {&form.imgPicture, 12},
                    {&form.genThing, 13}};
    for (const auto& e : expected) {
        EXPECT_EQ(e.control->GetID(), e.id) << e.control->GetName();
        // A windowless control such as lblName has a number but no window to ask for it, so the
        // window's own ID is compared just where there is one.
        if (e.control->m_hWnd) {
            EXPECT_EQ(GetDlgCtrlID(e.control->m_hWnd), e.id) << e.control->GetName();
        }
        EXPECT_EQ(form.FindControlByID(e.id), e.control);
    }
    EXPECT_STREQ(form.txtName.GetClassText(), "Control!TextBox");
    EXPECT_TRUE(form.lblName.IsWindowless());
    EXPECT_EQ(form.lblName.m_hWnd, nullptr);

    // The designed probe that no code added is hosted by a control the
    // window made; the uninstalled control's host holds nothing.
    ASSERT_EQ(form.GetControlCount(), 15);
    const VelkControlRecord& hosted = form.GetControlRecord(13);
    EXPECT_TRUE(hosted.bOwned);
    EXPECT_EQ(hosted.pControl->GetID(), 14);
    EXPECT_STREQ(hosted.pControl->GetName(), nullptr);
    EXPECT_STREQ(hosted.pControl->GetClassText(), "{5E1A0C01-7A2B-4C3D-8E4F-5A6B7C8D9E01}");
    VelkControl* host = dynamic_cast<VelkControl*>(hosted.pControl);
    ASSERT_NE(host, nullptr);
    // Reaches the probe object inside the host, so its fields show whether the designed values
    // arrived in the control itself.
    ProbeControl* probe = ProbeFrom(host->GetIDispatch());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->caption, L"Probe text");
    EXPECT_EQ(probe->settings.colour, 255);
    EXPECT_EQ(probe->settings.caption, L"nested");
    // A control whose class cannot be created still keeps its place in the table. Its host must
    // then answer as invisible and unable to take the focus, with null for both interfaces.
    VelkControl* missing = dynamic_cast<VelkControl*>(form.GetControlRecord(14).pControl);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetOleObject(), nullptr);
    EXPECT_EQ(missing->GetIDispatch(), nullptr);
    EXPECT_FALSE(missing->IsVisible());
    EXPECT_FALSE(missing->CanFocus());
    DestroyWindow(form.m_hWnd);
}

TEST(FormLoad, DesignValuesReachTheControls)
{
    CFixtureForm form;
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMFIXTURE"));
    VelkString text;
    form.txtName.GetText(text);
    EXPECT_STREQ(text, "first\r\nsecond");
    // A 40-character tag keeps its first 31.
    EXPECT_STREQ(form.txtName.m_tag, "0123456789012345678901234567890");
    EXPECT_STREQ(form.lblName.m_tag, "lbl");
    // With all bits asked for, the exact value also shows that no other flag is set. The two
    // buttons below are asked for a single flag each.
    EXPECT_EQ(form.txtName.GetFlags(0xFFFFFFFF), 1u | VELK_TAB_STOP);
    EXPECT_EQ(form.lblName.GetFlags(0xFFFFFFFF), 0u);
    EXPECT_EQ(form.cmdOK.GetFlags(VELK_TAB_DEFAULT), VELK_TAB_DEFAULT);
    EXPECT_EQ(form.cmdCancel.GetFlags(VELK_TAB_CANCEL), VELK_TAB_CANCEL);
    // The check mark is set although the window is disabled: the two design values do not affect
    // each other.
    EXPECT_TRUE(form.chkActive.GetCheck());
    EXPECT_FALSE(IsWindowEnabled(form.chkActive.m_hWnd));
    EXPECT_TRUE(GetWindowLongA(form.txtName.m_hWnd, GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(form.hsbValue.GetValue(), 10);
    EXPECT_EQ(form.vsbValue.GetValue(), 5);
    EXPECT_EQ(TextOf(form.fraGroup.m_hWnd), "Group");
    EXPECT_NE(form.imgPicture.m_pPicture, nullptr);
    // A picture makes the button the library's to draw.
    EXPECT_NE(form.cmdOK.m_pPicture, nullptr);
    // The low four bits of a button's style hold its kind, so they are masked out and compared as
    // a whole. Testing BS_PUSHBUTTON as a bit would prove nothing, as its value is 0.
    EXPECT_EQ(GetWindowLongA(form.cmdOK.m_hWnd, GWL_STYLE) & 0xF, BS_OWNERDRAW);
    EXPECT_EQ(GetWindowLongA(form.cmdCancel.m_hWnd, GWL_STYLE) & 0xF, BS_PUSHBUTTON);
    EXPECT_EQ(form.cmdOK.m_nPicturePosition, VelkButton::PictureLeft);
    // The subclassed windows carry their control.
    EXPECT_EQ(GetPropA(form.txtName.m_hWnd, "VelkastClassPropertyHolder"), &form.txtName);
    // The property holds a VelkWindow pointer. The cast compares the address of that base part,
    // which need not equal the address of the derived form.
    EXPECT_EQ(GetPropA(form.m_hWnd, "VelkastClassPropertyHolder"), static_cast<VelkWindow*>(&form));
    DestroyWindow(form.m_hWnd);
}

TEST(FormLoad, AFormWithoutCaptionTakesItsTitleFromTheStringTable)
{
    VelkWindow form;
    // The form is named by a number here, packed into the pointer by MAKEINTRESOURCEA, where the
    // other tests pass a string.
    ASSERT_TRUE(form.CreateFromForm(nullptr, MAKEINTRESOURCEA(IDS_UNTITLED)));
    EXPECT_EQ(TextOf(form.m_hWnd), "Title from the string table");
    ASSERT_EQ(form.GetControlCount(), 1);
    DestroyWindow(form.m_hWnd);
}

TEST(FormLoad, LinesEndedByCarriageReturnsAloneRead)
{
    VelkWindow form;
    // The desktop window serves as a parent that exists without the test having to make and
    // destroy one.
    ASSERT_TRUE(form.CreateFromForm(GetDesktopWindow(), "FRMCR"));
    EXPECT_EQ(TextOf(form.m_hWnd), "Carriage returns");
    RECT client;
    GetClientRect(form.m_hWnd, &client);
    EXPECT_EQ(client.right, 160);
    EXPECT_EQ(client.bottom, 60);
    // A form with a parent is a popup window of it.
    EXPECT_TRUE(GetWindowLongA(form.m_hWnd, GWL_STYLE) & WS_POPUP);
    DestroyWindow(form.m_hWnd);
}

TEST(FormLoad, ADamagedDataResourceLeavesThePicturesOut)
{
    CFixtureForm form;
    // The damage must not stop the form from loading. Without its picture the button falls back to
    // an ordinary push button with its caption, which the checks below confirm.
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMDAMAGED"));
    EXPECT_EQ(form.m_pPicture, nullptr);
    EXPECT_EQ(form.cmdOK.m_pPicture, nullptr);
    EXPECT_EQ(GetWindowLongA(form.cmdOK.m_hWnd, GWL_STYLE) & 0xF, BS_PUSHBUTTON);
    EXPECT_EQ(TextOf(form.cmdOK.m_hWnd), "&OK");
    DestroyWindow(form.m_hWnd);
}

TEST(FormLoad, MissingResourcesMakeNoWindow)
{
    // Each name gets a fresh form, so a failure cannot carry over. As m_hWnd stays null, there is
    // no window to destroy.
    for (const char* name : {"NOSUCHFORM", "FRMNODATA"}) {
        VelkWindow form;
        EXPECT_FALSE(form.CreateFromForm(nullptr, name)) << name;
        EXPECT_EQ(form.m_hWnd, nullptr) << name;
    }
}

TEST(FormLoad, TheTableTakes255Controls)
{
    VelkWindow form;
    // Static storage keeps 256 label objects off the stack and lets them outlive the form that
    // points to them.
    static VelkLabel labels[256];
    // Indexes 0 to 254 fill the table with 255 controls, so labels[255] is the first one refused.
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(form.AddControl(labels[i], CLSID_NULL, "label"));
    EXPECT_FALSE(form.AddControl(labels[255], CLSID_NULL, "one too many"));
    EXPECT_EQ(form.GetControlCount(), 255);
    // A refused control must not be left half attached, with a parent that has no record of it.
    EXPECT_EQ(labels[255].GetParent(), nullptr);
    // This form has no window, so clearing the table must work without one.
    form.DestroyControls();
    EXPECT_EQ(form.GetControlCount(), 0);
}

TEST(FormLoad, AddControlNamesItsClassByCLSIDOrProgID)
{
    VelkWindow form;
    VelkControl byClsid, byProgID;
    ASSERT_TRUE(form.AddControl(byClsid, "{5E1A0C01-7A2B-4C3D-8E4F-5A6B7C8D9E02}", "Invisible"));
    // A ProgID that is not registered does not make AddControl fail. The control is recorded with
    // CLSID_NULL.
    ASSERT_TRUE(form.AddControl(byProgID, "No.Such.ProgID", "Unknown"));
    EXPECT_TRUE(IsEqualCLSID(form.GetControlRecord(0).clsid, CLSID_ProbeInvisible));
    EXPECT_TRUE(IsEqualCLSID(form.GetControlRecord(1).clsid, CLSID_NULL));
    // Looking up a name ignores case, while the control keeps the spelling it was added with.
    EXPECT_EQ(form.FindControlIndex("invisible"), 0);
    EXPECT_STREQ(byClsid.GetName(), "Invisible");
    // The two controls are declared after the form and so are destroyed before it. Emptying the
    // table first leaves the form no records of them by then.
    form.DestroyControls();
}

// The loader over a text and data in memory.
class LoaderTest : public testing::Test {
protected:
    // The loader is given pointers, so the text and data are kept in members where they stay valid
    // for look-ups after Load returns. The default data needs its explicit length, as a plain
    // literal would end at its first zero byte.
    bool Load(const std::string& text, const std::string& data = std::string("\0\0\0\0", 4))
    {
        text_ = text;
        data_ = data;
        return loader_.LoadFrom(text_.data(), text_.size(), data_.data(), data_.size()) != FALSE;
    }
    VelkFormLoader loader_;
    std::string text_, data_;
};

TEST_F(LoaderTest, StringLookupsIgnoreCaseButPropertiesDoNot)
{
    // The control has two keys that differ just in case, with the values x and y, so each look-up
    // shows which rule it follows. Lines end in a carriage return alone.
    ASSERT_TRUE(Load("BeginForm Form\r(Name) = f\rBeginControl Control!Label\r(Name) = l\rCaption = x\r"
                     "caption = y\rVisible = -1 - True\rEndControl\rEndForm\r"));
    // Section 0 is the form and section 1 its first control. Look-ups read the current section, so
    // it must be chosen first.
    loader_.SetCurrentSection(1);
    LPCSTR value = nullptr;
    // Ignoring case, both lines match and the first one, Caption = x, wins.
    ASSERT_EQ(loader_.GetString("CAPTION", &value), S_OK);
    EXPECT_STREQ(value, "x");
    VARIANT v;
    VariantInit(&v);
    // The type in the VARIANT on entry is the type asked for. VariantClear resets it to VT_EMPTY,
    // which is why it is set again before the next look-up.
    v.vt = VT_BSTR;
    ASSERT_EQ(loader_.GetProperty("caption", &v), S_OK);
    EXPECT_EQ(BSTRText(v), L"y");
    VariantClear(&v);
    v.vt = VT_BSTR;
    EXPECT_EQ(loader_.GetProperty("CAPTION", &v), E_INVALIDARG);
    EXPECT_EQ(v.vt, VT_BSTR);
    long number = 0;
    // The stored text is "-1 - True": the number at its start is read and the rest ignored.
    ASSERT_EQ(loader_.GetLong("visible", &number), S_OK);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(loader_.GetString("Missing", &value), E_INVALIDARG);
    // The pointer held x from the earlier look-up; a failed one sets it to null, so no old value
    // is left to be taken for a result.
    EXPECT_EQ(value, nullptr);
    // Four bytes hold three characters and the terminating zero, so "-1 - True" is cut to "-1 "
    // and the call still succeeds.
    char buffer[4];
    ASSERT_EQ(loader_.GetStringN("Visible", buffer, sizeof(buffer)), S_OK);
    EXPECT_STREQ(buffer, "-1 ");
    // The form's own section does not see the control's lines.
    loader_.SetCurrentSection(0);
    EXPECT_EQ(loader_.GetString("Caption", &value), E_INVALIDARG);
}

TEST_F(LoaderTest, ValuesConvertToTheRequestedType)
{
    // The bytes FE FD stand for a line break inside a value and come back as a carriage return and
    // line feed. The literal is split before the b, which would otherwise be read as one more
    // digit of the hex escape.
    ASSERT_TRUE(Load("BeginForm Form\rCount = 42\rText = a\xFE\xFD" "b\rFlag = -1\rWord = abc\r"));
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    ASSERT_EQ(loader_.GetProperty("Count", &v), S_OK);
    EXPECT_EQ(v.vt, VT_I4);
    EXPECT_EQ(v.lVal, 42);
    v.vt = VT_BOOL;
    ASSERT_EQ(loader_.GetProperty("Flag", &v), S_OK);
    EXPECT_EQ(v.boolVal, VARIANT_TRUE);
    v.vt = VT_I4;
    // The key exists, but abc is no number, so the conversion itself has to report the failure.
    EXPECT_TRUE(FAILED(loader_.GetProperty("Word", &v)));
    // Besides releasing the value, this sets the type to VT_EMPTY, which the next request depends
    // on.
    VariantClear(&v);
    // VT_EMPTY asks for the value as it is stored: its text.
    ASSERT_EQ(loader_.GetProperty("Text", &v), S_OK);
    EXPECT_EQ(BSTRText(v), L"a\r\nb");
    VariantClear(&v);
}

TEST_F(LoaderTest, BlobNumbersOutsideTheDataAreRefused)
{
    // Blobs are numbered from 1 and the data holds one, so 0 lies below the range and 2 above it.
    // The length 12 is passed because the data contains zero bytes.
    ASSERT_TRUE(Load("BeginForm Form\rZero = BLOB:0\rOne = BLOB:1\rTwo = BLOB:2\r",
                     std::string("\1\0\0\0\4\0\0\0junk", 12)));
    for (const char* key : {"Zero", "Two"}) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_UNKNOWN;
        EXPECT_EQ(loader_.GetProperty(key, &v), E_INVALIDARG) << key;
        // Asking for text must not let the bare BLOB:0 or BLOB:2 through as a string: the number
        // is refused whatever type is asked for.
        v.vt = VT_BSTR;
        EXPECT_EQ(loader_.GetProperty(key, &v), E_INVALIDARG) << key;
        EXPECT_EQ(v.vt, VT_BSTR);
    }
    // Blob 1 exists but holds no picture.
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    EXPECT_EQ(loader_.GetProperty("One", &v), E_INVALIDARG);
}

TEST_F(LoaderTest, FontsAreMadeFromTheirBlock)
{
    // The font's value spans several lines, from BeginFont to EndFont, and is looked up under the
    // single key Font.
    ASSERT_TRUE(Load("BeginForm Form\rFont = BeginFont\rFaceName = Tahoma\rItalic = 1\rUnderline = 0\r"
                     "StrikeOut = 1\rHeight = -16\rWeight = 700\rEndFont\r"));
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_UNKNOWN;
    ASSERT_EQ(loader_.GetProperty("Font", &v), S_OK);
    IFont* font = nullptr;
    // QueryInterface adds a reference of its own, so the font is released separately from the
    // VariantClear that drops the one in v.
    ASSERT_EQ(v.punkVal->QueryInterface(IID_IFont, reinterpret_cast<void**>(&font)), S_OK);
    BOOL flag = FALSE;
    font->get_Italic(&flag);
    EXPECT_TRUE(flag);
    font->get_Strikethrough(&flag);
    EXPECT_TRUE(flag);
    SHORT weight = 0;
    font->get_Weight(&weight);
    EXPECT_EQ(weight, 700);
    // The font asked for: the face, and 16 pixels at the screen's
    // resolution.
    HFONT handle = nullptr;
    // The handle belongs to the font object and is not deleted here. It must be used before the
    // last reference to the font goes.
    ASSERT_EQ(font->get_hFont(&handle), S_OK);
    LOGFONTA logFont = {};
    GetObjectA(handle, sizeof(logFont), &logFont);
    EXPECT_STREQ(logFont.lfFaceName, "Tahoma");
    // A negative lfHeight is the character height in pixels. At 96 dots per inch, 16 pixels are 12
    // points (16 * 72 / 96).
    EXPECT_EQ(logFont.lfHeight, -16);
    font->Release();
    VariantClear(&v);
    // Asked for a text, a font still comes as an object.
    v.vt = VT_BSTR;
    ASSERT_EQ(loader_.GetProperty("Font", &v), S_OK);
    // The type that comes back can differ from the one asked for, so a caller has to check vt
    // before it reads bstrVal.
    EXPECT_EQ(v.vt, VT_DISPATCH);
    VariantClear(&v);
}

} // namespace
} // namespace classlib_gui_test
