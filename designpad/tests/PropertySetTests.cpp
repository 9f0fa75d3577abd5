// Property sets: pruning of half-found properties, sorting, value texts,
// user properties, hidden entries and the table limits.
#include "TestSupport.h"

#include "BuiltinKinds.h"
#include "FormDocument.h"
#include "PropertyEntry.h"

#include <tuple>

namespace designpad::test {
namespace {

constexpr std::int32_t kNone = kNoDispid;

// The put dispid comes before the get dispid, so {"A", kNone, 1} is a read-only property. The
// enumeration reference comes last because most rows leave it out.
struct RawEntry {
    const char* name;
    std::int32_t put;
    std::int32_t get;
    std::uint32_t enumReference = kNoEnumReference;
};

struct PruneCase {
    const char* title;
    std::vector<RawEntry> entries;
    std::vector<std::string> kept;
};

// Type and value text are the same for all rows, so cases differ only in name, dispids and
// enumeration reference. Append takes put before get; both have the same type, so the compiler
// would not notice a swap.
EntryTable TableOf(const std::vector<RawEntry>& entries)
{
    EntryTable table;
    for (const RawEntry& e : entries)
        table.Append({e.name, "", kTypeLong, e.enumReference, e.put, e.get});
    return table;
}

// The names come in table order with repeats kept, so comparing the lists also checks order and
// leftover duplicates.
std::vector<std::string> NamesOf(const EntryTable& table)
{
    std::vector<std::string> names;
    for (const PropertyEntry& entry : table)
        names.push_back(entry.name);
    return names;
}

class Prune : public ::testing::TestWithParam<PruneCase> { };

// The names alone would not show whether a merged entry is complete, so both dispids of each kept
// entry are checked too.
TEST_P(Prune, KeepsOnlyReadWriteProperties)
{
    EntryTable table = TableOf(GetParam().entries);
    table.Prune();
    EXPECT_EQ(NamesOf(table), GetParam().kept) << GetParam().title;
    for (const PropertyEntry& entry : table)
        EXPECT_TRUE(entry.putDispid != kNone && entry.getDispid != kNone) << GetParam().title;
}

// In the merge case the first A (get 1) takes put 3 from the later A and keeps its place before B.
// Two halves of the same kind never complete each other. In the last case no single merge is
// enough: the first A needs put 5 from the second and get 6 from the third, so it has to be looked
// at again after a merge.
INSTANTIATE_TEST_SUITE_P(Table, Prune,
    ::testing::Values(PruneCase {"complete entries stay", {{"A", 1, 1}, {"B", 2, 2}}, {"A", "B"}},
        PruneCase {"read-only goes", {{"A", kNone, 1}, {"B", 2, 2}}, {"B"}},
        PruneCase {"write-only goes", {{"A", 1, kNone}, {"B", 2, 2}}, {"B"}},
        PruneCase {"get and put of one name merge", {{"A", kNone, 1}, {"B", 2, 2}, {"A", 3, kNone}}, {"A", "B"}},
        PruneCase {"two read-only halves go", {{"A", kNone, 1}, {"A", kNone, 4}, {"B", 2, 2}}, {"B"}},
        PruneCase {"underscore names go", {{"_Hidden", 1, 1}, {"Shown", 2, 2}}, {"Shown"}},
        PruneCase {
            "a merged entry is examined again", {{"A", kNone, kNone}, {"A", 5, kNone}, {"A", kNone, 6}}, {"A"}}));

// The first entry has no enumeration reference and the second has 42. The merged entry must keep
// 42 as well as both dispids, or the property would lose its link to its enumeration.
TEST(Prune, MergeTakesTheOtherHalfsDispidAndEnumeration)
{
    EntryTable table = TableOf({{"A", kNone, 7}, {"A", 9, kNone, 42}});
    table.Prune();
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table[0].putDispid, 9);
    EXPECT_EQ(table[0].getDispid, 7);
    EXPECT_EQ(table[0].enumReference, 42u);
}

struct SortCase {
    std::vector<std::string> names;
    std::vector<std::string> sorted;
};

class Sort : public ::testing::TestWithParam<SortCase> { };

TEST_P(Sort, OrdersByBytes)
{
    EntryTable table;
    for (const std::string& name : GetParam().names)
        table.Append({name, "", kTypeLong, 0, 0, 0});
    table.Sort();
    EXPECT_EQ(NamesOf(table), GetParam().sorted);
}

// Capitals sort before small letters ('C' is 0x43, 'a' is 0x61), "(" (0x28) before all letters,
// and "_" (0x5F) between the two cases. The byte 0xE4 must come last, which needs an unsigned
// comparison: as a signed char it would be negative and come first.
INSTANTIATE_TEST_SUITE_P(Table, Sort,
    ::testing::Values(SortCase {{"b", "a", "C"}, {"C", "a", "b"}},
        SortCase {{"Value", "(Width)", "(Class)", "Caption", "(Top)", "(Name)", "(Left)", "(Height)"},
            {"(Class)", "(Height)", "(Left)", "(Name)", "(Top)", "(Width)", "Caption", "Value"}},
        SortCase {{"_x", "Zed", "zed", "\xE4t"}, {"Zed", "_x", "zed", "\xE4t"}}));

// The value text numbers the entries of each name in the order they were added, so a sort that is
// not stable shows up as, say, "a2" before "a1".
TEST(Sort, KeepsEntriesOfOneNameInTheirOrder)
{
    EntryTable table;
    for (const auto& [name, text] : {std::pair {"b", "1"}, {"a", "1"}, {"b", "2"}, {"(Name)", "1"}, {"a", "2"},
             {"b", "3"}, {"(Name)", "2"}, {"a", "3"}})
        table.Append({name, text, kTypeLong, 0, 0, 0});
    table.Sort();
    std::vector<std::string> order;
    for (const PropertyEntry& entry : table)
        order.push_back(entry.name + entry.valueText);
    EXPECT_EQ(order, (std::vector<std::string> {"(Name)1", "(Name)2", "a1", "a2", "a3", "b1", "b2", "b3"}));
}

// The set is complete and sorted as soon as the document is constructed. Its 14 entries also enter
// the arithmetic of the table limit test below.
TEST(PropertySet, FormSetIsBuiltSorted)
{
    RecordingSurface surface;
    FormDocument form(surface);
    EXPECT_EQ(NamesOf(form.FormProperties().PropertyTable()),
        (std::vector<std::string> {"(Class)", "(Height)", "(Left)", "(Name)", "(Top)", "(Width)", "BackColor",
            "Caption", "Font", "ForeColor", "LineWidth", "Picture", "ScrollBars", "StartMode"}));
    EXPECT_EQ(form.FormProperties().GetClass(), "Form");
    EXPECT_EQ(form.FormProperties().GetPropertyValue("Picture"), "(none)");
}

// EnumProperties hands out texts meant for display, which can differ from the value that was set.
TEST(PropertySet, DisplayTextsOfTheEnumeration)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties& set = form.FormProperties();
    ASSERT_EQ(set.SetPropertyValue("BackColor", "255", true), Result::ok);
    ASSERT_EQ(set.SetPropertyValue("ScrollBars", "2 - Vert. bar", true), Result::ok);
    // 9 is outside the modes 0 to 4. Setting it still returns ok, and the enumeration then shows
    // "0 - Normal".
    ASSERT_EQ(set.SetPropertyValue("StartMode", "9", true), Result::ok);
    std::map<std::string, std::string> offered;
    set.EnumProperties([&](const std::string& name, const std::string& text) {
        offered[name] = text;
        return true;
    });
    // The low byte of a colour is red, so 255 (0x0000FF) becomes RGB(0xFF,0x0,0x0).
    EXPECT_EQ(offered["BackColor"], "RGB(0xFF,0x0,0x0)");
    EXPECT_EQ(offered["ScrollBars"], "2 - Vert. bar");
    EXPECT_EQ(offered["StartMode"], "0 - Normal");
    EXPECT_EQ(offered["Picture"], "(none)");

