/*
 * Checks by table how a prefix and a database name join into a C++ identifier.
 */
#include "MakeIdentifier.h"

#include <gtest/gtest.h>

namespace {

struct IdentifierCase {
    const wchar_t* prefix;
    const wchar_t* name;
    const wchar_t* expected;
};

TEST(MakeIdentifier, MakesLegalNamesFromDatabaseNames)
{
    // Outer brackets vanish and "].[" leaves one underscore, but other illegal characters give one
    // each: "%(" in "Price%(EUR)" becomes "__". A name with nothing left, such as "[[[" or "",
    // still gives "m__", the prefix plus one underscore.
    const IdentifierCase cases[] = {
        {L"m_", L"[Order Details].[Unit Price]", L"m_Order_Details_Unit_Price"},
        {L"m_", L"Orders.OrderID", L"m_Orders_OrderID"},
        {L"C", L"Customers", L"CCustomers"},
        {L"txt", L"First Name", L"txtFirst_Name"},
        {L"m_", L"[[Name]]", L"m_Name"},
        {L"m_", L"[[[", L"m__"},
        {L"m_", L"]]", L"m__"},
        {L"m_", L"", L"m__"},
        // Every other character that cannot stand in a C++ name.
        {L"m_", L"Unit-Price", L"m_Unit_Price"},
        {L"m_", L"Price%(EUR)", L"m_Price__EUR_"},
        {L"m_", L"Stra\u00dfe", L"m_Stra_e"},
        {L"m_", L"a'b\"c]d", L"m_a_b_c_d"},
    };
    for (const IdentifierCase& c : cases)
        EXPECT_EQ(tabulo::MakeIdentifier(c.prefix, c.name), c.expected) << c.name;
}

} // namespace
