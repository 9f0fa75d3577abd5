// The wizard's steps by messages: the class and form paths up to step 10
// and back, the checks and boxes of each step, the field moves and the
// member and combo lists.
#include "WizardWindow.h"
#include "frmTabulo_FieldProps.h"

#include "TimerAct.h"

#include <direct.h>

using namespace tabulo;
using namespace tabulo::testing;
using velkast::testing::DialogResponder;

namespace {

constexpr wchar_t kTitle[] = L"Velkast Database Wizard";

// Expects exactly one box since the responder was made. Boxes add up over a test, so a test that
// raises a second one has to look at Boxes() itself.
void ExpectOneBox(const DialogResponder& responder, const std::wstring& text)
{
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].title, kTitle);
    EXPECT_EQ(boxes[0].icon, UINT(MB_ICONERROR));
}

std::wstring CurrentFolder()
{
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return folder;
}

// Answers "Field properties" once it shows: the type chosen, then OK.
std::function<bool()> ChooseTypeInFieldProperties(const std::wstring& type)
{
    // The type is captured by value because the function runs later, when the caller's string may
    // be gone. It answers false while no "Field properties" window is visible, and true once OK
    // has been pressed.
    return [type] {
        for (velkast::forms::Form* form : velkast::forms::Forms()) {
            if (auto* props = dynamic_cast<frmTabulo_FieldProps*>(form); props && props->Visible()) {
                // The search wants the whole entry, not a prefix, and a type that is not in the
                // list gives CB_ERR, which is -1.
                props->cboType.SetListIndex(long(SendMessageW(props->cboType.hWnd(), CB_FINDSTRINGEXACT,
                                                               WPARAM(-1), LPARAM(type.c_str()))));
                SendMessageW(props->cmdOK.hWnd(), BM_CLICK, 0, 0);
                return true;
            }
        }
        return false;
    };
}

} // namespace