    Properties* check = form.Sites().CreateControl("Control!CheckBox", "", {0, 0, 80, 20});
    ASSERT_EQ(check->SetPropertyValue("Value", "0", true), Result::ok);
    std::string valueText;
    check->EnumProperties([&](const std::string& name, const std::string& text) {
        if (name == "Value")
            valueText = text;
        return true;
    });
    EXPECT_EQ(valueText, "0 - False");

    std::vector<std::string> offeredValues;
    check->EnumValuesForProperty("Value", [&](const std::string& text) {
        offeredValues.push_back(text);
        // Returning false ends the enumeration, so only the first text arrives. The other
        // callbacks return true to see every entry.
        return false;
    });
    EXPECT_EQ(offeredValues, std::vector<std::string> {"0 - False"});
}

TEST(PropertySet, StartModeOffersFiveTextsAndScrollBarsNeverDirties)
{
    RecordingSurface surface;
    FormDocument form(surface);
    std::vector<std::string> texts;
    form.FormProperties().EnumValuesForProperty("StartMode", [&](const std::string& text) {
        texts.push_back(text);
        return true;
    });
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "0 - Normal", "1 - Minimized", "2 - Maximized", "3 - Center screen", "4 - Center owner"}));
    // The flag is cleared first so that only the calls below can set it. The scroll bar change
    // must leave it clear, while the caption change sets it.
    surface.dirty = false;
    EXPECT_EQ(form.Attributes().SetValue(kAttrScrollBars, Value::Text("3 - Both bars")), Result::ok);
    EXPECT_FALSE(surface.dirty);
    EXPECT_EQ(form.Attributes().SetValue(kAttrCaption, Value::Text("x")), Result::ok);
    EXPECT_TRUE(surface.dirty);
    // The caption takes only text; a number is refused, not converted.
    EXPECT_EQ(form.Attributes().SetValue(kAttrCaption, Value::Long(1)), Result::failed);
}

