// Add-in menu items and toolbar buttons under Wine, added late-bound through
// the menu service as add-ins add them: items owned by their add-in and
// asked (130) as their menu drops down, chosen (131) by a click or their
// key, separators, status texts, and buttons with their pictures.
#include "AddInFixture.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "ToolbarImages.h"
#include "clsAddIns.h"
#include "clsDocuments.h"
#include "clsMenus.h"

#include "Velkast.h"

#include "Application.h"
#include "DibCanvas.h"
#include "DispatchDriver.h"
#include "ErrorHandler.h"
#include "Registration.h"
#include "TestPictures.h"

#include <commctrl.h>

using namespace velkast;
using namespace velkast::shell;
using namespace velkast::shell::testing;
using velkast::com::Variant;

namespace {

// The cast settles which interface the tests use: members are then reached by name through
// IDispatch, as an add-in's script reaches them, instead of by direct C++ calls. The pointer also
// serves as the service's identity when the document manager's handler is compared with it.
IDispatch* MenuService()
{
    return static_cast<IDispatch*>(&Menus());
}

// A fresh driver looks the member up by name and hands back its HRESULT. Calls made only for their
// effect leave result null and are judged by the menus they change.
HRESULT CallMenus(const wchar_t* member, std::initializer_list<Variant> arguments, Variant* result = nullptr)
{
    return com::DispatchDriver(MenuService()).Call(member, arguments, result);
}

// The key is posted, not sent, so that it passes through the message queue, where a shortcut can
// be matched before the window procedure sees it. DoEvents then empties the queue, so the add-in
// calls are recorded by the time this returns. The 1 is the repeat count.
void PressKey(HWND window, WORD key)
{
    PostMessageW(window, WM_KEYDOWN, key, 1);
    forms::DoEvents();
}

// Two add-ins are loaded so that a test can tell an item's owner from the other one. The menu
// service outlives a single test, so whatever a test adds must be taken out again in TearDown.
class AddInMenus : public AddInTest {
protected:
    void SetUp() override
    {
        AddInTest::SetUp();
        // The list has to be written before LoadIde, which loads the add-ins it names.
        WriteList({kLogger, kSecond});
        LoadIde();
        // Drops the calls recorded during loading, so a test counts what it caused itself.
        calls.clear();
    }

    void TearDown() override
    {
        // Tries each caption used by these tests with each type, as a test that failed halfway may
        // have left any of them behind. Deleting a pair that was never added does no harm.
        for (const wchar_t* caption : {L"&Build project\tF7", L"-1", L"-2", L"Run", L"Wizard"}) {
            for (short type : {1, 2, 3})
                Menus().DeleteMenu(caption, type);
        }
        AddInTest::TearDown();
    }

    // The 130 and 131 calls, as "add-in event caption".
    std::vector<std::wstring> ItemEvents() const
    {
        // Keeps the order of the calls and leaves out other events, so a test can compare the
        // whole list. A call of event 130 to Logger for the item Run becomes "Logger 130 Run".
        std::vector<std::wstring> found;
        for (const AddInCall& call : Events()) {
            if (call.event == 130 || call.event == 131)
                found.push_back(call.addIn + L" " + std::to_wstring(call.event) + L" " + call.texts[0]);
        }
        return found;
    }
};

}

