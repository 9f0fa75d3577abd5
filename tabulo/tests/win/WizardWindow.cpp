/*
 * Drives a live wizard window by sending it window messages, so that a test follows the path a
 * user's clicks take. The suite makes one SQLite file that its tests share, while each test gets a
 * new window in SetUp and loses it in TearDown. ToNamesStep builds on ToRecordsetStep, and both
 * count on a wizard that still stands at step 0.
 */
#include "WizardWindow.h"

#include "PumpUntil.h"

namespace tabulo::testing {

std::wstring WizardWindowTest::folder_;
std::wstring WizardWindowTest::database_;

void WizardWindowTest::SetUpTestSuite()
{
    folder_ = TestFolder(L"window");
    database_ = folder_ + L"\\fixture.db";
    MakeSqliteFixture(database_);
}

void WizardWindowTest::SetUp()
{
    wizard_ = std::make_unique<frmTabulo>();
    ASSERT_TRUE(wizard_->InitDialog(nullptr, nullptr));
    wizard_->Show();
}

void WizardWindowTest::TearDown()
{
    wizard_.reset();
}

void WizardWindowTest::Click(const velkast::forms::Control& control)
{
    SendMessageW(control.hWnd(), BM_CLICK, 0, 0);
}

void WizardWindowTest::Choose(velkast::forms::ComboBox& box, const std::wstring& entry)
{
    const LRESULT index = SendMessageW(box.hWnd(), CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(entry.c_str()));
    ASSERT_NE(index, CB_ERR) << "no entry " << std::string(entry.begin(), entry.end());
    SendMessageW(box.hWnd(), CB_SETCURSEL, WPARAM(index), 0);
    // CB_SETCURSEL changes the selection without notifying the parent, so the CBN_SELCHANGE a
    // user's choice would cause is sent here. Without it the wizard would not learn of the new
    // entry.
    SendMessageW(GetParent(box.hWnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box.hWnd()), CBN_SELCHANGE),
                 LPARAM(box.hWnd()));
}

void WizardWindowTest::ToRecordsetStep(int whatToMake, const std::wstring& recordset)
{
    Click(wizard_->optWhat[size_t(whatToMake)]);
    Next();
    // A class, 0, goes from step 0 straight to step 2. The other kinds stop at step 1 first and
    // need one more Next.
    if (whatToMake != 0)
        Next();
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(wizard_->CurrentStep(), 2);
    wizard_->txtDatabase.SetText(database_);
    Next();
    ASSERT_EQ(wizard_->CurrentStep(), 3);
    Choose(wizard_->cboRecordset, recordset);
}

std::wstring WizardWindowTest::ToNamesStep(int whatToMake, const std::wstring& recordset,
                                          const std::wstring& folderName)
{
    ToRecordsetStep(whatToMake, recordset);
    Next();
    Next();
    EXPECT_EQ(wizard_->CurrentStep(), 10);
    const std::wstring folder = TestFolder(folderName) + L"\\";
    wizard_->txtImplementation.SetText(folder + L"Gen.cpp");
    wizard_->txtDefinition.SetText(folder + L"Gen.h");
    return folder;
}

std::vector<std::wstring> WizardWindowTest::ListEntries(const velkast::forms::ComboBox& box) const
{
    std::vector<std::wstring> entries;
    for (long i = 0; i < box.ListCount(); ++i)
        entries.push_back(box.List(i));
    return entries;
}

std::vector<std::wstring> WizardWindowTest::MemberRows()
{
    std::vector<std::wstring> rows;
    // List items count from 1, the rows answered from 0.
    for (long i = 1; i <= wizard_->lvMembers.ItemCount(); ++i) {
        velkast::forms::ListItem& item = wizard_->lvMembers.ListItems(i);
        rows.push_back(item.SubItems(0) + L"|" + item.SubItems(1) + L"|" + item.SubItems(2));
    }
    return rows;
}

} // namespace tabulo::testing