// Values put into the form's set must arrive at the surface. For the scroll bars the leading
// number of the text counts, so "2 - Vert. bar" gives 2.
TEST(PropertySet, TheFormsColoursFontScrollBarsAndBorderWidthAreTheSurfacesOwn)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties& set = form.FormProperties();
    ASSERT_EQ(set.SetPropertyValue("BackColor", "255", true), Result::ok);
    ASSERT_EQ(set.SetPropertyValue("ForeColor", "65280", true), Result::ok);
    ASSERT_EQ(set.SetPropertyValue("ScrollBars", "2 - Vert. bar", true), Result::ok);
    ASSERT_EQ(set.SetPropertyValue("LineWidth", "3", true), Result::ok);
    EXPECT_EQ(surface.BackColor(), 255);
    EXPECT_EQ(surface.ForeColor(), 65280);
    EXPECT_EQ(surface.ScrollBars(), 2);
    EXPECT_EQ(surface.BorderWidth(), 3);

    // A value the surface takes by another way shows in the set once re-read.
    surface.SetFont({"Arial", false, false, false, -13, 700});
    set.Refresh();
    EXPECT_EQ(set.GetPropertyValue("Font"), "Arial");

    // New objects take the form's values as their defaults.
    Properties* rect = form.Sites().CreateControl("Shape!Rect", "", {0, 0, 50, 50});
    EXPECT_EQ(rect->GetPropertyValue("BorderColor"), "65280");
    EXPECT_EQ(rect->GetPropertyValue("BorderWidth"), "3");
    Properties* label = form.Sites().CreateControl("Control!Label", "", {0, 0, 50, 20});
    EXPECT_EQ(label->GetPropertyValue("BackColor"), "255");
    EXPECT_EQ(label->GetPropertyValue("Font"), "Arial");
}

