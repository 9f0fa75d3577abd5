// Native tables for the object viewer's lists, texts and layout.
#include "ObjectViewerRules.h"

#include <gtest/gtest.h>

using namespace velkast::workspace;

namespace {

// Builds small type library descriptions by hand and checks what the object viewer makes of them:
// sorted records, member lists with their texts and tags, constant texts and pane sizes. Plain and
// Function supply the descriptions, ListMembers turns them into property and method entries, and
// NamesOf reduces those to names so that order can be compared in one step. No type library is
// loaded, and each test builds its own input.
TypeDescription Plain(std::uint16_t code)
{
    return TypeDescription{code, nullptr, L"", -1};
}

// The return type has code 3, which is shown as Long, and there are no parameters, so the
// declarations expected below have the form "Long Name ()".
FunctionDescription Function(const wchar_t* name, int kind, std::int32_t id, const wchar_t* doc = L"")
{
    return FunctionDescription{name, doc, Plain(3), {}, id, kind};
}

std::vector<std::wstring> NamesOf(const std::vector<methodEntry>& entries)
{
    std::vector<std::wstring> names;
    for (const methodEntry& entry : entries)
        names.push_back(entry.name);
    return names;
}

}

TEST(ObjectViewerRules, InterfacesComeBeforeEnumerationsEachInCharacterCodeOrder)
{
    std::vector<InterfaceRecord> records = {
        {1, L"tagColours", L"", L"{1}", kEnumerationKind, L"", 0},
        {2, L"Widget", L"", L"{2}", kDispatchKind, L"", 0},
        {3, L"Alpha", L"", L"{3}", kEnumerationKind, L"", 0},
        {4, L"alpha", L"", L"{4}", kDispatchKind, L"", 0},
        {5, L"IWidget", L"", L"{5}", kDispatchKind, L"", 0},
        {6, L"Widget", L"", L"{6}", kDispatchKind, L"", 0},
    };
    SortRecords(records);
    std::vector<long> order;
    for (const InterfaceRecord& record : records)
        order.push_back(record.number);
    // Capitals come before small letters, so "alpha" follows "Widget" among the interfaces and
    // "Alpha" precedes "tagColours" among the enumerations. Records 2 and 6 have the same name and
    // keep their input order, which needs a stable sort.
    EXPECT_EQ(order, (std::vector<long>{5, 2, 6, 4, 3, 1}));
}

TEST(ObjectViewerRules, PropertiesAndMethodsOfAnInterface)
{
    // The first seven entries are the methods of IUnknown and IDispatch, which must not show up in
    // the lists. A getter and a setter of the same name and id must merge into one property.
    const std::vector<FunctionDescription> functions = {
        Function(L"QueryInterface", kInvokeMethod, 0x60000000),
        Function(L"AddRef", kInvokeMethod, 0x60000001),
        Function(L"Release", kInvokeMethod, 0x60000002),
        Function(L"GetTypeInfoCount", kInvokeMethod, 0x60010000),
        Function(L"GetTypeInfo", kInvokeMethod, 0x60010001),
        Function(L"GetIDsOfNames", kInvokeMethod, 0x60010002),
        Function(L"Invoke", kInvokeMethod, 0x60010003),
        Function(L"Value", kInvokePropertyGet, 0, L"The value"),
        Function(L"Value", kInvokePropertyPut, 0),
        Function(L"Count", kInvokePropertyGet, 2),
        Function(L"Font", kInvokePropertyGet, -512),
        Function(L"Font", kInvokePropertyPutRef, -512),
        Function(L"refresh", kInvokeMethod, -550, L"Draws again"),
        Function(L"AboutBox", kInvokeMethod, -552),
    };
    // This property is described as a variable, without accessor functions. It still lands in the
    // same sorted list, has no parentheses in its text and names itself as setter.
    const std::vector<PropertyDescription> properties = {{L"Caption", L"The text", Plain(8), 3}};
    const InterfaceMembers members = ListMembers(functions, properties);

    EXPECT_EQ(NamesOf(members.properties), (std::vector<std::wstring>{L"Caption", L"Count", L"Font", L"Value"}));
    EXPECT_EQ(NamesOf(members.methods), (std::vector<std::wstring>{L"AboutBox", L"refresh"}));
    EXPECT_EQ(members.properties[0].text, L"String Caption\r\nThe text");
    EXPECT_EQ(members.properties[0].setterName, L"Caption");
    // Count has a getter and no setter, so its text is marked read only and its setter name stays
    // empty.
    EXPECT_EQ(members.properties[1].text, L"Long Count () (read only)\r\nno doc available");
    EXPECT_EQ(members.properties[1].setterName, L"");
    EXPECT_EQ(members.properties[2].text, L"Long Font ()\r\nno doc available");
    // A setter that assigns by reference counts as a setter too, so Font is not read only.
    EXPECT_EQ(members.properties[2].setterName, L"Font");
    // The getter's documentation is kept even though the setter that follows has none.
    EXPECT_EQ(members.properties[3].text, L"Long Value ()\r\nThe value");
    EXPECT_EQ(members.methods[0].text, L"Long AboutBox ()\r\nno doc available");
    EXPECT_EQ(members.methods[1].text, L"Long refresh ()\r\nDraws again");
    // The id is shown as its unsigned 32-bit pattern: 552 is 0x228, and 0x100000000 less 0x228 is
    // 0xFFFFFDD8.
    EXPECT_EQ(MemberTag(members.methods[0]), L"Long AboutBox ()\r\nno doc available\r\nDISP_ID = 0xFFFFFDD8");
}