// Clients may bind by slot, by member id or by name, so the three must agree: the order of the
// table below is the slot order, its ids are the library's, and the live object must give the same
// id for each name.
TEST_F(AddInMenus, TheLibraryDescribesClsMenusWithItsSixMembersInSlotOrder)
{
    com::ComPtr<ITypeLib> library;
    // The type library is read out of the program file itself, not from a separate file or the
    // registry.
    ASSERT_EQ(LoadTypeLib(velkast::errors::ProgramPath().c_str(), library.Receive()), S_OK);
    com::ComPtr<ITypeInfo> info;
    ASSERT_EQ(library->GetTypeInfoOfGuid(DIID_clsMenus, info.Receive()), S_OK);
    EXPECT_EQ(com::GuidText(DIID_clsMenus), L"{D657780C-C7DF-4C5D-A4B9-93AF79CF4767}");
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
    const struct { const wchar_t* name; MEMBERID id; } members[] = {
        {L"RemoveToolbarButton", 0x60030000}, {L"AddToolbarButton", 0x60030001}, {L"AddMenu", 0x60030002},
        {L"DeleteMenu", 0x60030003},          {L"SetMenuHelpText", 0x60030004},  {L"SetAddMenuInfo", 0x60030005}};
    // The description may or may not count the functions of the base interfaces. With 13
    // functions, 13 - 6 leaves 7 in front of the first own member; with 6 it leaves 0. Fewer than
    // 6 would wrap round to a huge number, which the assertion below rejects before any slot is
    // read.
    const UINT inherited = attributes->cFuncs - std::size(members);
    // The count is taken out first, because the attributes may not be read after this release.
    info->ReleaseTypeAttr(attributes);
    // Seven stands for the three functions of IUnknown and the four of IDispatch.
    ASSERT_TRUE(inherited == 0 || inherited == 7);
    for (UINT i = 0; i < std::size(members); ++i) {
        FUNCDESC* function = nullptr;
        ASSERT_EQ(info->GetFuncDesc(inherited + i, &function), S_OK);
        BSTR name = nullptr;
        // The name comes back as a BSTR owned by the caller, hence the SysFreeString below.
        info->GetDocumentation(function->memid, &name, nullptr, nullptr, nullptr);
        EXPECT_STREQ(name, members[i].name) << i;
        EXPECT_EQ(function->memid, members[i].id) << members[i].name;
        SysFreeString(name);
        info->ReleaseFuncDesc(function);
        DISPID byName = 0;
        ASSERT_EQ(com::DispatchDriver(MenuService()).IdOfName(members[i].name, byName), S_OK);
        EXPECT_EQ(byName, members[i].id);
    }
    // The document manager hands out the one service object.
    Variant handler;
    // Add-ins get the service through the document manager, so its answer must be the very object
    // the other tests call, not a second one with lists of its own.
    ASSERT_EQ(com::DispatchDriver(static_cast<IDispatch*>(&documents::Documents())).Call(L"GetMenuHandler", {}, &handler),
              S_OK);
    EXPECT_EQ(ObjectOf(handler), MenuService());
}

// An item starts out disabled, and its state then comes from the owner's answer to event 130 each
// time the menu opens. Event 131 goes to the same owner when the item is chosen.
TEST_F(AddInMenus, ANewItemIsDisabledUntilItsMenuDropsDownThenFollowsItsOwner)
{
    // Type 2 places the item in the Project menu, where it becomes element 1 of mnuUserProject and
    // brings the menu's separator into view.
    ASSERT_EQ(CallMenus(L"AddMenu", {Variant(L"&Build project\tF7"), Variant(short{2}), Variant(kLoggerId)}), S_OK);
    ASSERT_TRUE(main.mnuUserProject.Exists(1));
    Menu& build = main.mnuUserProject(1);
    EXPECT_FALSE(build.Enabled());
    EXPECT_TRUE(build.Visible());
    EXPECT_TRUE(main.mnuUserProjectSep.Visible());

    // Sets what Logger will reply from now on; the question itself is put when the parent menu is
    // clicked, which stands for its dropping down.
    Answer(L"Logger", 130, Variant(true));
    main.mnuProject.Click();
    EXPECT_TRUE(build.Enabled());
    // A text that converts to a Boolean counts as an answer, so "0" disables the item just as
    // False would.
    Answer(L"Logger", 130, Variant(L"0"));
    main.mnuProject.Click();
    EXPECT_FALSE(build.Enabled());
    Answer(L"Logger", 130, Variant(L"not a Boolean"));
    main.mnuProject.Click();
    EXPECT_FALSE(build.Enabled()) << "an answer that is no Boolean leaves the item as it was";
    // Three drop-downs gave three questions, the unusable answer included, and the caption arrives
    // whole, with its ampersand and the key after the tab.
    EXPECT_EQ(ItemEvents(), (std::vector<std::wstring>(3, L"Logger 130 &Build project\tF7")));

    // The item must be enabled again before it is clicked, and the question that does so is
    // cleared away, so that the click alone accounts for the 131.
    Answer(L"Logger", 130, Variant(true));
    main.mnuProject.Click();
    calls.clear();
    build.Click();
    EXPECT_EQ(ItemEvents(), std::vector<std::wstring>{L"Logger 131 &Build project\tF7"});
    // The caption's type carries no VT_BYREF, so the add-in gets its own value and cannot change
    // the caption through the argument.
    EXPECT_EQ(Events()[0].types[0], VT_BSTR) << "to the owner, by value";
}