TEST(PropertySet, UserPropertiesAndHiddenEntries)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties& set = form.FormProperties();
    const int visible = set.CountProperties();
    // AddUserProperty returns true only when it adds an entry. The second call returns false but
    // still replaces the value, so false does not mean that nothing changed. A name the form
    // already uses for a property of its own, such as Caption, is refused.
    EXPECT_TRUE(set.AddUserProperty("___CClass", "CFirst"));
    EXPECT_FALSE(set.AddUserProperty("___CClass", "CSecond"));
    EXPECT_EQ(set.GetPropertyValue("___CClass"), "CSecond");
    EXPECT_FALSE(set.AddUserProperty("Caption", "taken"));

    // After this call, although it passes true, the entry reads as not visible, is left out of
    // CountProperties and has kHiddenFlag added to its type.
    set.PutPropertyVisible("___CClass", true);
    EXPECT_EQ(set.CountProperties(), visible);
    EXPECT_FALSE(set.GetPropertyVisible("___CClass"));
    EXPECT_EQ(set.GetPropertyType("___CClass"), kTypeUserProperty + kHiddenFlag);
    EXPECT_EQ(set.GetPropertyType("NoSuchThing"), kTypeVoid);
    // Now that the entry is hidden, adding it again no longer replaces the value. Refresh keeps it
    // too, although the form's object does not list it.
    EXPECT_FALSE(set.AddUserProperty("___CClass", "CThird"));
    EXPECT_EQ(set.GetPropertyValue("___CClass"), "CSecond");
    set.Refresh();
    EXPECT_EQ(set.GetPropertyValue("___CClass"), "CSecond");

    std::optional<FormImage> image = form.WriteForm();
    ASSERT_TRUE(image);
    // Being hidden does not keep the entry out of the file: it is written in the user property
    // block with its latest value.
    EXPECT_NE(image->text.find("\tBeginUserProp\r\n\t\t___CClass = CSecond\r\n\tEndUserProp\r\n"), std::string::npos);
    // Setting an unknown name fails; it does not create a property.
    EXPECT_EQ(set.SetPropertyValue("NoSuchThing", "1", true), Result::failed);
}

TEST(PropertySet, LimitsOfTheTable)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties& set = form.FormProperties();
    const std::string longName(40, 'n');
    ASSERT_TRUE(set.AddUserProperty(longName, std::string(100, 'v')));
    // Names are cut to 31 characters and values to 63. The entry is found under the shortened
    // name.
    EXPECT_EQ(set.GetPropertyValue(longName.substr(0, 31)), std::string(63, 'v'));
    int added = 0;
    for (int i = 0; i < 200; ++i)
        added += set.AddUserProperty("P" + std::to_string(i), "x") ? 1 : 0;
    EXPECT_EQ(set.PropertyTable().Count(), 128);
    // The 14 entries of the form and the long name make 15, so 128 - 15 = 113 of the 200 additions
    // succeed, P0 to P112. The rest return false and leave the table as it is.
    EXPECT_EQ(added, 128 - 15);
}

TEST(PropertySet, ChangesFireAndMarkDirty)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties* set = form.Sites().CreateControl("Control!Label", "", {0, 0, 80, 20});
    // Creating the control may already have recorded events, so the list is emptied before the
    // change under test.
    surface.events.clear();
    ASSERT_EQ(set->SetPropertyValue("Caption", "Hello", true), Result::ok);
    EXPECT_EQ(surface.events, std::vector<std::string> {"PropertyChange:Caption=Hello"});
    surface.events.clear();
    // The last argument decides whether the change is announced. With false the value is set
    // without an event.
    ASSERT_EQ(set->SetPropertyValue("Caption", "Quiet", false), Result::ok);
    EXPECT_TRUE(surface.events.empty());
    // Text that is no number is not refused. Both calls return ok, and AutoSize then reads "1".
    EXPECT_EQ(set->SetPropertyValue("ForeColor", "abc", true), Result::ok);
    EXPECT_EQ(set->SetPropertyValue("AutoSize", "abc", true), Result::ok);
    EXPECT_EQ(set->GetPropertyValue("AutoSize"), "1");
    // Handler names are cut like values, from 70 characters to 63.
    set->SetEventText("DblClick", std::string(70, 'h'));
    EXPECT_EQ(set->GetEventText("DblClick").size(), 63u);
    EXPECT_EQ(set->CountNonEmptyEvents(), 1);
}

// The set's table keeps only the first 63 characters, while the enumeration hands out all 100.
// Code that needs the whole text must not take it from GetPropertyValue.
TEST(PropertySet, LongStringsAreOfferedWhole)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties* label = form.Sites().CreateControl("Control!Label", "", {0, 0, 80, 20});
    const std::string caption(100, 'c');
    ASSERT_EQ(label->SetPropertyValue("Caption", caption, true), Result::ok);
    EXPECT_EQ(label->GetPropertyValue("Caption"), caption.substr(0, 63));
    std::string offered;
    label->EnumProperties([&](const std::string& name, const std::string& text) {
        if (name == "Caption")
            offered = text;
        return true;
    });
    EXPECT_EQ(offered, caption);
}

