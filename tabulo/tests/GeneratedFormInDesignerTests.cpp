// The generated form files, from the shipped templates, read by the design
// surface's own reader with their side files: every form kind and layout
// loads, with its controls where the layout put them.
#include "FormFileLayout.h"
#include "GeneratedFiles.h"
#include "GenerationFixture.h"

#include "FormDocument.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace tabulo;
using tabulo::testing::Member;
using tabulo::testing::StoreTemplates;

// Keeps the low byte of each character. That is enough for the plain names used here, but
// characters above 00FF would be lost.
std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow += char(c);
    return narrow;
}

struct FormCase {
    WhatToMake make;
    FormLayout layout;
    bool ado;
    int controls;  // the template's own controls and the members' controls
};

TEST(GeneratedFormInDesigner, EveryKindAndLayoutLoadsWithItsControlsInPlace)
{
    // A simple form has seven controls of its own, and each of the three members adds a caption
    // label and its control, which makes 7 + 6. In a grid the label member is left out, and only
    // the text box and the combo box remain.
    const FormCase cases[] = {
        {WhatToMake::Form, FormLayout::SimpleForm, true, 7 + 6},  {WhatToMake::Dialog, FormLayout::SimpleForm, false, 7 + 6},
        {WhatToMake::MdiForm, FormLayout::SimpleForm, true, 7 + 6}, {WhatToMake::Form, FormLayout::DataGrid, false, 2},
        {WhatToMake::MdiForm, FormLayout::DataGrid, true, 2},
    };
    for (const FormCase& c : cases) {
        // The number in a failure message gives the form kind in its tens and the layout in its
        // units.
        SCOPED_TRACE(int(c.make) * 10 + int(c.layout));
        StoreTemplates store(c.ado);
        GenerationInput input;
        input.make = c.make;
        input.layout = c.layout;
        input.objName = L"frmCustomers";
        input.recordSource = L"Customers";
        input.members = {Member(L"Name", L"txtName", L"VelkTextBox"), Member(L"Note", L"lblNote", L"VelkLabel"),
                         Member(L"City", L"cboCity", L"VelkComboBox")};
        // The same measures as in the layout tests, ten rows and seven pixels a character, so
        // positions can be worked out by hand.
        const FormLayoutMetrics metrics{10, [](const std::wstring& text) { return 7.0 * double(text.size()); }};
        const auto files = FilesToWrite(input, {L"C:\\Prj\\frmCustomers.cpp", L"frmCustomers.h"}, store.Get(), metrics,
                                        [](const std::wstring&) { return std::optional<RecordsetField>(); },
                                        [](const std::wstring&) {});
        std::vector<std::uint8_t> side(files[1].data.begin(), files[1].data.end());
        // The side data gets a closing line end, just as the form text does in the ReadForm call
        // below.
        side.push_back('\r');
        side.push_back('\n');

        designpad::test::RecordingSurface surface;
        designpad::FormDocument form(surface);
        // Asserted, because everything below looks into the loaded form. Reading the text together
        // with its side data shows that the two generated files fit each other.
        ASSERT_TRUE(form.ReadForm(Narrow(files[0].text + L"\r\n"), designpad::ByteView(side)));
        EXPECT_EQ(form.FormProperties().GetName(), "frmCustomers");
        EXPECT_EQ(form.Sites().Count(), c.controls);
        designpad::Properties* name = form.Sites().Item(std::string_view("txtName"));
        ASSERT_NE(name, nullptr);
        // ": Name" is 42 pixels wide; the control stands 4 pixels after it.
        EXPECT_EQ(name->GetPropertyValue("(Left)"), "90");
        EXPECT_EQ(name->GetPropertyValue("(Top)"), "12");
        designpad::Properties* city = form.Sites().Item(std::string_view("cboCity"));
        ASSERT_NE(city, nullptr);
        // City is the third member: 12 + 2 * 24 = 60. The value holds for the grid as well, where
        // the label between writes nothing but keeps its row.
        EXPECT_EQ(city->GetPropertyValue("(Top)"), "60");
        EXPECT_EQ(city->GetClass(), "Control!ComboBox");
        if (c.layout == FormLayout::SimpleForm) {
            // The label member has two controls on a simple form, the caption Label_2 and lblNote
            // itself, as any other member has.
            EXPECT_NE(form.Sites().Item(std::string_view("Label_2")), nullptr);
            EXPECT_NE(form.Sites().Item(std::string_view("lblNote")), nullptr);
            EXPECT_NE(form.Sites().Item(std::string_view("icoWrite")), nullptr);
        } else {
            EXPECT_EQ(form.Sites().Item(std::string_view("lblNote")), nullptr);
        }
    }
}

} // namespace