// A shortcut works without the menu having been opened, so the key press itself must first ask the
// owner. With False the sequence ends after 130; with True the same press goes on to 131.
TEST_F(AddInMenus, TheKeyAfterATabChoosesTheItemOnceItsOwnerEnablesIt)
{
    CallMenus(L"AddMenu", {Variant(L"&Build project\tF7"), Variant(short{2}), Variant(kLoggerId)});
    Answer(L"Logger", 130, Variant(false));
    PressKey(main.hWnd(), VK_F7);
    EXPECT_EQ(ItemEvents(), std::vector<std::wstring>{L"Logger 130 &Build project\tF7"});
    calls.clear();
    Answer(L"Logger", 130, Variant(true));
    PressKey(main.hWnd(), VK_F7);
    EXPECT_EQ(ItemEvents(),
              (std::vector<std::wstring>{L"Logger 130 &Build project\tF7", L"Logger 131 &Build project\tF7"}));
}

TEST_F(AddInMenus, ToolsItemsAreAskedOnlyWhileThereIsACurrentAddIn)
{
    // Second comes first and so owns the item. Logger's call with the same caption and type adds
    // nothing and does not take the item over.
    CallMenus(L"AddMenu", {Variant(L"Run"), Variant(short{3}), Variant(kSecondId)});
    CallMenus(L"AddMenu", {Variant(L"Run"), Variant(short{3}), Variant(kLoggerId)});
    ASSERT_EQ(Menus().ToolsItems.count(), 1) << "one caption, one item";
    Answer(L"Second", 130, Variant(true));
    main.mnuToolsMenu.Click();
    EXPECT_TRUE(ItemEvents().empty()) << "no project, no current add-in: nothing is asked";
    EXPECT_FALSE(main.mnuTools(1).Enabled());

    // From here on there is a current add-in. The project belongs to Logger, yet the question goes
    // to Second: the current add-in decides whether items are asked, the owner who is asked.
    MakeProject(L"tools", kLoggerId);
    main.mnuToolsMenu.Click();
    EXPECT_EQ(ItemEvents(), std::vector<std::wstring>{L"Second 130 Run"}) << "the first owner is asked";
    EXPECT_TRUE(main.mnuTools(1).Enabled());
    main.mnuTools(1).Click();
    // The list was not cleared, so it still holds the earlier 130 and the click's 131 is its last
    // entry.
    EXPECT_EQ(ItemEvents().back(), L"Second 131 Run");
}

