// The designed menu bar of a real designer window: filled late-bound by name
// as the builder does, its type information, the mouse by messages through
// the bar's popups, MenuClick with event 139, and the automation object
// after the window has gone.
#include "DesignerFixture.h"

#include "MenuCtrl.h"
#include "frmMenuPopup.h"

#include "LateBound.h"

#include "Application.h"
#include "DispatchDriver.h"

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::DispatchDriver;
using velkast::com::Variant;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

class DesignedMenu : public DesignerTest {
protected:
    // A File menu with New, a separator, Recent (with One and Two) and Exit,
    // and an Edit menu, added by name.
    static void AddFileMenu(MenuCtrl& bar)
    {
        DispatchDriver driver(bar.AutomationObject());
        const struct { long parent; const wchar_t* text; long id; short flags; } items[] = {
            {-1, L"&File", 100, 0}, {100, L"&New", 101, 1}, {100, L"-", 199, 0},  {100, L"&Recent", 102, 0},
            {102, L"One", 103, 0},  {102, L"Two", 104, 2},  {100, L"E&xit", 105, 0}, {-1, L"&Edit", 200, 0}};
        for (const auto& item : items)
            ASSERT_EQ(driver.Call(L"AddItem", {item.parent, item.text, item.id, item.flags}), S_OK) << item.text;
        ASSERT_EQ(driver.Call(L"Draw"), S_OK);
    }
    // A point of a popup's item row, in the bar's co-ordinates.
    static POINT OnRow(MenuCtrl& bar, frmMenuPopup& popup, size_t row)
    {
        POINT at{20, popup.m_menu->SubItems[row]->yStart + 3};
        MapWindowPoints(popup.hWnd(), bar.hWnd(), &at, 1);
        return at;
    }
    static void MoveTo(MenuCtrl& bar, POINT at) { Mouse(bar.hWnd(), WM_MOUSEMOVE, at.x, at.y, MK_LBUTTON); }
    static std::vector<std::wstring> Keys(MenuCtrl& bar)
    {
        std::vector<std::wstring> keys;
        for (long index = 1; index <= bar.PopupCount(); ++index)
            keys.push_back(bar.PopupKey(index));
        return keys;
    }
};

}

TEST_F(DesignedMenu, TheBuilderFillsTheBarByName)
{
    frmDocForm& form = OpenForm(L"about.form");
    DispatchDriver driver(form.menuCtrl.AutomationObject());
    Variant value;
    ASSERT_EQ(driver.Get(L"MenuHeight", value), S_OK);
    EXPECT_EQ(shell::LongOf(value), 0);
    ASSERT_EQ(driver.Call(L"Draw"), S_OK);
    ASSERT_EQ(driver.Get(L"MenuHeight", value), S_OK);
    EXPECT_EQ(shell::LongOf(value), 0) << "an empty bar is no higher for being drawn";

    // The builder's items: an unknown parent goes to the top; an item with id
    // 0 takes every later item of parent 0; the flags check and gray.
    ASSERT_EQ(driver.Call(L"AddItem", {555L, L"&&Top", 1L, short{0}}), S_OK);
    ASSERT_EQ(driver.Call(L"AddItem", {-1L, L"&Zero", 0L, short{0}}), S_OK);
    ASSERT_EQ(driver.Call(L"AddItem", {0L, L"Checked", 2L, short{1}}), S_OK);
    ASSERT_EQ(driver.Call(L"AddItem", {0L, L"Grayed", 3L, short{2}}), S_OK);
    ASSERT_EQ(driver.Get(L"MenuCount", value), S_OK);
    EXPECT_EQ(shell::LongOf(value), 2);
    const clsMenu& items = form.menuCtrl.Items();
    ASSERT_TRUE(items.SubItems[1]->SubMenu);
    ASSERT_EQ(items.SubItems[1]->SubMenu->Count(), 2);
    EXPECT_TRUE(items.SubItems[1]->SubMenu->SubItems[0]->Checked);
    EXPECT_TRUE(items.SubItems[1]->SubMenu->SubItems[1]->Grayed);
    EXPECT_EQ(items.SubItems[0]->GetTrueText(), L"Top");
    ASSERT_EQ(driver.Get(L"MenuHeight", value), S_OK);
    EXPECT_EQ(shell::LongOf(value), form.menuCtrl.Painter().MeasureTextHeight() + 5);
    ASSERT_EQ(driver.Put(L"menuID", Variant(L"IDR_MAIN")), S_OK);
    ASSERT_EQ(driver.Get(L"menuID", value), S_OK);
    EXPECT_EQ(shell::TextOf(value), L"IDR_MAIN");

    // A caption of two "&" and a word: an underlined "&", then the word,
    // drawn from x 5 and ending where the drawn text ends.
    ASSERT_EQ(driver.Call(L"Draw"), S_OK);
    EXPECT_EQ(items.SubItems[0]->xStart, 5);
    EXPECT_EQ(items.SubItems[0]->xEnd, 5 + form.menuCtrl.Painter().TextWidth(L"&") +
                                           form.menuCtrl.Painter().TextWidth(L"T") +
                                           form.menuCtrl.Painter().TextWidth(L"o") +
                                           form.menuCtrl.Painter().TextWidth(L"p"));
    EXPECT_EQ(items.SubItems[1]->xStart, items.SubItems[0]->xEnd + 10);

    ASSERT_EQ(driver.Call(L"RemoveMenu"), S_OK);
    EXPECT_EQ(form.menuCtrl.MenuCount(), 0);
}

