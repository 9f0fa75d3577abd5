/*
 * Pins down how a chosen field becomes a member row, which types are offered for it, and which
 * edits are refused. The first flag picks controls instead of plain class members, and the second
 * narrows the controls to those a grid can hold. The cases pass rows and types directly, so no
 * store or window is needed.
 */
#include "MemberRows.h"

#include <gtest/gtest.h>

namespace {

using tabulo::DataTypeRow;
using tabulo::FieldChoice;

TEST(MemberRows, TypeFromTheDataTypeTableOrTheDefault)
{
    const FieldChoice name{L"Orders.Ship Name", 10};
    auto row = tabulo::MakeMemberRow(name, false, false, std::wstring(L"VelkString"));
    EXPECT_EQ(row.memberName, L"m_Orders_Ship_Name");
    EXPECT_EQ(row.typeName, L"VelkString");
    EXPECT_EQ(row.daoType, 10);

    // With no type from the table, a class member falls back to VelkVariant, while a control with
    // an empty type falls back to VelkTextBox.
    EXPECT_EQ(tabulo::MakeMemberRow(name, false, false, std::nullopt).typeName, L"VelkVariant");
    EXPECT_EQ(tabulo::MakeMemberRow(name, true, false, std::wstring()).typeName, L"VelkTextBox");
    EXPECT_EQ(tabulo::MakeMemberRow(name, true, false, std::nullopt).memberName, L"txtOrders_Ship_Name");
    // A grid has no check boxes in its cells.
    EXPECT_EQ(tabulo::MakeMemberRow(name, true, true, std::wstring(L"VelkCheckBox")).typeName, L"VelkTextBox");
    EXPECT_EQ(tabulo::MakeMemberRow(name, true, false, std::wstring(L"VelkCheckBox")).typeName, L"VelkCheckBox");
}

TEST(MemberRows, OfferedTypesPerKindOfOutput)
{
    // The third row has a control but no C name, so it must be missing from the class list and
    // present in the form list.
    const std::vector<DataTypeRow> boolRows = {
        {L"BOOL", L"VelkCheckBox", L"Boolean"}, {L"VelkVariant", L"VelkTextBox", L""}, {L"", L"VelkImage", L""}};
    auto forClass = tabulo::OfferedMemberTypes(boolRows, false, false);
    EXPECT_EQ(forClass.types, (std::vector<std::wstring>{L"BOOL", L"VelkVariant"}));
    EXPECT_EQ(forClass.daoNameLabel, L"(Boolean)");
    EXPECT_EQ(tabulo::OfferedMemberTypes(boolRows, true, false).types,
              (std::vector<std::wstring>{L"VelkCheckBox", L"VelkTextBox", L"VelkImage"}));
    EXPECT_EQ(tabulo::OfferedMemberTypes(boolRows, true, true).types, (std::vector<std::wstring>{L"VelkTextBox"}));
    // Without rows the list still holds VelkVariant, even for a form, so there is something to
    // choose.
    auto none = tabulo::OfferedMemberTypes({}, true, false);
    EXPECT_EQ(none.types, (std::vector<std::wstring>{L"VelkVariant"}));
    EXPECT_EQ(none.daoNameLabel, L"");
}

TEST(MemberRows, FieldPropertiesRefusesIllegalNamesAndMissingTypes)
{
    // "class" is well formed but a keyword, so checking the characters alone would let it through.
    for (const wchar_t* bad : {L"", L"m_Unit-Price", L"1st", L"class", L"a b"})
        EXPECT_EQ(tabulo::MemberEntryProblem(bad, L"VelkString"), std::wstring(L"Enter correct member name!")) << bad;
    EXPECT_EQ(tabulo::MemberEntryProblem(L"m_Name", L""), std::wstring(L"Enter type of this member!"));
    EXPECT_FALSE(tabulo::MemberEntryProblem(L"m_Name", L"VelkString"));
}

} // namespace
