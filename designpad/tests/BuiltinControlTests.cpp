// The built-in window controls: tags, defaults, and the mapping of each
// property onto style bits and back to its text.
#include "TestSupport.h"

#include "BuiltinControlSite.h"
#include "BuiltinKinds.h"
#include "FormDocument.h"

namespace designpad::test {
namespace {

BuiltinControlSite& Builtin(Properties* set)
{
    // A dynamic_cast to a reference throws std::bad_cast when the object is another kind of site,
    // so a mismatch fails the test at once. The set itself must not be null.
    return dynamic_cast<BuiltinControlSite&>(set->Object());
}

TEST(BuiltinKinds, LookupIsExactAndCaseSensitive)
{
    EXPECT_EQ(LookupKind("Control!Label"), kLabel);
    EXPECT_EQ(LookupKind("Control!Generic"), kGeneric);
    // Each refused tag differs from a valid one in a single point: the case of the kind, the case
    // of the prefix, an extra letter, or the missing prefix.
    EXPECT_EQ(LookupKind("Control!label"), -1);
    EXPECT_EQ(LookupKind("control!Label"), -1);
    EXPECT_EQ(LookupKind("Control!Labels"), -1);
    EXPECT_EQ(LookupKind("Label"), -1);
}

// One row of the mapping table: a property set by text on a new control, and the styles and text
// expected afterwards. A mask of 0 with bits of 0 turns the style check off, for properties that
// are checked only through the extended style and the text read back.
struct MappingCase {
    const char* tag;
    const char* property;
    const char* text;      // set through the property set
    std::uint32_t mask;    // style bits looked at
    std::uint32_t bits;    // their expected value
    std::uint32_t exStyle; // the expected extended style
    const char* readBack;  // the value text afterwards
};

class PerKindMapping : public ::testing::TestWithParam<MappingCase> { };

TEST_P(PerKindMapping, SetsStyleBitsAndReadsBack)
{
    const MappingCase& c = GetParam();
    RecordingSurface surface;
    FormDocument form(surface);
    // Each row gets a form and control of its own, so it sees the kind's default styles with just
    // one property changed.
    Properties* set = form.Sites().CreateControl(std::string("Control!") + c.tag, "", {0, 0, 80, 40});
    ASSERT_TRUE(set);
    ASSERT_EQ(set->SetPropertyValue(c.property, c.text, true), Result::ok) << c.tag << "." << c.property;
    EXPECT_EQ(Builtin(set).Style() & c.mask, c.bits) << c.tag << "." << c.property << " = " << c.text;
    // The extended style is compared without a mask, so a row must state all of it. The TextBox
    // rows expect 0x200 as long as the border is sunken, and 0 once BorderStyle is none or single.
    EXPECT_EQ(Builtin(set).ExStyle(), c.exStyle) << c.tag << "." << c.property << " = " << c.text;
    // The text read back need not be the text that was set: "-1 - True" comes back as "1", a
    // SmallChange of "0" as "1", and the BorderStyle "7 - Odd" as "2 - Sunken".
    EXPECT_EQ(set->GetPropertyValue(c.property), c.readBack) << c.tag << "." << c.property << " = " << c.text;
}

// A style bit has a meaning only together with the kind: 0x100 goes with IntegralHeight on a
// ListBox but with Sorted on a ComboBox. IntegralHeight is inverted, its bit being set when the
// property is false. Rows with a number outside the choices fix the fallback, as with Alignment
// "5" on a RadioButton, which reads "0 - Left". WindowStyle is read and shown in decimal:
// 1342177280 is 0x50000000.
INSTANTIATE_TEST_SUITE_P(Table, PerKindMapping,
    ::testing::Values(MappingCase {"TextBox", "PasswordChar", "*", 0x20, 0x20, 0x200, "*"},
        MappingCase {"TextBox", "PasswordChar", "", 0x20, 0, 0x200, ""},
        MappingCase {"TextBox", "MultiLine", "-1 - True", 0x1044, 0x1044, 0x200, "1"},
        MappingCase {"TextBox", "MultiLine", "0 - False", 0x1044, 0, 0x200, "0"},
        MappingCase {"TextBox", "Locked", "-1 - True", 0x800, 0x800, 0x200, "1"},
        MappingCase {"TextBox", "ScrollBars", "3 - Both", 0x300000, 0x300000, 0x200, "3 - Both"},
        MappingCase {"TextBox", "ScrollBars", "1 - Horizontal", 0x300000, 0x100000, 0x200, "1 - Horizontal"},
        MappingCase {"TextBox", "BorderStyle", "0 - None", 0x800000, 0, 0, "0 - None"},
        MappingCase {"TextBox", "BorderStyle", "1 - Single border", 0x800000, 0x800000, 0, "1 - Single border"},
        MappingCase {"TextBox", "BorderStyle", "7 - Odd", 0x800000, 0x800000, 0x200, "2 - Sunken"},
        MappingCase {"Label", "BorderStyle", "4 - Etched", 0, 0, 4, "4 - Etched"},
        MappingCase {"Label", "Alignment", "1 - Right", 0xF, 0x2, 0, "1 - Right"},
        MappingCase {"Label", "Alignment", "3 - Left Wordwrap", 0xF, 0x0, 0, "3 - Left Wordwrap"},
        MappingCase {"Label", "Alignment", "7", 0xF, 0xC, 0, "0 - Left"},
        MappingCase {"Label", "AutoSize", "-1 - True", 0, 0, 0, "1"},
        MappingCase {"CheckBox", "Alignment", "1 - Right", 0x20, 0x20, 0, "1 - Right"},
        MappingCase {"RadioButton", "Alignment", "5", 0x20, 0, 0, "0 - Left"},
        MappingCase {"CheckBox", "Group", "-1 - True", 0x20000, 0x20000, 0, "1"},
        MappingCase {"ListBox", "IntegralHeight", "0 - False", 0x100, 0x100, 0x200, "0"},
        MappingCase {"ComboBox", "IntegralHeight", "0 - False", 0x400, 0x400, 0x200, "0"},
        MappingCase {"ListBox", "MultiSelect", "1 - Multi select", 0x808, 0x8, 0x200, "1 - Multi select"},
        MappingCase {"ListBox", "MultiSelect", "2 - Extended select", 0x808, 0x800, 0x200, "2 - Extended select"},
        MappingCase {"ListBox", "Sorted", "-1 - True", 0x2, 0x2, 0x200, "1"},
        MappingCase {"ComboBox", "Sorted", "-1 - True", 0x100, 0x100, 0x200, "1"},
        MappingCase {"ComboBox", "Style", "1 - Simple combo", 0x3, 0x1, 0x200, "1 - Simple combo"},
        MappingCase {"ComboBox", "Style", "2 - Dropdown list", 0x3, 0x3, 0x200, "2 - Dropdown list"},
        MappingCase {"ListBox", "Columns", "3", 0x200, 0x200, 0x200, "3"},
        MappingCase {"ListBox", "Columns", "0", 0x200, 0, 0x200, "0"},
        MappingCase {"HScroll", "SmallChange", "0", 0, 0, 0, "1"},
        MappingCase {"VScroll", "BigChange", "-5", 0, 0, 0, "1"},
        MappingCase {"Button", "PicturePosition", "9", 0, 0, 0, "0 - Top"},
        MappingCase {"Image", "ImageScale", "9", 0, 0, 0, "2 - Scale image"},
        MappingCase {"Generic", "WindowStyle", "1342177280", 0xFFFFFFFF, 0x50000000, 0, "1342177280"}));

TEST(BuiltinControls, NewControlsTakeTheirDefaults)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties* text = form.Sites().CreateControl("Control!TextBox", "", {0, 0, 80, 40});
    // 16777215 is 0xFFFFFF, white. The text box has this colour of its own, whereas the label
    // below takes its colour and font from the surface.
    EXPECT_EQ(text->GetPropertyValue("BackColor"), "16777215");
    EXPECT_EQ(text->GetPropertyValue("BorderStyle"), "2 - Sunken");
    Properties* label = form.Sites().CreateControl("Control!Label", "", {0, 0, 80, 40});
    EXPECT_EQ(label->GetPropertyValue("BackColor"), std::to_string(surface.BackColor()));
    EXPECT_EQ(label->GetPropertyValue("BorderStyle"), "0 - None");
    EXPECT_EQ(label->GetPropertyValue("Font"), surface.Font().faceName);
    Properties* combo = form.Sites().CreateControl("Control!ComboBox", "", {0, 0, 80, 40});
    EXPECT_EQ(combo->GetPropertyValue("Style"), "0 - Dropdown combo");
    EXPECT_EQ(Builtin(label).MiscStatus(), 0x4000 | 0x2000);
    // An unknown kind yields no property set and must leave no site behind, so the count stays at
    // the three controls made above.
    EXPECT_FALSE(form.Sites().CreateControl("Control!Nothing", "", {0, 0, 80, 40}));
    EXPECT_EQ(form.Sites().Count(), 3);
}

TEST(BuiltinControls, StyleWordsWinOverNamedLinesWhenRead)
{
    RecordingSurface surface;
    FormDocument form(surface);
    std::string text = ReadText(DataPath("canonical.form"));
    // The TextBox's named lines say otherwise; MiscBits1 and MiscBits2 decide.
    for (auto [from, to] : {std::pair {"MultiLine = 1", "MultiLine = 0"}, {"Locked = 1", "Locked = 0"},
             {"ScrollBars = 2 - Vertical", "ScrollBars = 0 - None"}}) {
        // If a line were no longer in the data file, find would return npos and replace would
        // throw std::out_of_range. The test therefore cannot pass on a text that was left
        // unedited.
        text.replace(text.find(from), std::string(from).size(), to);
    }
    ASSERT_TRUE(form.ReadForm(text, std::nullopt));
    Properties* set = form.Sites().Item("Text1");
    EXPECT_EQ(set->GetPropertyValue("MultiLine"), "1");
    EXPECT_EQ(set->GetPropertyValue("Locked"), "1");
    EXPECT_EQ(set->GetPropertyValue("ScrollBars"), "2 - Vertical");
    EXPECT_EQ(set->GetPropertyValue("BorderStyle"), "2 - Sunken");
}

TEST(BuiltinControls, LabelWithUnknownAlignmentBitsShowsNoAlignment)
{
    RecordingSurface surface;
    FormDocument form(surface);
    // The label's alignment lies in the low four style bits, the mask 0xF of the mapping table.
    // The 5 given here is none of the values that the table's rows set there.
    ASSERT_TRUE(form.ReadForm("BeginForm Form\r\nBeginControl Control!Label\r\n(Name) = L\r\nMiscBits1 = 5\r\n"
                              "EndControl\r\nEndForm\r\n",
        std::nullopt));
    EXPECT_EQ(form.Sites().Item("L")->GetPropertyValue("Alignment"), "");
}

TEST(BuiltinControls, PositionWindowRefusesRectanglesOutsideTheForm)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties* set = form.Sites().CreateControl("Control!Button", "", {10, 10, 90, 40});
    SiteBase& site = form.Sites().Site(0);
    // Three refusals that leave the site where it was: a left edge far outside, a rectangle
    // without width, and the rectangle the site already has.
    EXPECT_FALSE(site.PositionWindow({5000, 10, 5080, 40}));
    EXPECT_FALSE(site.PositionWindow({10, 10, 10, 40}));
    EXPECT_FALSE(site.PositionWindow({10, 10, 90, 40}));
    // 4096 is the last right edge accepted, and 4097 on the next line is one too many.
    EXPECT_TRUE(site.PositionWindow({10, 10, 4096, 40}));
    EXPECT_FALSE(site.PositionWindow({10, 10, 4097, 40}));
    // The width comes from the one accepted call: 4096 - 10 = 4086.
    EXPECT_EQ(set->GetPropertyValue("(Width)"), "4086");
    // Moving keeps the width.
    ASSERT_EQ(set->SetPropertyValue("(Left)", "5", true), Result::ok);
    // The left edge goes from 10 to 5 and the right edge follows to 5 + 4086 = 4091.
    EXPECT_EQ(site.ObjectRect(), (Rect {5, 10, 4091, 40}));
}

