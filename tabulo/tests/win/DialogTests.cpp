// "Field properties" and "Combo box properties" by messages: the member
// types offered per DAO type and kind of output, the checks of OK, and the
// filling source of a combo box read from the programmer's database.
#include "SqliteFixture.h"
#include "frmCombo.h"
#include "frmTabulo_FieldProps.h"

#include "DBEngine.h"
#include "DaoConstants.h"
#include "StoreDatabase.h"

#include "ComApartment.h"
#include "DialogResponder.h"

#include <gtest/gtest.h>

using namespace tabulo;
using namespace tabulo::testing;
using velkast::testing::DialogResponder;

namespace {

// Reads the list back through the control itself, so the tests compare what the user would see, in
// the order shown.
std::vector<std::wstring> Entries(const velkast::forms::ComboBox& box)
{
    std::vector<std::wstring> entries;
    for (long i = 0; i < box.ListCount(); ++i)
        entries.push_back(box.List(i));
    return entries;
}

// The shipped store's rows of a DAO type, as the wizard reads them.
std::vector<DataTypeRow> RowsOf(int daoType)
{
    dao::DBEngine engine;
    auto store = engine.OpenTemplateStore(SHIPPED_STORE);
    auto types = store->OpenRecordset(L"tblDataTypes");
    // This index is keyed by type alone, so a seek with one value reaches the first of all rows of
    // that type.
    types->SetIndex(L"Data Type");
    types->Seek(L"=", {StoreValue(long(daoType))});
    std::vector<DataTypeRow> rows;
    // An empty field holds no string and becomes an empty text. The widening goes byte by byte,
    // which is right only for ASCII, enough for type names.
    auto text = [](const StoreValue& value) {
        const std::string* t = std::get_if<std::string>(&value);
        return t ? std::wstring(t->begin(), t->end()) : std::wstring();
    };
    // NoMatch is asked first, since after a failed seek there is no row to compare. The loop then
    // runs until the type changes or the table ends, so an unknown type such as 13 gives an empty
    // list.
    for (; !types->NoMatch() && !types->EOF_() && types->Value(L"Data Type") == StoreValue(long(daoType));
         types->MoveNext())
        rows.push_back({text(types->Value(L"C Name")), text(types->Value(L"Control Class")),
                        text(types->Value(L"DAO Name"))});
    return rows;
}

TEST(FieldPropertiesDialog, OffersTheTypesOfTheFieldsType)
{
    // Declared first so that it is destroyed last, after the dialogs that live inside it.
    velkast::testing::ComApartment apartment;
    struct Case {
        int daoType;
        bool form;
        bool grid;
        std::vector<std::wstring> types;
        const wchar_t* label;
    };
    // Boolean and long binary appear both with and without a grid, to show that the grid drops
    // VelkCheckBox and VelkImage and keeps the order of the rest. Type 13 has no rows, so only
    // VelkVariant is left and the label is empty.
    const Case cases[] = {
        {dbText, false, false, {L"VelkString", L"VelkVariant", L"VARIANT"}, L"(Text)"},
        {dbText, true, false, {L"VelkTextBox", L"VelkComboBox", L"VelkLabel"}, L"(Text)"},
        {dbBoolean, true, false, {L"VelkCheckBox", L"VelkTextBox", L"VelkComboBox"}, L"(Boolean)"},
        {dbBoolean, true, true, {L"VelkTextBox", L"VelkComboBox"}, L"(Boolean)"},
        {dbLongBinary, true, false, {L"VelkImage", L"VelkPicture"}, L"(Long Binary (OLE Object))"},
        {dbLongBinary, true, true, {L"VelkPicture"}, L"(Long Binary (OLE Object))"},
        {dbLong, false, false, {L"long", L"VelkVariant"}, L"(Long)"},
        {13, false, false, {L"VelkVariant"}, L""},
    };
    for (const Case& c : cases) {
        frmTabulo_FieldProps dialog;
        dialog.InitDialog(L"m_x", c.form ? L"VelkComboBox" : L"VelkVariant", c.daoType, c.form, c.grid, RowsOf(c.daoType));
        EXPECT_EQ(dialog.Caption(), L"Field properties");
        EXPECT_EQ(Entries(dialog.cboType), c.types) << c.daoType << " form " << c.form << " grid " << c.grid;
        EXPECT_EQ(dialog.lblDaoName.Caption(), c.label);
        // Each case unloads its dialog before the next one is made, so no window is carried over.
        dialog.Unload();
    }
}

TEST(FieldPropertiesDialog, OkRefusesWhatCannotStandInCpp)
{
    velkast::testing::ComApartment apartment;
    // A refused OK opens a message box, and the click does not return until that box is closed.
    // The responder must therefore exist before the first click; it also keeps each box's text and
    // title.
    DialogResponder responder(L"");
    frmTabulo_FieldProps dialog;
    dialog.InitDialog(L"m_Name", L"VelkString", dbText, false, false, RowsOf(dbText));
    dialog.Show();
    EXPECT_EQ(dialog.txtName.Text(), L"m_Name");
    // The type passed to InitDialog must be selected in the list, because OK takes the type from
    // there.
    EXPECT_EQ(dialog.cboType.List(dialog.cboType.ListIndex()), L"VelkString");
    for (const wchar_t* bad : {L"", L"m_Unit-Price", L"2nd", L"m Name"}) {
        dialog.txtName.SetText(bad);
        // SendMessageW returns only after the click has been handled, so the state can be checked
        // on the next line without waiting.
        SendMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
        // A refused name leaves the dialog open for correction.
        EXPECT_TRUE(dialog.Loaded());
    }
    const auto boxes = responder.Boxes();
    // One box for each of the four bad names; a name that slipped through would lower the count.
    ASSERT_EQ(boxes.size(), 4u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, L"Enter correct member name!");
        EXPECT_EQ(box.title, L"Velkast Database Wizard");
    }
    dialog.txtName.SetText(L"m_UnitPrice");
    SendMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
    // The accepted OK unloads the window, yet the result stays readable from the dialog object, as
    // the lines below rely on.
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_TRUE(dialog.Accepted());
    EXPECT_EQ(dialog.MemberName(), L"m_UnitPrice");
    EXPECT_EQ(dialog.MemberType(), L"VelkString");
}