TEST_F(WizardWindowTest, StartsAtStepZeroWithItsChoicesAndButtons)
{
    EXPECT_EQ(wizard_->Caption(), L"Velkast Database wizard");
    EXPECT_EQ(wizard_->CurrentStep(), 0);
    EXPECT_TRUE(wizard_->optWhat[1].Value());
    EXPECT_TRUE(wizard_->optWrapper[0].Value());
    EXPECT_TRUE(wizard_->optLayout[0].Value());
    EXPECT_FALSE(wizard_->optLayout[2].Visible());
    EXPECT_EQ(wizard_->chkTables.Value(), velkast::forms::vbChecked);
    EXPECT_EQ(wizard_->chkQueries.Value(), velkast::forms::vbChecked);
    EXPECT_FALSE(wizard_->cmdButton[btnPrev].Enabled());
    EXPECT_TRUE(wizard_->cmdButton[btnNext].Enabled());
    EXPECT_FALSE(wizard_->cmdButton[btnFinish].Enabled());
    const wchar_t* captions[] = {L"Next &>>", L"&<< Prev", L"Cancel", L"&Finish", L"&Help"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(wizard_->cmdButton[size_t(i)].Caption(), captions[i]);
    // Started with no project, the wizard leaves the current folder alone.
    const std::wstring folder = CurrentFolder();
    // A second wizard beside the fixture's, made only to compare the current folder before and
    // after InitDialog. It is unloaded before the test goes back to wizard_.
    frmTabulo alone;
    EXPECT_TRUE(alone.InitDialog(nullptr, nullptr));
    EXPECT_EQ(CurrentFolder(), folder);
    alone.Unload();

    // A step without a frame shows none; a number past the steps does nothing.
    wizard_->ShowStep(7);
    EXPECT_EQ(wizard_->CurrentStep(), -1);
    // The step is still -1 from ShowStep(7), so an unchanged -1 shows that 11 was ignored.
    wizard_->ShowStep(11);
    EXPECT_EQ(wizard_->CurrentStep(), -1);
    wizard_->ShowStep(0);
    EXPECT_EQ(wizard_->CurrentStep(), 0);
    Click(wizard_->optWhat[0]);
    EXPECT_TRUE(wizard_->picWhat[0].Visible());
    EXPECT_FALSE(wizard_->picWhat[1].Visible());
    Click(wizard_->optWhat[2]);
    EXPECT_FALSE(wizard_->picWhat[0].Visible());
    EXPECT_TRUE(wizard_->picWhat[1].Visible());
}

TEST_F(WizardWindowTest, ClassGoesZeroTwoThreeFourTenAndBack)
{
    // Made before the first step, so that the empty list at the end proves that no box came up
    // anywhere on the way.
    DialogResponder responder(L"");
    ToRecordsetStep(0, L"Customers");
    EXPECT_FALSE(wizard_->cmdFieldUp.Visible());
    EXPECT_EQ(wizard_->lstFields.ListCount(), 15);
    // Choosing the recordset fills the field list and selects its first row, with no click on the
    // list.
    EXPECT_EQ(wizard_->lstFields.ListIndex(), 0);
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 4);
    EXPECT_FALSE(wizard_->lblTip.Visible());
    // A class member is "m_" and the field name, and its type follows the column: a number becomes
    // long, a text VelkString, a yes/no field BOOL.
    const std::vector<std::wstring> rows = MemberRows();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0], L"ID|m_ID|long");
    EXPECT_EQ(rows[1], L"Name|m_Name|VelkString");
    EXPECT_EQ(rows[3], L"Active|m_Active|BOOL");
    EXPECT_EQ(rows[8], L"Born|m_Born|VelkVariant");
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 10);
    EXPECT_EQ(wizard_->lblName.Caption(), L"&Class name:");
    // The proposed name is "C" and the recordset's name, and both file names are built from it:
    // Customers gives CCustomers, CCustomers.cpp and CCustomers.h.
    EXPECT_EQ(wizard_->txtName.Text(), L"CCustomers");
    EXPECT_EQ(wizard_->txtImplementation.Text(), L"CCustomers.cpp");
    EXPECT_EQ(wizard_->txtDefinition.Text(), L"CCustomers.h");
    EXPECT_FALSE(wizard_->cmdButton[btnNext].Enabled());
    EXPECT_TRUE(wizard_->cmdButton[btnFinish].Enabled());
    // The way back skips step 1 just as the way forward did, because a class has no layout to
    // choose.
    for (int expected : {4, 3, 2, 0}) {
        Prev();
        EXPECT_EQ(wizard_->CurrentStep(), expected);
    }
    EXPECT_TRUE(responder.Boxes().empty());
}

TEST_F(WizardWindowTest, FormGoesThroughLayoutAndCombos)
{
    DialogResponder responder(L"");
    ToRecordsetStep(1, L"Customers");
    EXPECT_TRUE(wizard_->cmdFieldUp.Visible());
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 4);
    EXPECT_TRUE(wizard_->lblTip.Visible());
    std::vector<std::wstring> rows = MemberRows();
    // For a form the same fields become controls: the prefix is "txt" whatever the control, and
    // only the type tells a check box from a text box.
    EXPECT_EQ(rows[0], L"ID|txtID|VelkTextBox");
    EXPECT_EQ(rows[3], L"Active|txtActive|VelkCheckBox");
    EXPECT_EQ(rows[12], L"Total|txtTotal|VelkTextBox");
    // No member is a combo box yet, so step 4 leads straight to 10. After the change below, the
    // same button leads to step 5.
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 10);
    EXPECT_EQ(wizard_->lblName.Caption(), L"&Form name:");
    Prev();
    EXPECT_EQ(wizard_->CurrentStep(), 4);

    // Name becomes a combo box through "Field properties".
    wizard_->lvMembers.ListItems(2).SetSelected(true);
    // Set up before the click, because the rows are read as soon as Click returns. The dialog
    // therefore has to be answered while the click is still being handled.
    velkast::testing::TimerAct act(ChooseTypeInFieldProperties(L"VelkComboBox"));
    Click(wizard_->cmdChangeMember);
    rows = MemberRows();
    EXPECT_EQ(rows[1], L"Name|txtName|VelkComboBox");

    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 5);
    ASSERT_EQ(wizard_->lvCombos.ItemCount(), 1);
    EXPECT_EQ(wizard_->lvCombos.ListItems(1).Text(), L"txtName");
    // Items() counts from 0 while ListItems counts from 1, so both lines look at the same combo.
    EXPECT_EQ(wizard_->Combos().Items()[0].OriginalSourceColumn, L"Name");
    // The combo has no data yet, so Next keeps step 5 and names the combo in a box.
    Next();
    EXPECT_EQ(wizard_->CurrentStep(), 5);
    ExpectOneBox(responder, L"Enter data for the combo 'txtName' before proceeding!");
    for (int expected : {4, 3, 2, 1, 0}) {
        Prev();
        EXPECT_EQ(wizard_->CurrentStep(), expected);
    }
}

