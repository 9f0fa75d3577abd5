// The workspace window and a code window hosting the real class-tree and
// editor controls, registered into the test prefix by the fixture.
#include "clsDocuments.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "frmProjectEx.h"

#include "Application.h"
#include "ComApartment.h"
#include "DispatchDriver.h"
#include "Programs.h"

#include <gtest/gtest.h>

using namespace velkast::shell;
using namespace velkast::documents;

namespace {

// Checks that the workspace and code windows really hold their controls, by reading properties
// through IDispatch. Both control servers are registered once for the suite, while the title is
// set and a ComApartment member is built for each test. The test loads the workspace, opens a file
// through Documents() and looks for the new code window among the children of the main window,
// which is shown first.
class Hosting : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
        ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
    }
    void SetUp() override { velkast::forms::App().Title = L"VelkastShellTests"; }

    velkast::testing::ComApartment apartment;
};

long LongOf(IDispatch* object, const wchar_t* name)
{
    velkast::com::Variant value;
    // Stays the answer when Get fails, so a check for a minimum count fails too.
    long number = -1;
    if (SUCCEEDED(velkast::com::DispatchDriver(object).Get(name, value)))
        value.ToLong(number);
    return number;
}

}

TEST_F(Hosting, WorkspaceHoldsTheClassTreeAndACodeWindowTheEditorWithItsFile)
{
    frmMain main;
    main.Show();
    frmProjectEx workspace;
    workspace.Load();
    workspace.Init();
    ASSERT_NE(workspace.tView.Dispatch(), nullptr);
    velkast::com::Variant fileName;
    EXPECT_TRUE(SUCCEEDED(velkast::com::DispatchDriver(workspace.tView.Dispatch()).Get(L"FileName", fileName)));

    Documents().OpenExternalFile(std::wstring(SHELL_TEST_DATA) + L"\\hello.cpp");
    ASSERT_EQ(main.Children().size(), 1u);
    auto* code = dynamic_cast<frmDocument*>(main.Children()[0]);
    ASSERT_NE(code, nullptr);
    ASSERT_NE(code->tBox.Dispatch(), nullptr);
    EXPECT_GE(LongOf(code->tBox.Dispatch(), L"LineCount"), 8);
    velkast::com::Variant firstLine;
    // The argument 1 asks for the first line; the type is checked next because bstrVal only means
    // something for VT_BSTR.
    ASSERT_TRUE(SUCCEEDED(velkast::com::DispatchDriver(code->tBox.Dispatch()).Get(L"Line", firstLine, {1L})));
    ASSERT_EQ(firstLine.Get().vt, VT_BSTR);
    EXPECT_STREQ(firstLine.Get().bstrVal, L"// A small source the code window shows.");
    workspace.Unload();
    main.Unload();
}