TEST_F(DesignedMenu, ItIsAnAutomationObjectWithTypeInformation)
{
    frmDocForm& form = OpenForm(L"about.form");
    IDispatch* bar = form.menuCtrl.AutomationObject();
    UINT count = 0;
    ASSERT_EQ(bar->GetTypeInfoCount(&count), S_OK);
    ASSERT_EQ(count, 1u);
    velkast::com::ComPtr<ITypeInfo> info;
    ASSERT_EQ(bar->GetTypeInfo(0, 0, info.Receive()), S_OK);
    BSTR name = nullptr;
    ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_STREQ(name, L"MenuCtrl");
    SysFreeString(name);
    velkast::com::ComPtr<ITypeLib> library;
    UINT index = 0;
    ASSERT_EQ(info->GetContainingTypeLib(library.Receive(), &index), S_OK);
    ASSERT_EQ(library->GetDocumentation(-1, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_STREQ(name, L"Velkast");
    SysFreeString(name);
}

TEST_F(DesignedMenu, TheMouseOpensPopupsAndAReleaseOnAnItemClicksIt)
{
    MakeProject();
    frmDocForm& form = OpenForm(L"CCircle.form");
    MenuCtrl& bar = form.menuCtrl;
    AddFileMenu(bar);
    form.RedrawCaption();
    std::vector<std::wstring> clicks;
    const auto designerClick = bar.MenuClick;
    bar.MenuClick = [&](const std::wstring& text, long id) {
        clicks.push_back(text + L" " + std::to_wstring(id));
        designerClick(text, id);
    };
    const clsMenuItem& file = *bar.Items().SubItems[0];

    // Hovering without a press opens nothing; a press takes the mouse.
    Mouse(bar.hWnd(), WM_MOUSEMOVE, file.xStart + 2, 3);
    EXPECT_EQ(bar.PopupCount(), 0);
    Mouse(bar.hWnd(), WM_LBUTTONDOWN, file.xStart + 2, 3, MK_LBUTTON);
    EXPECT_TRUE(bar.InMenuMode());
    EXPECT_EQ(GetCapture(), bar.hWnd());
    Mouse(bar.hWnd(), WM_MOUSEMOVE, file.xStart + 2, 3, MK_LBUTTON);
    ASSERT_EQ(Keys(bar), std::vector<std::wstring>{L"1&File"});
    frmMenuPopup& popup = bar.Popup(1);
    EXPECT_TRUE(popup.Visible());
    EXPECT_TRUE(file.Selected);
    RECT place{};
    GetWindowRect(popup.hWnd(), &place);
    POINT corner{file.xStart - 5, bar.TextHeight() + 5};
    ClientToScreen(bar.hWnd(), &corner);
    EXPECT_EQ(place.left, corner.x);
    EXPECT_EQ(place.top, corner.y);

    // Recent opens its own popup under the next key.
    MoveTo(bar, OnRow(bar, popup, 2));
    ASSERT_EQ(Keys(bar), (std::vector<std::wstring>{L"1&File", L"11&Recent"}));
    // A release on an item with children keeps the menus.
    Mouse(bar.hWnd(), WM_LBUTTONUP, OnRow(bar, popup, 2).x, OnRow(bar, popup, 2).y);
    EXPECT_EQ(bar.PopupCount(), 2);
    EXPECT_TRUE(bar.InMenuMode());
    // Over the separator nothing is highlighted and Recent's popup closes; a
    // release there keeps the menus as well.
    MoveTo(bar, OnRow(bar, popup, 1));
    EXPECT_EQ(Keys(bar), std::vector<std::wstring>{L"1&File"});
    EXPECT_EQ(popup.GetSelectedItem(), nullptr);
    Mouse(bar.hWnd(), WM_LBUTTONUP, OnRow(bar, popup, 1).x, OnRow(bar, popup, 1).y);
    EXPECT_EQ(bar.PopupCount(), 1);
    EXPECT_TRUE(clicks.empty());

    // A release on New clicks it once and closes every popup.
    addIn->events.clear();
    MoveTo(bar, OnRow(bar, popup, 2));
    ASSERT_EQ(bar.PopupCount(), 2);
    MoveTo(bar, OnRow(bar, popup, 0));
    const POINT onNew = OnRow(bar, popup, 0);
    Mouse(bar.hWnd(), WM_LBUTTONUP, onNew.x, onNew.y);
    EXPECT_EQ(clicks, std::vector<std::wstring>{L"&New 101"});
    EXPECT_EQ(bar.PopupCount(), 0);
    EXPECT_FALSE(bar.InMenuMode());
    EXPECT_NE(GetCapture(), bar.hWnd());
    EXPECT_FALSE(file.Selected);
    const auto clicked = addIn->EventsWithId(139);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].objects[0], form.fc.Dispatch());
    EXPECT_EQ(shell::TextOf(shell::GetMember(clicked[0].objects[1], L"Name")), L"CCircle");
    EXPECT_EQ(clicked[0].texts[2], L"101");

    // A release beside every popup ends the menu without a click.
    Mouse(bar.hWnd(), WM_LBUTTONDOWN, file.xStart + 2, 3, MK_LBUTTON);
    Mouse(bar.hWnd(), WM_MOUSEMOVE, file.xStart + 2, 3, MK_LBUTTON);
    ASSERT_EQ(bar.PopupCount(), 1);
    Mouse(bar.hWnd(), WM_LBUTTONUP, 300, 300);
    EXPECT_EQ(bar.PopupCount(), 0);
    EXPECT_FALSE(bar.InMenuMode());
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(DesignedMenu, TheBarsObjectAnswersDisconnectedOnceItsWindowIsGone)
{
    frmDocForm& form = OpenForm(L"about.form");
    const velkast::com::ComPtr<IDispatch> bar(form.menuCtrl.AutomationObject());
    ASSERT_TRUE(form.Unload());
    DispatchDriver driver(bar.Get());
    EXPECT_EQ(driver.Call(L"AddItem", {-1L, L"&File", 1L, short{0}}), RPC_E_DISCONNECTED);
    Variant value;
    EXPECT_EQ(driver.Get(L"MenuCount", value), RPC_E_DISCONNECTED);
}