TEST_F(WizardWindowTest, DialogAndMdiFormAndGridTakeTheFormPath)
{
    for (int what : {2, 3}) {
        Click(wizard_->optWhat[size_t(what)]);
        Next();
        EXPECT_EQ(wizard_->CurrentStep(), 1) << what;
        // Back to step 0, where the next round and ToRecordsetStep below have to start.
        Prev();
    }
    // The layout is chosen before the walk. ToRecordsetStep only passes through step 1 with Next,
    // so the choice holds up to the member list.
    Click(wizard_->optLayout[1]);
    EXPECT_TRUE(wizard_->picLayout[1].Visible());
    EXPECT_FALSE(wizard_->picLayout[0].Visible());
    ToRecordsetStep(3, L"Customers");
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 4);
    // A grid shows no check box in its cells.
    EXPECT_EQ(MemberRows()[3], L"Active|txtActive|VelkTextBox");
    Next();
    EXPECT_EQ(wizard_->CurrentStep(), 10);
    Prev();
    EXPECT_EQ(wizard_->CurrentStep(), 4);
}

// Three inputs fail in three ways, and each keeps the wizard at step 2: no name gives the wizard's
// own box, a missing file gives no new box, and a file of another kind gives the engine's error.
TEST_F(WizardWindowTest, DatabaseStepChecksTheNameThenTheFile)
{
    DialogResponder responder(L"");
    Click(wizard_->optWhat[0]);
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 2);
    Next();
    EXPECT_EQ(wizard_->CurrentStep(), 2);
    ExpectOneBox(responder, L"Please select database first!");

    const std::wstring missing = folder_ + L"\\missing.db";
    wizard_->txtDatabase.SetText(missing);
    Next();
    EXPECT_EQ(wizard_->CurrentStep(), 2);
    EXPECT_EQ(responder.Boxes().size(), 1u);
    // SQLite creates a missing file when it opens one by default, so the test makes sure that
    // trying the name left nothing on the disk.
    EXPECT_FALSE(FileExists(missing));

    const std::wstring notes = folder_ + L"\\notes.mdb";
    // A file of 2048 "x" has no SQLite header, which the engine reports as error 26 when it reads
    // the file.
    WriteFile(notes, std::string(2048, 'x'));
    wizard_->txtDatabase.SetText(notes);
    Next();
    EXPECT_EQ(wizard_->CurrentStep(), 2);
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, L"DAO Jet Engine reported error while opening the database:\r\n"
                             L"[SQLite]file is not a database (26)\r\nPlease select another database!");
    EXPECT_EQ(boxes[1].title, kTitle);
}

