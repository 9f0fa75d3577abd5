// The history combo box on a real combo box, its history in the settings.
#include "Application.h"
#include "Form.h"
#include "ListControls.h"
#include "Settings.h"
#include "clsHistoryCombo.h"

#include <gtest/gtest.h>

using namespace velkast::forms;
using namespace velkast::shell;

namespace {

// Checks clsHistoryCombo on the combo box of a shown frmFind, with settings stored under
// App().Title and the section named here. The fixture deletes that section before and after each
// test, so keys such as History_1 start out absent and nothing carries over. A test calls Init to
// fill the combo from the settings, then reads back the rows and, after AddItem, the saved keys.
const wchar_t kSection[] = L"HistoryComboTest";

class frmFind : public Form {
public:
    frmFind() : Form(L"frmFind", FormDesign{L"Find", 0, 0, 6000, 3000}) {}
    ComboBox cmbFind;

protected:
    std::vector<ControlLayout> Layout() override { return {{&cmbFind, L"cmbFind", nullptr, 100, 100, 4000, 2000}}; }
};

class HistoryCombo : public testing::Test {
protected:
    void SetUp() override { DeleteSetting(App().Title, kSection); }
    void TearDown() override { DeleteSetting(App().Title, kSection); }
};

}

TEST_F(HistoryCombo, FillsFromTheKeysThatHoldText)
{
    SaveSetting(App().Title, kSection, L"History_1", L"one");
    SaveSetting(App().Title, kSection, L"History_2", L"two");
    SaveSetting(App().Title, kSection, L"History_4", L"four");
    frmFind form;
    form.Show();
    clsHistoryCombo history;
    history.Init(form.cmbFind, kSection);
    ASSERT_EQ(form.cmbFind.ListCount(), 3);
    EXPECT_EQ(form.cmbFind.List(2), L"four");
    // The item data holds the number from the key, not the row: History_3 is missing, so row 2
    // carries 4.
    EXPECT_EQ(form.cmbFind.ItemData(0), 1);
    EXPECT_EQ(form.cmbFind.ItemData(1), 2);
    EXPECT_EQ(form.cmbFind.ItemData(2), 4);
    form.Unload();
}

TEST_F(HistoryCombo, NewestOnTopAndTenSaved)
{
    SaveSetting(App().Title, kSection, L"History_1", L"foo");
    frmFind form;
    form.Show();
    clsHistoryCombo history;
    history.Init(form.cmbFind, kSection);
    // FOO matches the stored foo whatever the case, so it replaces that row and takes over
    // History_1 with its new spelling.
    history.AddItem(L"FOO");
    ASSERT_EQ(form.cmbFind.ListCount(), 1);
    EXPECT_EQ(form.cmbFind.List(0), L"FOO");
    EXPECT_EQ(GetSetting(App().Title, kSection, L"History_1"), L"FOO");

    // FOO and eleven texts make 12 rows, because the list keeps everything; only ten keys are
    // saved, from text 11 in History_1 down to text 2 in History_10.
    for (int i = 1; i <= 11; ++i)
        history.AddItem(L"text " + std::to_wstring(i));
    EXPECT_EQ(form.cmbFind.ListCount(), 12);
    EXPECT_EQ(form.cmbFind.List(0), L"text 11");
    EXPECT_EQ(GetSetting(App().Title, kSection, L"History_1"), L"text 11");
    EXPECT_EQ(GetSetting(App().Title, kSection, L"History_10"), L"text 2");
    EXPECT_EQ(GetSetting(App().Title, kSection, L"History_11"), L"");
    history.AddItem(L"");
    EXPECT_EQ(form.cmbFind.ListCount(), 12);
    form.Unload();
}
