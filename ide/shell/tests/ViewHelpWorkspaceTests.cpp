// The View and Help commands that act on the workspace window and the
// active code window, with the real class tree and editor: Ctrl+R, and the
// three help commands with the help viewer's calls recorded.
#include "DocumentCommands.h"
#include "clsDocuments.h"
#include "frmMain.h"
#include "frmProjectEx.h"
#include "HelpRecorder.h"

#include "Application.h"
#include "ComApartment.h"
#include "Programs.h"
#include "Screen.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <htmlhelp.h>

#include <memory>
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
        ASSERT_EQ(velkast::testing::RegisterServer(SCANREP_DLL), 0);
    }
    void SetUp() override
    {
        velkast::forms::App().Title = L"VelkastShellTests";
        main.Show();
        // The viewer "opens" the main window, so no question follows.
        help = std::make_unique<velkast::workspace::HelpRecorder>(main.hWnd());
        workspace.Load();
        workspace.Init();
    }
    void TearDown() override
    {
        Documents().UnloadAll();
        workspace.Unload();
        help.reset();
        main.Unload();
    }

    bool WorkspaceHasFocus() const
    {
        const HWND focus = GetFocus();
        return focus && (focus == workspace.hWnd() || IsChild(workspace.hWnd(), focus));
    }

    velkast::testing::ComApartment apartment;
    frmMain main;
    frmProjectEx workspace;
    std::unique_ptr<velkast::workspace::HelpRecorder> help;

    // The files and commands HTML Help was given.
    std::vector<std::pair<std::string, UINT>> Viewed() const
    {
        std::vector<std::pair<std::string, UINT>> viewed;
        for (const auto& call : help->calls)
            viewed.emplace_back(call.file, call.command);
        return viewed;
    }
};

}

namespace {

// A window's rectangle in the client coordinates of another.
RECT PlaceIn(HWND window, HWND other)
{
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, other, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

}

// The window is laid out once at load, where it ended up: the tab strip
// reaches the client area's far corner, the tree and each page box fill the
// strip's page area.
TEST_F(WorkspaceCommands, TheLoadedWorkspaceIsLaidOutWhereItsPlaceAndDockSitePutIt)
{
    RECT area{};
    GetClientRect(workspace.hWnd(), &area);
    ASSERT_GT(area.right, 0);
    const RECT strip = PlaceIn(workspace.tTab.hWnd(), workspace.hWnd());
    EXPECT_EQ(strip.right, area.right);
    EXPECT_EQ(strip.bottom, area.bottom);
    RECT inner = strip;
    TabCtrl_AdjustRect(workspace.tTab.hWnd(), FALSE, &inner);
    ASSERT_NE(workspace.tView.Window(), nullptr);
    for (HWND page : {workspace.tView.Window(), workspace.m_toolbox.hWnd(), workspace.helpBox.hWnd(),
                      workspace.propBox.hWnd()}) {
        const RECT place = PlaceIn(page, workspace.hWnd());
        EXPECT_EQ(place.left, inner.left);
        EXPECT_EQ(place.top, inner.top);
        EXPECT_EQ(place.right, inner.right);
        EXPECT_EQ(place.bottom, inner.bottom);
    }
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
    EXPECT_TRUE(help->calls.empty());

    workspace.liHelp.ListItems(1).SetSelected(true);
    EXPECT_TRUE(main.ChooseShortcut(0, VK_F1));
    EXPECT_TRUE(main.ChooseShortcut(FCONTROL, VK_F1));
    using Viewing = std::pair<std::string, UINT>;
    EXPECT_EQ(Viewed(), (std::vector<Viewing>{{"C:\\help\\builder.chm", HH_DISPLAY_TOC},
                                              {"C:\\help\\builder.chm", HH_DISPLAY_INDEX}}));

    // Shift+F1: the IDE's own help, which the test program has no map for.
    EXPECT_TRUE(main.ChooseShortcut(FSHIFT, VK_F1));
    EXPECT_EQ(help->calls.size(), 2u);
    EXPECT_EQ(velkast::forms::Screen::MousePointer(), velkast::forms::vbDefault);

    // With a code window active, F1 is that window's own help command and
    // the workspace's help file is not presented.
    CodeWindowStandIn code;
    code.Show();
    main.SetActiveForm(nullptr);
    ASSERT_EQ(main.GetActiveForm(), &code);
    EXPECT_TRUE(main.ChooseShortcut(0, VK_F1));
    EXPECT_EQ(code.commands, std::vector<std::wstring>{L"mnuHelp"});
    EXPECT_EQ(help->calls.size(), 2u);
    code.Unload();
}