TEST(FieldPropertiesDialog, OkWantsAType)
{
    velkast::testing::ComApartment apartment;
    DialogResponder responder(L"");
    frmTabulo_FieldProps dialog;
    // A type that is not in the list selects nothing. The name is valid, so the only complaint
    // left is the missing type.
    dialog.InitDialog(L"m_Name", L"NoSuchType", dbText, false, false, RowsOf(dbText));
    dialog.Show();
    SendMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Enter type of this member!");
    // Cancel closes without the checks, so it works even while the type is missing, and Accepted
    // stays false.
    SendMessageW(dialog.cmdCancel.hWnd(), BM_CLICK, 0, 0);
    EXPECT_FALSE(dialog.Accepted());
}

// The database file is made once for both tests, while each test gets its own apartment.
class ComboDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        file_ = TestFolder(L"combo") + L"\\fixture.db";
        MakeSqliteFixture(file_);
    }
    static std::wstring file_;
    velkast::testing::ComApartment apartment_;
};
std::wstring ComboDialog::file_;

TEST_F(ComboDialog, OkStoresTheSourceAndColumns)
{
    dao::DBEngine engine;
    auto database = engine.OpenDatabase(file_);
    // The dialog writes into this object when OK is clicked, so it is declared before the dialog
    // and must outlive it.
    clsOneCombo combo{L"txtName", L"Name", L"", L"", L"", true};
    frmCombo dialog;
    dialog.InitDialog(*database, combo);
    dialog.Show();
    EXPECT_EQ(dialog.Caption(), L"Combo box properties");
    // Tables come first and queries after them. The driver's own sqlite_sequence is not offered.
    EXPECT_EQ(Entries(dialog.cboSource), (std::vector<std::wstring>{L"Customers", kOddTable, L"Customer Names"}));
    EXPECT_EQ(dialog.lblMemberName.Caption(), L"txtName");
    EXPECT_EQ(dialog.lblColumnName.Caption(), L"Name");

    SendMessageW(dialog.optRecordset.hWnd(), BM_CLICK, 0, 0);
    // Index 2 is the query "Customer Names". Choosing a source reads its columns and fills both
    // column lists, so the source must be set before the columns.
    dialog.cboSource.SetListIndex(2);
    EXPECT_EQ(Entries(dialog.cboBind), (std::vector<std::wstring>{L"ID", L"Name"}));
    EXPECT_EQ(Entries(dialog.cboFill), (std::vector<std::wstring>{L"ID", L"Name"}));
    dialog.cboBind.SetListIndex(0);
    // The two choices differ, ID to bind and Name to show, so a dialog that mixed them up would
    // fail below.
    dialog.cboFill.SetListIndex(1);
    SendMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(combo.FillRecordset, L"Customer Names");
    EXPECT_EQ(combo.BindColumn, L"ID");
    EXPECT_EQ(combo.FillColumn, L"Name");

    // Opened again, it shows what was chosen; Cancel keeps it.
    frmCombo again;
    // The saved names are turned back into list positions, which needs the column lists of the
    // saved source to be filled already.
    again.InitDialog(*database, combo);
    EXPECT_TRUE(again.optRecordset.Value());
    EXPECT_EQ(again.cboSource.List(again.cboSource.ListIndex()), L"Customer Names");
    EXPECT_EQ(again.cboBind.List(again.cboBind.ListIndex()), L"ID");
    EXPECT_EQ(again.cboFill.List(again.cboFill.ListIndex()), L"Name");
    // Changes the source before cancelling, so the check at the end proves that edits stay in the
    // controls until OK.
    again.cboSource.SetListIndex(0);
    again.cboBind.SetListIndex(0);
    SendMessageW(again.cmdCancel.hWnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(combo.FillRecordset, L"Customer Names");
}

// A saved source may no longer exist in the database. InitDialog must then report the driver's
// error and still return.
TEST_F(ComboDialog, AnUnknownSourceShowsTheDriversError)
{
    // Made before InitDialog, because the box opens during that call, before the dialog is shown.
    DialogResponder responder(L"");
    dao::DBEngine engine;
    auto database = engine.OpenDatabase(file_);
    clsOneCombo combo{L"txtName", L"Name", L"Nowhere", L"A", L"B", true};
    frmCombo dialog;
    dialog.InitDialog(*database, combo);
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_NE(responder.Boxes()[0].text.find(L"no such table"), std::wstring::npos);
    // With no columns read, the list stays empty; the saved column "A" is not offered as if it
    // existed.
    EXPECT_EQ(dialog.cboBind.ListCount(), 0);
}

} // namespace