TEST_F(AddInMenus, SeparatorsFollowTheirListsAndItemsShowTheirStatusTexts)
{
    // Captions such as "-1" and "-2" make separators, shown as "-". The number tells them apart:
    // the repeated "-1" joins the existing entry, so four calls give three items.
    CallMenus(L"AddMenu", {Variant(L"-1"), Variant(short{3}), Variant(kLoggerId)});
    CallMenus(L"AddMenu", {Variant(L"-1"), Variant(short{3}), Variant(kLoggerId)});
    CallMenus(L"AddMenu", {Variant(L"-2"), Variant(short{3}), Variant(kLoggerId)});
    CallMenus(L"AddMenu", {Variant(L"Wizard"), Variant(short{3}), Variant(kLoggerId)});
    ASSERT_EQ(Menus().ToolsItems.count(), 3);
    EXPECT_EQ(main.mnuTools(1).Caption(), L"-");
    EXPECT_EQ(main.mnuTools(2).Caption(), L"-");
    EXPECT_TRUE(main.mnuToolsSep.Visible());
    const auto picture = velkast::testing::MakeBitmapPicture(16, 16, RGB(0, 200, 0));
    // The window has pictures of its own, so the list is measured against its size at this moment.
    const long images = main.imgMenu.Count();
    ASSERT_EQ(CallMenus(L"SetAddMenuInfo", {Variant(L"Wizard"), Variant(short{3}), Variant(kLoggerId),
                                            Variant(L"Starts the wizard"), Variant(static_cast<IDispatch*>(picture.Get()))}),
              S_OK);
    EXPECT_EQ(main.imgMenu.Count(), images + 1);
    EXPECT_EQ(main.imgMenu.Tag(images + 1), L"11__&Tools-Wizard");
    Menu& wizard = main.mnuTools(3);
    EXPECT_NE(wizard.Picture(), nullptr);
    // Highlighting the item shows its text in the status bar.
    main.mnuToolsMenu.Click();
    // Sends what Windows sends while a menu is browsed: the command id in the low word, the
    // highlight flag in the high word and the menu's handle behind them. Positions count from
    // zero, so 5 is the sixth menu of the bar.
    SendMessageW(main.hWnd(), WM_MENUSELECT, MAKEWPARAM(wizard.CommandId(), MF_HILITE),
                 reinterpret_cast<LPARAM>(GetSubMenu(GetMenu(main.hWnd()), 5)));
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"Starts the wizard");
    CallMenus(L"SetMenuHelpText", {Variant(L"Wizard"), Variant(L"first")});
    CallMenus(L"SetMenuHelpText", {Variant(L"Wizard"), Variant(L"second")});
    // The first text set for a caption stays and later ones are ignored. The status text given
    // with SetAddMenuInfo is kept apart from this list, or "first" would have been refused like
    // "second".
    EXPECT_EQ(Menus().HelpTexts.Item(std::wstring(L"Wizard")), L"first");

    // Type 1 is only listed; other types are ignored.
    CallMenus(L"AddMenu", {Variant(L"Run"), Variant(short{1}), Variant(kLoggerId)});
    CallMenus(L"AddMenu", {Variant(L"Run"), Variant(short{4}), Variant(kLoggerId)});
    // Of the two calls just made, type 1 left an entry and type 4 none.
    EXPECT_EQ(Menus().OtherItems.count(), 1);
    CallMenus(L"SetAddMenuInfo", {Variant(L"Run"), Variant(short{1}), Variant(kLoggerId), Variant(L"x"),
                                  Variant(static_cast<IDispatch*>(picture.Get()))});
    // An item that is merely listed has no menu entry to show a picture, so none is stored for it.
    EXPECT_EQ(main.imgMenu.Count(), images + 1);

    // With "-1" gone, "-2" and Wizard remain, so the separator stays. A caption that is not in the
    // list changes nothing.
    CallMenus(L"DeleteMenu", {Variant(L"-1"), Variant(short{3}), Variant(0L)});
    CallMenus(L"DeleteMenu", {Variant(L"Missing"), Variant(short{3}), Variant(0L)});
    EXPECT_TRUE(main.mnuToolsSep.Visible());
    // Wizard was added by Logger but is deleted with Second's id: the id passed does not keep the
    // item from being removed.
    CallMenus(L"DeleteMenu", {Variant(L"Wizard"), Variant(short{3}), Variant(kSecondId)});
    CallMenus(L"DeleteMenu", {Variant(L"-2"), Variant(short{3}), Variant(kLoggerId)});
    EXPECT_FALSE(main.mnuToolsSep.Visible()) << "the emptied list hides its separator";
    EXPECT_FALSE(main.mnuTools.Exists(1));
    EXPECT_FALSE(main.mnuTools.Exists(3));

    // An item made after a deleted one carries neither its icon nor its text.
    CallMenus(L"AddMenu", {Variant(L"Wizard"), Variant(short{3}), Variant(kLoggerId)});
    // The list is empty again, so the new Wizard takes index 1, not its former 3. Picture and
    // status text were tied to the deleted item and must not come back with the caption.
    Menu& again = main.mnuTools(1);
    EXPECT_EQ(again.Picture(), nullptr);
    SendMessageW(main.hWnd(), WM_MENUSELECT, MAKEWPARAM(again.CommandId(), MF_HILITE),
                 reinterpret_cast<LPARAM>(GetSubMenu(GetMenu(main.hWnd()), 5)));
    EXPECT_EQ(main.sbStatusBar.SimpleText(), L"");
}