// The second button has the same events as the first, but its handler texts start empty and the
// user property is absent, which shows as kTypeVoid. Otherwise one control's handlers would turn
// up on the next.
TEST(PropertySet, CopiedSetsKeepNeitherHandlersNorUserProperties)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties* first = form.Sites().CreateControl("Control!Button", "", {0, 0, 80, 20});
    first->SetEventText("Click", "OnClick");
    first->AddUserProperty("Tag", "one");
    Properties* second = form.Sites().CreateControl("Control!Button", "", {0, 30, 80, 50});
    EXPECT_EQ(second->CountEvents(), first->CountEvents());
    EXPECT_EQ(second->GetEventText("Click"), "");
    EXPECT_EQ(second->GetPropertyType("Tag"), kTypeVoid);
}

// A copied set lacks the user properties the host gives new sets (a label's
// "Visible" among them): it is announced like a built one, with its site's
// status, so that every new control gets them, not only the first of a class.
TEST(PropertySet, EverySetOfAClassIsAnnouncedWithItsSitesStatus)
{
    RecordingSurface surface;
    FormDocument form(surface);
    form.Sites().CreateControl("Control!Label", "", {0, 0, 80, 20});
    form.Sites().CreateControl("Control!Label", "", {0, 30, 80, 50});
    form.Sites().CreateControl("Control!Button", "", {0, 60, 80, 80});
    // The form's own set comes first because the document announces it during construction, with
    // -1 as its status. Both labels must appear, so the second one checks the copied set.
    const std::vector<std::pair<std::string, std::int32_t>> expected{
        {"Form", -1}, {"Control!Label", 0x6000}, {"Control!Label", 0x6000}, {"Control!Button", 0x5000}};
    EXPECT_EQ(surface.newSets, expected);
}

using EntryFields = std::tuple<std::string, std::string, std::uint32_t, std::uint32_t, std::int32_t, std::int32_t>;

// A new field in PropertyEntry has to be added here too, or the two listing tests below will not
// compare it.
std::vector<EntryFields> FieldsOf(const EntryTable& table)
{
    std::vector<EntryFields> fields;
    for (const PropertyEntry& e : table)
        fields.emplace_back(e.name, e.valueText, e.typeWord, e.enumReference, e.putDispid, e.getDispid);
    return fields;
}

// A built-in control's set starts from the listing its kind keeps: it must
// be, entry for entry and in order, the set built from what the control
// lists.
TEST(PropertySet, ABuiltInKindsListingGivesTheSetItsControlListsItself)
{
    for (std::int32_t kind = 0; kind < kBuiltinKindCount; ++kind) {
        const std::string className = std::string("Control!") + KindInfo(kind).tag;
        SCOPED_TRACE(className);
        // Each kind gets a new form, so controls made for earlier kinds cannot affect its names or
        // values.
        RecordingSurface surface;
        FormDocument form(surface);
        Properties* made = form.Sites().CreateControl(className, "", {0, 0, 80, 20});
        ASSERT_NE(made, nullptr);
        // This second set is built over the same object, so both sets read the same values and can
        // differ only in how their entries were found.
        Properties listed(surface, made->Object());
        ASSERT_TRUE(listed.Build(className, 0));
        // The collection names a site once its set is made.
        listed.SetValueByName("(Name)", made->GetName(), false);
        EXPECT_EQ(FieldsOf(made->PropertyTable()), FieldsOf(listed.PropertyTable()));
        EXPECT_EQ(FieldsOf(made->EventEntries()), FieldsOf(listed.EventEntries()));
    }
}

// A form's set starts from the listing every form shares: it must be the set
// built from what the form lists.
TEST(PropertySet, TheFormsListingGivesTheSetItsFormListsItself)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties listed(surface, form.FormProperties().Object());
    ASSERT_TRUE(listed.Build("Form", -1));
    EXPECT_EQ(FieldsOf(form.FormProperties().PropertyTable()), FieldsOf(listed.PropertyTable()));
    EXPECT_EQ(FieldsOf(form.FormProperties().EventEntries()), FieldsOf(listed.EventEntries()));
}

} // namespace
} // namespace designpad::test