TEST_F(WizardWindowTest, RecordsetListFollowsTablesAndQueries)
{
    DialogResponder responder(L"");
    Click(wizard_->optWhat[0]);
    Next();
    wizard_->txtDatabase.SetText(database_);
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 3);
    // Tables come first and queries after them; "Customer Names" is the fixture's query.
    EXPECT_EQ(ListEntries(wizard_->cboRecordset),
              (std::vector<std::wstring>{L"Customers", kOddTable, L"Customer Names"}));

    Prev();
    // The box starts ticked, so this click clears it. The list is filled anew on the way into step
    // 3, which is why the test goes back and forward again.
    Click(wizard_->chkTables);
    Next();
    EXPECT_EQ(ListEntries(wizard_->cboRecordset), (std::vector<std::wstring>{L"Customer Names"}));
    Choose(wizard_->cboRecordset, L"Customer Names");
    EXPECT_EQ(wizard_->lstFields.ListCount(), 2);
    EXPECT_EQ(wizard_->lstFields.List(1), L"Name");

    Prev();
    Click(wizard_->chkQueries);
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 3);
    // With both boxes cleared the list is empty. Step 3 still opens, and only leaving it is
    // refused.
    EXPECT_TRUE(ListEntries(wizard_->cboRecordset).empty());
    Next();
    EXPECT_EQ(wizard_->CurrentStep(), 3);
    ExpectOneBox(responder, L"Select recordset source first!");
}

TEST_F(WizardWindowTest, OddNamesBecomeLegalMembers)
{
    ToRecordsetStep(0, kOddTable);
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 4);
    // A character that a C++ name cannot hold becomes an underscore: "a]b" gives m_a_b and "it's"
    // gives m_it_s. The first column keeps the field's real name.
    EXPECT_EQ(MemberRows(), (std::vector<std::wstring>{L"Unit Price|m_Unit_Price|double", L"Order ID|m_Order_ID|long",
                                                       L"a]b|m_a_b|VelkString", L"it's|m_it_s|VelkString"}));
    Next();
    EXPECT_EQ(wizard_->txtName.Text(), L"COdd__Names___x__y");
}

TEST_F(WizardWindowTest, FieldsMoveWithTheirCheckAndPosition)
{
    ToRecordsetStep(1, L"Customers");
    auto& fields = wizard_->lstFields;
    // ID loses its check first, so that it can be told from its neighbours after the move.
    fields.SetChecked(0, false);
    // ID is already the top row, so moving it up changes nothing.
    Click(wizard_->cmdFieldUp);
    EXPECT_EQ(fields.List(0), L"ID");
    Click(wizard_->cmdFieldDown);
    EXPECT_EQ(fields.List(0), L"Name");
    EXPECT_EQ(fields.List(1), L"ID");
    EXPECT_FALSE(fields.Checked(1));
    // The item data travels with the row: ID still carries 0, its place before the move, though it
    // now stands in row 1.
    EXPECT_EQ(fields.ItemData(1), 0);
    EXPECT_EQ(fields.ListIndex(), 1);
    // Row 14 is the last of the 15, so moving it down changes nothing either.
    fields.SetListIndex(14);
    Click(wizard_->cmdFieldDown);
    EXPECT_EQ(fields.ListIndex(), 14);
    EXPECT_EQ(fields.List(14), L"Uid");

    Next();
    const std::vector<std::wstring> rows = MemberRows();
    // The unchecked ID is left out, which leaves 14 of 15 fields, and Name now leads because the
    // member list follows the order of the field list.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0], L"Name|txtName|VelkTextBox");
}

// Combos belong to the fields of one recordset. Going back keeps them; choosing another recordset
// drops them.
TEST_F(WizardWindowTest, ChoosingAnotherRecordsetEmptiesTheCombos)
{
    ToRecordsetStep(1, L"Customers");
    Next();
    wizard_->lvMembers.ListItems(1).SetSelected(true);
    velkast::testing::TimerAct act(ChooseTypeInFieldProperties(L"VelkComboBox"));
    Click(wizard_->cmdChangeMember);
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 5);
    EXPECT_EQ(wizard_->Combos().Count(), 1u);
    // From step 5 over 4 to 3, where the recordset is chosen.
    Prev();
    Prev();
    Choose(wizard_->cboRecordset, L"Customer Names");
    EXPECT_EQ(wizard_->Combos().Count(), 0u);
}

TEST_F(WizardWindowTest, CancelUnloadsTheWindow)
{
    // Cancel unloads the window but leaves the object to the fixture, so its state can still be
    // asked until TearDown destroys it.
    Click(wizard_->cmdButton[btnCancel]);
    EXPECT_TRUE(wizard_->Unloaded());
    EXPECT_FALSE(wizard_->Loaded());
}