TEST(BuiltinControls, PicturesComeFromTheSurfacesLoader)
{
    // A surface whose loader knows one path and gives nothing for the others, so that both a
    // successful and a failed load can be tested without files.
    struct PictureSurface : RecordingSurface {
        std::optional<Picture> LoadPicture(std::string_view path) const override
        {
            if (path != "logo.bmp")
                return std::nullopt;
            return Picture {{'B', 'M', 1, 2, 3}};
        }
    } surface;
    FormDocument form(surface);
    Properties* button = form.Sites().CreateControl("Control!Button", "", {0, 0, 80, 40});
    EXPECT_EQ(button->GetPropertyValue("Picture"), "(none)");
    ASSERT_EQ(button->SetPropertyValue("Picture", "logo.bmp", true), Result::ok);
    EXPECT_EQ(button->GetPropertyValue("Picture"), "(bitmap)");
    EXPECT_EQ(button->SetPropertyValue("Picture", "missing.bmp", true), Result::failed);
    // A failed load must leave the earlier picture in place.
    EXPECT_EQ(button->GetPropertyValue("Picture"), "(bitmap)");

    std::optional<FormImage> image = form.WriteForm();
    ASSERT_TRUE(image);
    EXPECT_NE(image->text.find("\t\tPicture = BLOB:1\r\n"), std::string::npos);
    // The blob's number 1 and its length 5, each in four bytes with the lowest first, then the
    // loader's five bytes unchanged.
    EXPECT_EQ(image->sideFile, (Bytes {1, 0, 0, 0, 5, 0, 0, 0, 'B', 'M', 1, 2, 3}));

    ASSERT_EQ(button->SetPropertyValue("Picture", "", true), Result::ok);
    EXPECT_EQ(button->GetPropertyValue("Picture"), "(none)");
    // A cleared picture leaves no line in the form text, rather than one that points at an empty
    // blob.
    EXPECT_EQ(form.WriteForm()->text.find("Picture ="), std::string::npos);
}

