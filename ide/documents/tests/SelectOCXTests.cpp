// The "ActiveX Components" dialog over the catalogue of the fixture
// classes: the sorted tick-box list, the ticks, "Selected items only", the
// path line and the result table.
#include "FixtureControls.h"
#include "clsEnumActiveX.h"
#include "frmSelectOCX.h"

#include "ComApartment.h"

#include <gtest/gtest.h>

#include <commctrl.h>

using namespace velkast::documents;
using namespace velkast::documents::testing;
namespace forms = velkast::forms;

namespace {

// Runs the component dialog against one catalogue that is built once for the suite from the
// fixture classes. Each test gets a freshly initialised dialog, ticks rows by ProgID or by row,
// and calls the button handlers directly instead of clicking. RowOf and TickedRows translate
// between row numbers and names, so the tests don't depend on positions in the sorted list.
class ActiveXComponents : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The classes have to be in place before the catalogue is built from them on the next
        // line.
        WriteFixtureControls(L"C:\\fixture\\bitmaps.ocx");
        ActiveXCatalogue().BuildControlList();
    }
    static void TearDownTestSuite() { RemoveFixtureControls(); }

    void SetUp() override { dialog.InitDialog(); }
    void TearDown() override { dialog.Unload(); }

    long RowOf(const std::wstring& text) const
    {
        for (long row = 0; row < dialog.lstOCX.ListCount(); ++row)
            if (dialog.lstOCX.List(row) == text)
                return row;
        // Rows count from 0, so -1 stands for a text that is not listed.
        return -1;
    }
    std::vector<std::wstring> TickedRows() const
    {
        std::vector<std::wstring> ticked;
        for (long row = 0; row < dialog.lstOCX.ListCount(); ++row)
            if (dialog.lstOCX.Checked(row))
                ticked.push_back(dialog.lstOCX.List(row));
        return ticked;
    }

    // Declared before the dialog, so it is constructed first and destroyed last, and the dialog
    // lives wholly inside the apartment.
    velkast::testing::ComApartment apartment;
    frmSelectOCX dialog;
};

}

TEST_F(ActiveXComponents, ListsTheWholeCatalogueSortedWithIndexesAsItemData)
{
    ASSERT_EQ(dialog.lstOCX.ListCount(), ActiveXCatalogue().count());
    for (long row = 0; row < dialog.lstOCX.ListCount(); ++row) {
        // Sorting separates the row from the catalogue position, so the item data is what leads
        // back to the entry.
        const long index = static_cast<long>(dialog.lstOCX.ItemData(row));
        ASSERT_NE(ActiveXCatalogue().Entry(index), nullptr);
        EXPECT_EQ(dialog.lstOCX.List(row), std::wstring(ActiveXCatalogue().Entry(index)->Name.begin(),
                                                         ActiveXCatalogue().Entry(index)->Name.end()));
        if (row > 0) {
            // Compares without regard to case and lets neighbours be equal, since two entries may
            // share a name.
            EXPECT_LE(_wcsicmp(dialog.lstOCX.List(row - 1).c_str(), dialog.lstOCX.List(row).c_str()), 0);
        }
    }
    EXPECT_FALSE(dialog.result);
    EXPECT_EQ(dialog.m_nSelectedItems, 0);
}

TEST_F(ActiveXComponents, ADuplicatedProgIDTicksItsFirstRowOnly)
{
    // "Fixture Both Again" and "Fixture Both Bitmaps" share this ProgID; the first sorts earlier
    // and gets the tick.
    dialog.MarkOCX(L"Fixture.Both");
    EXPECT_EQ(TickedRows(), std::vector<std::wstring>{L"Fixture Both Again"});
    dialog.MarkOCX(L"No.Such.Control");
    // Differs from Fixture.Old only in case and must tick nothing: a ProgID is matched exactly.
    // The count therefore stays at 1.
    dialog.MarkOCX(L"fixture.old");
    EXPECT_EQ(TickedRows().size(), 1u);
}