// Buttons share one image list with the window's own pictures, and each refers to its picture by
// position. Removing a button must therefore drop a picture no other button uses and correct the
// positions of those behind it.
TEST_F(AddInMenus, ToolbarButtonsStoreAPictureOnceSend133AndLeaveTheOtherPicturesWhenRemoved)
{
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    // Holds a reference to each picture, because the test later passes the same object again and
    // the store recognises a picture by its object.
    std::vector<com::ComPtr<IPictureDisp>> pictures;
    const long images = main.imgMenu.Count();
    const long buttons = main.tbToolBar.ButtonCount();
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(velkast::testing::MakeBitmapPicture(16, 16, colours[i]));
        Variant added;
        ASSERT_EQ(CallMenus(L"AddToolbarButton", {Variant(L"Button" + std::to_wstring(i)),
                                                  Variant(static_cast<IDispatch*>(pictures.back().Get())),
                                                  Variant(L"Tip " + std::to_wstring(i))},
                            &added),
                  S_OK);
        EXPECT_TRUE(FlagOf(added));
    }
    Variant added;
    // The name decides: this call is refused although its tip differs, and it leaves neither a
    // button nor a picture behind.
    CallMenus(L"AddToolbarButton", {Variant(L"Button1"), Variant(static_cast<IDispatch*>(pictures[0].Get())),
                                    Variant(L"again")}, &added);
    EXPECT_FALSE(FlagOf(added)) << "a name an add-in button carries already";
    CallMenus(L"AddToolbarButton", {Variant(L"Shared"), Variant(static_cast<IDispatch*>(pictures[2].Get())),
                                    Variant(L"Shared")}, &added);
    EXPECT_TRUE(FlagOf(added));
    // Four buttons were added, but Button2 and Shared use the same object, which makes three
    // pictures.
    EXPECT_EQ(main.imgMenu.Count(), images + 3) << "one picture object is stored once";
    ASSERT_EQ(main.tbToolBar.ButtonCount(), buttons + 4);
    // Buttons count from one, so the first added button follows directly after those the window
    // had.
    forms::ToolbarButton& first = main.tbToolBar.Buttons(buttons + 1);
    EXPECT_EQ(first.Tag, L"Button0");
    EXPECT_EQ(first.ToolTipText, L"Tip 0");
    // An added button keeps its name in Tag and has no key, so looking it up by key would not find
    // it.
    EXPECT_TRUE(first.Key().empty());

    // AddToolbarButton takes no add-in id, so a click is reported to the current add-in, which
    // must be set first.
    AddIns().SetCurrentAddIn(kLoggerId);
    // A click reaches the main window as WM_COMMAND, with the button's id and the toolbar's
    // handle.
    SendMessageW(main.hWnd(), WM_COMMAND, MAKEWPARAM(first.CommandId(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(main.tbToolBar.hWnd()));
    ASSERT_EQ(EventIds(L"Logger"), std::vector<long>{133});
    EXPECT_EQ(Events(L"Logger")[0].texts[0], L"Button0");
    EXPECT_EQ(Events(L"Logger")[0].texts[1], L"");

    // The colour each remaining button shows, drawn from the toolbar's list.
    auto shown = [&](const std::wstring& name) {
        // Finds the button by its Tag and draws its picture on a canvas filled with RGB(1, 2, 3).
        // None of the three pictures has that colour, so getting it back means that no such button
        // exists or that nothing was drawn.
        for (long i = 1; i <= main.tbToolBar.ButtonCount(); ++i) {
            if (main.tbToolBar.Buttons(i).Tag == name) {
                velkast::testing::DibCanvas canvas(16, 16, RGB(1, 2, 3));
                // Image() counts from one and ImageList_Draw from zero, hence the - 1.
                ImageList_Draw(main.imgMenu.Handle(), main.tbToolBar.Buttons(i).Image() - 1, canvas.Dc(), 0, 0,
                               ILD_NORMAL);
                return canvas.At(8, 8);
            }
        }
        return RGB(1, 2, 3);
    };
    EXPECT_EQ(shown(L"Button1"), colours[1]);
    CallMenus(L"RemoveToolbarButton", {Variant(L"Nobody")});
    EXPECT_EQ(main.tbToolBar.ButtonCount(), buttons + 4);
    CallMenus(L"RemoveToolbarButton", {Variant(L"Button1")});
    // Green was used by Button1 alone and goes with it; red and blue remain.
    EXPECT_EQ(main.imgMenu.Count(), images + 2);
    // Say the window had 10 pictures: red, green and blue stood at 11, 12 and 13. Without green,
    // blue moves to 12, so Button2 and Shared must both be corrected from 13 to 12, while Button0
    // keeps 11.
    EXPECT_EQ(shown(L"Button0"), colours[0]);
    EXPECT_EQ(shown(L"Button2"), colours[2]);
    EXPECT_EQ(shown(L"Shared"), colours[2]);
    CallMenus(L"RemoveToolbarButton", {Variant(L"Button0")});
    // Red stood in front of blue, so both remaining buttons move down once more.
    EXPECT_EQ(shown(L"Button2"), colours[2]);
    EXPECT_EQ(shown(L"Shared"), colours[2]);
    EXPECT_EQ(main.imgMenu.IndexOf(L"Open"), 1) << "the window's own pictures stay";
    // Blue is used by both of these buttons and must be gone once the second of them is removed.
    CallMenus(L"RemoveToolbarButton", {Variant(L"Button2")});
    CallMenus(L"RemoveToolbarButton", {Variant(L"Shared")});
    EXPECT_EQ(main.tbToolBar.ButtonCount(), buttons);
    EXPECT_EQ(main.imgMenu.Count(), images) << "no picture is left behind";
}