TEST(BuiltinControls, EventListsAndParameters)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties* set = form.Sites().CreateControl("Control!Frame", "", {0, 0, 80, 40});
    // A frame has no events. The variable is then reused for the combo box, which the remaining
    // checks are about.
    EXPECT_EQ(set->CountEvents(), 0);
    set = form.Sites().CreateControl("Control!ComboBox", "", {0, 0, 80, 40});
    EXPECT_EQ(set->CountEvents(), 10);
    EXPECT_EQ(set->GetEventType("Scroll"), kTypeEvent);
    std::vector<std::string> values;
    set->EnumValuesForProperty("Style", [&](const std::string& text) {
        values.push_back(text);
        return true;
    });
    EXPECT_EQ(values, (std::vector<std::string> {"0 - Dropdown combo", "1 - Simple combo", "2 - Dropdown list"}));

    std::vector<std::string> parameters;
    set->GetEventDefinition(
        "KeyDown", [&](int position, const std::string& name, std::uint32_t type, const std::string&) {
            // Position, name and type are joined without a separator, so "0KeyCode65539" stands
            // for position 0, the name KeyCode and the type 65539.
            parameters.push_back(std::to_string(position) + name + std::to_string(type));
            return true;
        });
    EXPECT_EQ(parameters, (std::vector<std::string> {"0KeyCode65539", "1Shift65539"}));
}

} // namespace
} // namespace designpad::test