TEST_F(ActiveXComponents, SelectedItemsOnlyNarrowsAndRestoresTheTicks)
{
    dialog.cbSelectedOnly.SetValue(forms::vbChecked);
    EXPECT_EQ(dialog.lstOCX.ListCount(), 0);
    // OK with nothing ticked is still accepted: result becomes true with zero items.
    dialog.cmdOK_Click();
    EXPECT_TRUE(dialog.result);
    EXPECT_EQ(dialog.m_nSelectedItems, 0);

    dialog.InitDialog();
    // Goes back to the whole list before marking, since the narrowed list above had no rows to
    // tick.
    dialog.cbSelectedOnly.SetValue(forms::vbUnchecked);
    dialog.MarkOCX(L"Fixture.Old");
    dialog.MarkOCX(L"Fixture.NoPath");
    dialog.cbSelectedOnly.SetValue(forms::vbChecked);
    EXPECT_EQ(dialog.lstOCX.ListCount(), 2);
    dialog.cbSelectedOnly.SetValue(forms::vbUnchecked);
    EXPECT_EQ(dialog.lstOCX.ListCount(), ActiveXCatalogue().count());
    // TickedRows follows the list order, so "No Server Path" comes first although Fixture.Old was
    // marked first.
    EXPECT_EQ(TickedRows(), (std::vector<std::wstring>{L"Fixture No Server Path", L"Fixture Old Bitmap"}));
}

TEST_F(ActiveXComponents, OKListsTheTickedRowsAlphabetically)
{
    dialog.MarkOCX(L"Fixture.Old");
    dialog.MarkOCX(L"Fixture.NoPath");
    // Ticked by its row, because marking Fixture.Both would tick "Fixture Both Again" instead.
    dialog.lstOCX.SetChecked(RowOf(L"Fixture Both Bitmaps"), true);
    dialog.cmdOK_Click();
    EXPECT_TRUE(dialog.result);
    ASSERT_EQ(dialog.m_nSelectedItems, 3);
    // The first index is the column, from 0 to 3, and the second is the item, counted from 1.
    // Columns 0 and 1 hold the name and the ProgID.
    EXPECT_EQ(dialog.SelectedItems(0, 1), L"Fixture Both Bitmaps");
    EXPECT_EQ(dialog.SelectedItems(1, 1), L"Fixture.Both");
    EXPECT_EQ(dialog.SelectedItems(2, 1), L"");
    EXPECT_EQ(dialog.SelectedItems(3, 1), L"C:\\fixture\\bitmaps.ocx, 1");
    EXPECT_EQ(dialog.SelectedItems(0, 2), L"Fixture No Server Path");
    EXPECT_EQ(dialog.SelectedItems(0, 3), L"Fixture Old Bitmap");
    // The element is returned by reference, so a caller can fill column 2, which starts out empty.
    dialog.SelectedItems(2, 3) = L"mark";
    EXPECT_EQ(dialog.SelectedItems(2, 3), L"mark");
    // Three items were ticked, so item 4 is out of range; on the next line column 4 is, as the
    // last column is 3.
    EXPECT_THROW(dialog.SelectedItems(0, 4), std::exception);
    EXPECT_THROW(dialog.SelectedItems(4, 1), std::exception);

    // Cancel has to take back the true result left by the earlier OK.
    dialog.cmdCancel_Click();
    EXPECT_FALSE(dialog.result);
}

TEST_F(ActiveXComponents, ThePathLineShowsTheServerOfTheCurrentRow)
{
    // Setting the current row is enough to update the path and its tooltip; no tick is involved.
    dialog.lstOCX.SetListIndex(RowOf(L"Fixture Old Bitmap"));
    EXPECT_EQ(dialog.txtPath.Text(), L"C:\\fixture\\old.ocx");
    EXPECT_EQ(dialog.PathToolTipText(), L"PROGID: Fixture.Old");
    dialog.lstOCX.SetListIndex(RowOf(L"Fixture No Server Path"));
    // A class without a server path gets this fixed text in place of the path, while the tooltip
    // still names its ProgID.
    EXPECT_EQ(dialog.txtPath.Text(), L"??? not correctly registered ???");
    EXPECT_EQ(dialog.PathToolTipText(), L"PROGID: Fixture.NoPath");
}
