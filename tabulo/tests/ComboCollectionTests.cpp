/*
 * Checks how the combo descriptions follow the member list. Reconcile is called with the full list
 * each time: it adds a description for a new combo box, keeps one already there with what was
 * filled in, and drops those whose member is gone or has another type. FirstIncomplete then names
 * the first control still lacking details, or nothing when there is none.
 */
#include "ComboCollection.h"

#include <gtest/gtest.h>

namespace {

TEST(ComboCollection, ReconcileKeepsMakesAndRemoves)
{
    tabulo::ComboCollection combos;
    combos.Reconcile({{L"CustomerID", L"txtCustomerID", L"VelkComboBox", 4},
                      {L"Name", L"txtName", L"VelkTextBox", 10},
                      {L"ShipVia", L"txtShipVia", L"VelkComboBox", 4}});
    ASSERT_EQ(combos.Count(), 2u);
    EXPECT_EQ(combos.Items()[0].OriginalSourceColumn, L"CustomerID");
    EXPECT_EQ(combos.FirstIncomplete(), std::wstring(L"txtCustomerID"));

    // The name differs from the stored one in case only and must still be found. The pointer leads
    // to the stored description, so what is set here shows up in Items.
    tabulo::clsOneCombo* customer = combos.Find(L"TXTCUSTOMERID");
    ASSERT_NE(customer, nullptr);
    customer->FillRecordset = L"Customers";
    customer->BindColumn = L"ID";
    customer->FillColumn = L"Name";

    // The combo of ShipVia is gone from the member list, Name became one;
    // the description already filled in is kept as it was.
    combos.Reconcile({{L"CustomerID", L"txtCustomerID", L"VelkComboBox", 4},
                      {L"Name", L"txtName", L"VelkComboBox", 10},
                      {L"ShipVia", L"txtShipVia", L"VelkTextBox", 4}});
    ASSERT_EQ(combos.Count(), 2u);
    EXPECT_EQ(combos.Items()[0].FillRecordset, L"Customers");
    EXPECT_EQ(combos.Items()[1].Name, L"txtName");
    // The first description is complete by now, so the search moves on to the new one.
    EXPECT_EQ(combos.FirstIncomplete(), std::wstring(L"txtName"));
    combos.Reconcile({});
    EXPECT_EQ(combos.Count(), 0u);
    EXPECT_FALSE(combos.FirstIncomplete());
}

} // namespace
