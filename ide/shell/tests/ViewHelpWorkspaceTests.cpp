// The View and Help commands that act on the workspace window and the
// active code window, with the real class tree and editor: Ctrl+R, and the
// three help commands with the help files handed to the viewer recorded.
#include "DocumentCommands.h"
#include "clsDocuments.h"
#include "frmMain.h"
#include "frmProjectEx.h"
#include "ShellHandOff.h"

#include "Application.h"
#include "ComApartment.h"
#include "Programs.h"
#include "Screen.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace velkast::shell;
using namespace velkast::documents;

namespace {

// A code window that records the menu commands routed to it.
class CodeWindowStandIn : public velkast::forms::Form, public DocumentCommands {
public:
    CodeWindowStandIn()
        : Form(L"frmDocument", velkast::forms::FormDesign{L"stand-in.cpp", 0, 0, 4000, 3000, velkast::forms::vbSizable, true})
    {
        Tag = L"doc";
    }
    void ExecuteMenuCommand(const std::wstring& MenuName) override { commands.push_back(MenuName); }
    void UpdateEditMenu(frmMain&) override {}
    bool SaveDocument() override { return true; }
    bool SaveDocumentAs(const std::wstring&) override { return true; }
    std::wstring DocumentFileName() const override { return L"stand-in.cpp"; }

    std::vector<std::wstring> commands;
};

class WorkspaceCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
        ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
    }
    void SetUp() override
    {
        velkast::forms::App().Title = L"VelkastShellTests";
        saved_ = ShellHandOffs();
        ShellHandOffs().HelpTopic = [this](const std::wstring& file, long topic) { topics.emplace_back(file, topic); };
        ShellHandOffs().HelpIndex = [this](const std::wstring& file, const std::wstring& words) {
            indexes.emplace_back(file, words);
        };
        main.Show();
        workspace.Load();
        workspace.Init();
    }
    void TearDown() override
    {
        Documents().UnloadAll();
        workspace.Unload();
        main.Unload();
        ShellHandOffs() = saved_;
    }

    bool WorkspaceHasFocus() const
    {
        const HWND focus = GetFocus();
        return focus && (focus == workspace.hWnd() || IsChild(workspace.hWnd(), focus));
    }

    velkast::testing::ComApartment apartment;
    frmMain main;
    frmProjectEx workspace;
    std::vector<std::pair<std::wstring, long>> topics;
    std::vector<std::pair<std::wstring, std::wstring>> indexes;

private:
    ShellHandOff saved_;
};

}

TEST_F(WorkspaceCommands, CtrlRShowsAndFocusesTheWorkspaceAndHidesItAgain)
{
    workspace.BaseClass.ShowWindow(false);
    SetFocus(main.hWnd());
    ASSERT_FALSE(workspace.Visible());

    EXPECT_TRUE(main.ChooseShortcut(FCONTROL, 'R'));
    EXPECT_TRUE(workspace.Visible());
    EXPECT_TRUE(workspace.Enabled());
    EXPECT_TRUE(WorkspaceHasFocus());
    EXPECT_TRUE(main.mnuViewProjectExplorer.Checked());

    EXPECT_TRUE(main.ChooseShortcut(FCONTROL, 'R'));
    EXPECT_FALSE(workspace.Visible());
    // The tick is put right when the View menu next drops down.
    EXPECT_TRUE(main.mnuViewProjectExplorer.Checked());
    main.mnuView.Click();
    EXPECT_FALSE(main.mnuViewProjectExplorer.Checked());
}

TEST_F(WorkspaceCommands, HelpCommandsPresentTheHelpFileSelectedInTheWorkspace)
{
    workspace.liHelp.AddItem({}, L"Builder help", 5, 5).Tag = L"C:\\help\\builder.chm";
    workspace.liHelp.AddItem({}, L"No file", 5, 5);

    // Nothing selected: F1 and Ctrl+F1 do nothing.
    EXPECT_TRUE(main.ChooseShortcut(0, VK_F1));
    EXPECT_TRUE(main.ChooseShortcut(FCONTROL, VK_F1));
    // An entry without a help file: nothing either.
    workspace.liHelp.ListItems(2).SetSelected(true);
    main.mnuHelpContents.Click();
    main.mnuHelpSearch.Click();
    EXPECT_TRUE(topics.empty());
    EXPECT_TRUE(indexes.empty());

    workspace.liHelp.ListItems(1).SetSelected(true);
    EXPECT_TRUE(main.ChooseShortcut(0, VK_F1));
    EXPECT_TRUE(main.ChooseShortcut(FCONTROL, VK_F1));
    using Topic = std::pair<std::wstring, long>;
    using Index = std::pair<std::wstring, std::wstring>;
    EXPECT_EQ(topics, std::vector<Topic>{Topic(L"C:\\help\\builder.chm", 0)});
    EXPECT_EQ(indexes, std::vector<Index>{Index(L"C:\\help\\builder.chm", L"")});

    // Shift+F1: the IDE's own help, which has no topics to show yet.
    EXPECT_TRUE(main.ChooseShortcut(FSHIFT, VK_F1));
    EXPECT_EQ(topics.size(), 1u);
    EXPECT_EQ(velkast::forms::Screen::MousePointer(), velkast::forms::vbDefault);

    // With a code window active, F1 is that window's own help command and
    // the workspace's help file is not presented.
    CodeWindowStandIn code;
    code.Show();
    main.SetActiveForm(nullptr);
    ASSERT_EQ(main.GetActiveForm(), &code);
    EXPECT_TRUE(main.ChooseShortcut(0, VK_F1));
    EXPECT_EQ(code.commands, std::vector<std::wstring>{L"mnuHelp"});
    EXPECT_EQ(topics.size(), 1u);
    code.Unload();
}
