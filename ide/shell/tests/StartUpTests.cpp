// The whole life cycle under Wine: Main with a command line, then the main
// window closed, with the real class tree and editor registered.
#include "StartUp.h"
#include "clsCodeToolbox.h"
#include "frmMain.h"
#include "mdlCommonDialog.h"

#include "Application.h"
#include "ComApartment.h"
#include "Programs.h"
#include "Settings.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velkast::shell;
using namespace velkast::documents;
using namespace velkast::forms;

namespace {

bool IsLoaded(const wchar_t* name)
{
    const std::vector<Form*> forms = Forms();
    return std::any_of(forms.begin(), forms.end(), [name](Form* form) { return form->Name() == name; });
}

}

TEST(StartUp, MainOpensTheCommandLinesFileAndShutDownReleasesEveryWindow)
{
    ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
    ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
    velkast::testing::ComApartment apartment;
    App().Title = L"VelkastShellTests";
    DeleteSetting(App().Title, L"General");

    Main(std::wstring(SHELL_TEST_DATA) + L"\\hello.cpp");
    DoEvents();
    auto* main = dynamic_cast<frmMain*>(MDIForm::Instance());
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    for (const wchar_t* name : {L"frmDraw", L"frmSearch", L"frmPropertiesEx", L"frmProjectEx", L"frmOutput", L"frmTip"})
        EXPECT_TRUE(IsLoaded(name)) << name;
    EXPECT_FALSE(IsLoaded(L"frmSplash")) << "the splash goes before the main window shows";
    ASSERT_NE(TipForm(), nullptr);
    EXPECT_EQ(TipForm()->Name(), L"frmTip");
    EXPECT_FALSE(TipForm()->Visible());
    ASSERT_EQ(main->Children().size(), 1u);
    EXPECT_EQ(main->GetActiveForm()->Tag, L"doc");
    ASSERT_NE(CodeToolbox(), nullptr);
    EXPECT_TRUE(CodeToolbox()->Visible()) << "a code window on top shows the snippets";
    EXPECT_FALSE(Toolbox()->Visible());
    EXPECT_EQ(GetSetting(App().Title, L"General", L"Version"), L"1.00.0000");
    EXPECT_EQ(GetSetting(App().Title, L"General", L"InstallPath"), App().Path);

    main->Unload();
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(Toolbox(), nullptr);
    EXPECT_EQ(CodeToolbox(), nullptr);
    EXPECT_EQ(TipForm(), nullptr);
    DeleteSetting(App().Title, L"General");
}
