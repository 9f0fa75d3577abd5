// The builder in the real IDE under Wine: listed in the add-in list file, it
// is created, connected and named; opening a project of the builder puts its
// items into the Project and Tools menus, as the menu bar reads them, and its
// buttons onto the toolbar; closing the project takes every one away.
#include "BuilderIdeFixture.h"

#include "LateBound.h"
#include "clsAddIns.h"

#include "Application.h"
#include "Bstr.h"

#include <algorithm>

namespace velkast::shell::testing {
namespace {

// The texts of a drop-down menu's items, as Windows holds them.
std::vector<std::wstring> MenuTexts(HMENU menu)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOW info{sizeof info};
        info.fMask = MIIM_STRING | MIIM_STATE;
        wchar_t text[256] = {};
        info.dwTypeData = text;
        info.cch = 255;
        GetMenuItemInfoW(menu, i, TRUE, &info);
        texts.push_back(text);
    }
    return texts;
}

// The tags of the main toolbar's buttons.
std::vector<std::wstring> ButtonTags(frmMain& main)
{
    std::vector<std::wstring> tags;
    for (long i = 1; i <= main.tbToolBar.ButtonCount(); ++i)
        tags.push_back(main.tbToolBar.Buttons(i).Tag);
    return tags;
}

bool Holds(const std::vector<std::wstring>& texts, const std::wstring& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

using BuilderInIde = BuilderIdeTest;

const wchar_t* const kProjectItems[] = {L"&Build project\tF7", L"Rebuild &All\tShift+F7", L"Ba&tch build...",
                                        L"&Run\tCtrl+F5", L"D&ebug\tF5", L"&Delete temp files",
                                        L"&Stop compilation", L"P&roject properties", L"Set &active configuration",
                                        L"OLE &wizard"};
const wchar_t* const kToolsItems[] = {L"&Tab order", L"&Property connection wizard", L"C++ Builder &Options",
                                      L"&Import from other programs", L"&Resource editor"};
const wchar_t* const kButtons[] = {L"Compile one file", L"Build project", L"Stop compilation", L"Run project",
                                   L"Debug project"};

TEST_F(BuilderInIde, TheListedBuilderIsLoadedAndItsProjectCarriesItsItemsAndButtons)
{
    ASSERT_EQ(AddIns().count(), 1);
    EXPECT_EQ(AddIns().GetAddinProgID(1), L"VelkCBuilder.Builder");
    ASSERT_NE(AddIns().GetAddinById(0), nullptr);
    const std::vector<std::wstring> buttonsBefore = ButtonTags(main);

    const fs::path project = MakeProject(L"demo", 0);
    CallMember(Tree(), L"CloseProject");
    ASSERT_TRUE(main.OpenProject(project.wstring()));
    main.mnuProject.Click();
    main.mnuToolsMenu.Click();
    const std::vector<std::wstring> projectMenu = MenuTexts(main.mnuProject.SubMenu());
    const std::vector<std::wstring> toolsMenu = MenuTexts(main.mnuToolsMenu.SubMenu());
    for (const wchar_t* item : kProjectItems)
        EXPECT_TRUE(Holds(projectMenu, item)) << com::AnsiFromWide(item);
    for (const wchar_t* item : kToolsItems)
        EXPECT_TRUE(Holds(toolsMenu, item)) << com::AnsiFromWide(item);
    const std::vector<std::wstring> buttons = ButtonTags(main);
    ASSERT_EQ(buttons.size(), buttonsBefore.size() + 5);
    EXPECT_TRUE(std::equal(std::begin(kButtons), std::end(kButtons), buttons.end() - 5));

    // As the menu drops down the builder answers whether each item is enabled.
    ASSERT_TRUE(main.mnuUserProject.Exists(1));
    EXPECT_TRUE(main.mnuUserProject(1).Enabled()) << "Build, while nothing runs";
    EXPECT_FALSE(main.mnuUserProject(7).Enabled()) << "Stop, while nothing runs";

    main.mnuFileCloseProject.Click();
    main.mnuProject.Click();
    main.mnuToolsMenu.Click();
    for (const std::wstring& text : MenuTexts(main.mnuProject.SubMenu())) {
        for (const wchar_t* item : kProjectItems)
            EXPECT_NE(text, item);
    }
    for (const std::wstring& text : MenuTexts(main.mnuToolsMenu.SubMenu())) {
        for (const wchar_t* item : kToolsItems)
            EXPECT_NE(text, item);
    }
    EXPECT_EQ(ButtonTags(main), buttonsBefore);
}

} // namespace
} // namespace velkast::shell::testing