TEST(ObjectViewerRules, NoMoreThan4095PropertiesAndMethodsAreListed)
{
    std::vector<FunctionDescription> functions;
    for (int i = 0; i < 4100; ++i) {
        // Each pass uses a new id, so the entries stay separate although their names are equal.
        // With 4100 of each kind both lists run past the limit.
        functions.push_back(Function(L"m", kInvokeMethod, i));
        functions.push_back(Function(L"p", kInvokePropertyGet, i));
    }
    const InterfaceMembers members = ListMembers(functions, {{L"extra", L"", Plain(3), 1}});
    EXPECT_EQ(members.methods.size(), kMaxMembersListed);
    EXPECT_EQ(members.properties.size(), kMaxMembersListed);
    // The first 4095 methods are kept, with ids 0 to 4094; later ones are dropped. The extra
    // property must not push its list over the limit either.
    EXPECT_EQ(members.methods.back().memberId, 4094);
}

TEST(ObjectViewerRules, DispatchIdsInHexadecimal)
{
    struct Case { std::int32_t id; const wchar_t* tag; };
    // Digits are in capitals and not padded to eight places, so 0 gives 0x0 and 255 gives 0xFF.
    const Case cases[] = {{-4, L"t\r\nDISP_ID = 0xFFFFFFFC"}, {0, L"t\r\nDISP_ID = 0x0"},
                          {0x60020001, L"t\r\nDISP_ID = 0x60020001"}, {255, L"t\r\nDISP_ID = 0xFF"},
                          {INT32_MIN, L"t\r\nDISP_ID = 0x80000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(MemberTag({L"n", L"", L"t", c.id}), c.tag);
}

TEST(ObjectViewerRules, ConstantsLoseLeadingUnderscoresAndQuoteStrings)
{
    struct Case { const wchar_t* name; const wchar_t* value; bool isString; const wchar_t* text; };
    // Only leading underscores go, and a name made up of nothing else keeps one so that it is not
    // empty. Quotes depend on the flag and not on the value: an empty string is still shown as "".
    const Case cases[] = {
        {L"__Hidden", L"3", false, L"Hidden = 3"}, {L"_", L"1", false, L"_ = 1"},
        {L"___", L"1", false, L"_ = 1"},           {L"a_b", L"-1", false, L"a_b = -1"},
        {L"Greeting", L"Hi there", true, L"Greeting = \"Hi there\""},
        {L"_Empty", L"", true, L"Empty = \"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConstantText(c.name, c.value, c.isString), c.text) << c.name;
}

TEST(ObjectViewerRules, PanesAndSplitterLimits)
{
    // The right pane starts 40 after the left one, at 2355 + 40 = 2395, and its width is the total
    // less 2395 and another 100, which is 6280. Each column is 600 narrower than its pane: 2355 -
    // 600 = 1755. The height is what remains after the top and bottom strips, 4710.
    const PaneLayout wide = LayOutPanes(2355, 8775, 5790, 420, 660);
    EXPECT_DOUBLE_EQ(wide.leftWidth, 2355);
    EXPECT_DOUBLE_EQ(wide.top, 420);
    EXPECT_DOUBLE_EQ(wide.height, 5790 - 420 - 660);
    EXPECT_DOUBLE_EQ(wide.rightLeft, 2395);
    EXPECT_DOUBLE_EQ(wide.rightWidth, 8775 - 2495);
    EXPECT_DOUBLE_EQ(wide.leftColumnWidth, 1755);
    EXPECT_DOUBLE_EQ(wide.rightColumnWidth, 8775 - 2495 - 600);

    const PaneLayout narrow = LayOutPanes(300, 8775, 5790, 0, 0);
    // A left pane asked to be 300 wide is raised to the minimum of 1500.
    EXPECT_DOUBLE_EQ(narrow.leftWidth, 1500);
    EXPECT_DOUBLE_EQ(narrow.top, 0);
    EXPECT_DOUBLE_EQ(narrow.height, 5790);

    EXPECT_DOUBLE_EQ(SplitterBarLeft(2355, 100, 8775), 2455);
    // The bar stays at least 500 from both edges: 2355 - 2000 = 355 becomes 500, and 2355 + 7000 =
    // 9355 becomes 8775 - 500 = 8275.
    EXPECT_DOUBLE_EQ(SplitterBarLeft(2355, -2000, 8775), 500);
    EXPECT_DOUBLE_EQ(SplitterBarLeft(2355, 7000, 8775), 8275);
}
