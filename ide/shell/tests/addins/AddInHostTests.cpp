// The add-in host under Wine: the list file read at the main window's load,
// each add-in connected with event 250 (callbacks into the object model),
// the help list filled from event 167, shut-down with 23 and 251, failing
// and missing add-ins, and the local-server add-in.
#include "AddInFixture.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "StartUp.h"
#include "clsAddIns.h"
#include "clsDocuments.h"
#include "clsMenus.h"

#include "DialogResponder.h"
#include "DispatchDriver.h"
#include "VariantText.h"

using namespace velkast;
using namespace velkast::shell;
using namespace velkast::shell::testing;
using velkast::com::Variant;

namespace {

// Drives the add-in host and checks what reached the add-ins and what they changed in the windows.
// A test prepares the list file, sets answers for the in-process add-ins, calls LoadIde and then
// compares the recorded calls; some call LoadAddIns again to reconnect the listed add-ins with new
// answers in place. Where message boxes are expected or ruled out, a DialogResponder is created
// before LoadIde, because a box would otherwise hold up the load. The local-server add-in runs in
// its own process, out of the hook's reach, so its test reads the log that add-in writes.
constexpr VARTYPE kByRefObject = VT_BYREF | VT_DISPATCH;

std::wstring Text(const Variant& value)
{
    return velkast::testing::TextOf(value.Get());
}

}

TEST_F(AddInTest, StartUpConnectsEachAddInWhoseCallbacksReachTheObjectModel)
{
    WriteList({kLogger, kSecond});
    std::wstring fontName, menuHandlerResult;
    long countSeen = 0;
    // Runs inside LoadIde, so it stores what it sees in locals for the checks below.
    On(L"Logger", 250, [&](VARIANT* arguments[3], Variant&) {
        IDispatch* documents = V_DISPATCH(arguments[0]);
        Variant value;
        com::DispatchDriver(documents).Call(L"GetSettings", {Variant(L"FontName")}, &value);
        fontName = Text(value);
        // Already 2 here, although the first add-in is still being connected: the count covers the
        // whole list, not the add-ins connected so far.
        com::DispatchDriver(documents).Get(L"AddInCount", value);
        countSeen = LongOf(value);
        Variant menus;
        com::DispatchDriver(documents).Call(L"GetMenuHandler", {}, &menus);
        menuHandlerResult = std::to_wstring(com::DispatchDriver(ObjectOf(menus)).Call(
            L"AddMenu", {Variant(L"&Build project\tF7"), Variant(short{2}), Variant(kLoggerId)}));
        // What the first add-in leaves in the variables goes to the next one.
        VariantClear(arguments[2]);
        // The string is allocated for the host's variable and is not freed here; Second finds it
        // as VT_BYREF | VT_BSTR.
        V_VT(arguments[2]) = VT_BSTR;
        V_BSTR(arguments[2]) = SysAllocString(L"replaced");
    });
    LoadIde();

    ASSERT_EQ(AddIns().count(), 2);
    const std::vector<AddInCall> logger = Events(L"Logger");
    ASSERT_FALSE(logger.empty());
    EXPECT_EQ(logger[0].event, 250);
    EXPECT_EQ(logger[0].types[0], kByRefObject) << "the document manager, by reference";
    EXPECT_EQ(logger[0].types[1], kByRefObject) << "the class tree, by reference";
    EXPECT_EQ(logger[0].types[2], kByRefObject) << "the main window, by reference";
    EXPECT_EQ(fontName, L"Courier New");
    EXPECT_EQ(countSeen, 2);
    EXPECT_EQ(menuHandlerResult, L"0");
    ASSERT_TRUE(main.mnuUserProject.Exists(1));
    EXPECT_EQ(main.mnuUserProject(1).Caption(), L"&Build project\tF7");
    const std::vector<AddInCall> second = Events(L"Second");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[0].event, 250);
    EXPECT_EQ(second[0].types[2], VT_BYREF | VT_BSTR);
    EXPECT_EQ(second[0].texts[2], L"replaced");

    // The main window as an object answers its handle by name.
    On(L"Logger", 250, [&](VARIANT* arguments[3], Variant&) {
        Variant handle;
        com::DispatchDriver(V_DISPATCH(arguments[2])).Get(L"hWnd", handle);
        countSeen = LongOf(handle);
    });
    // Connects the add-ins again. The action above has replaced the one that overwrote the third
    // argument, so Logger finds the main window there.
    AddIns().LoadAddIns(static_cast<IDispatch*>(&documents::Documents()), Tree());
    // Window handles fit in 32 bits, so the handle survives the cast to long.
    EXPECT_EQ(countSeen, static_cast<long>(reinterpret_cast<LONG_PTR>(main.hWnd())));

    // The object model's view of the host.
    Variant count, secondAddIn;
    ASSERT_EQ(com::DispatchDriver(static_cast<IDispatch*>(&documents::Documents())).Get(L"AddInCount", count), S_OK);
    EXPECT_EQ(LongOf(count), 2);
    ASSERT_EQ(com::DispatchDriver(static_cast<IDispatch*>(&documents::Documents()))
                  .Get(L"AddIn", secondAddIn, {Variant(2L)}), S_OK);
    // Indexes run from 1 to count: with two add-ins, 0 and 3 give a null object, and 3 an empty
    // ProgID.
    EXPECT_EQ(ObjectOf(secondAddIn), AddIns().GetAddinByIndex(2));
    EXPECT_EQ(AddIns().GetAddinProgID(1), kLogger);
    EXPECT_EQ(AddIns().GetAddinById(kSecondId), AddIns().GetAddinByIndex(2));
    EXPECT_EQ(AddIns().GetAddinByIndex(0), nullptr);
    EXPECT_EQ(AddIns().GetAddinByIndex(3), nullptr);
    EXPECT_EQ(AddIns().GetAddinProgID(3), L"");
    EXPECT_EQ(CurrentAddIn(), nullptr) << "loading leaves no current add-in";
}

TEST_F(AddInTest, HelpRowsOfEvent167FillTheHelpListAndOtherShapesAddNothing)
{
    WriteList({kLogger, kSecond});
    // Two rows from Logger and one from Second make three items; the first column becomes the text
    // and the second the Tag. Second's array holds VARIANTs, so both element types are covered.
    Answer(L"Logger", 167, TextArray(1, 2, 1, 2));
    Answer(L"Second", 167, TextArray(1, 1, 1, 2, VT_VARIANT));
    LoadIde();
    ASSERT_EQ(workspace.liHelp.ItemCount(), 3);
    EXPECT_EQ(workspace.liHelp.ListItems(1).Text(), L"1,1");
    EXPECT_EQ(workspace.liHelp.ListItems(1).Tag, L"1,2");
    EXPECT_EQ(workspace.liHelp.ListItems(2).Text(), L"2,1");
    EXPECT_EQ(workspace.liHelp.ListItems(3).Tag, L"1,2");
    ASSERT_NE(workspace.liHelp.SelectedItem(), nullptr);
    // Logger's first row is item 1 and Second's is item 3, so the selection ends on 3.
    EXPECT_EQ(workspace.liHelp.SelectedItem()->Index(), 3) << "each add-in's first row is selected in turn";
    for (const AddInCall& call : Events()) {
        if (call.event == 167) {
            EXPECT_EQ(call.types[0], VT_NULL);
        }
    }

    // Each shape departs from the accepted form, a 1-based two-dimensional array with two columns
    // of texts.
    struct Shape { const char* what; Variant answer; };
    const Shape shapes[] = {
        {"one dimension", [] {
             Variant list;
             // A vector with elements 1 and 2 but a single dimension, which TextArray cannot make.
             SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 1, 2);
             V_VT(list.Receive()) = VT_ARRAY | VT_BSTR;
             V_ARRAY(const_cast<VARIANT*>(&list.Get())) = array;
             return list;
         }()},
        {"one column", TextArray(1, 3, 1, 1)},
        {"0-based", TextArray(0, 1, 0, 1)},
        {"numbers", TextArray(1, 2, 1, 2, VT_I4)},
        {"no array", Variant(L"help.chm")},
    };
    for (const Shape& shape : shapes) {
        // Emptied each time, so a count of 0 shows that this reload added nothing. Second's empty
        // answer keeps its row from the first part from returning.
        workspace.liHelp.Clear();
        Answer(L"Logger", 167, shape.answer);
        Answer(L"Second", 167, Variant());
        AddIns().LoadAddIns(static_cast<IDispatch*>(&documents::Documents()), Tree());
        EXPECT_EQ(workspace.liHelp.ItemCount(), 0) << shape.what;
        EXPECT_EQ(AddIns().count(), 2) << shape.what;
    }
}

TEST_F(AddInTest, ShutDownSendsEach23Then251AndReleasesThem)
{
    WriteList({kLogger, kSecond});
    LoadIde();
    // Drops the events of the load, so that the list below holds those of the shut-down alone.
    calls.clear();
    UnloadVelkast();
    EXPECT_EQ(EventIds(), (std::vector<long>{23, 251, 23, 251}));
    EXPECT_EQ(Events()[0].addIn, L"Logger");
    EXPECT_EQ(Events()[2].addIn, L"Second");
    EXPECT_EQ(Events()[0].types[0], VT_BSTR);
    EXPECT_EQ(AddIns().count(), 0);
}

TEST_F(AddInTest, CountZeroLoadsNothingAndEveryDispatchedEventAnswersZero)
{
    WriteListText("[AddIns]\r\nCount=0\r\n1Addin=VelkTestAddIns.Logger\r\n");
    velkast::testing::DialogResponder responder(L"");
    LoadIde();
    EXPECT_EQ(AddIns().count(), 0);
    // The project names Logger as its builder, yet Logger is not loaded, so the dispatch below
    // finds no add-in to ask.
    MakeProject(L"zero", kLoggerId);
    EXPECT_EQ(Text(DispatchAddInEvent(22, Variant(L"x"))), L"0");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(responder.Boxes().empty());
}

TEST_F(AddInTest, AnUnregisteredProgIdGivesOneMessageAndKeepsIdMinusOne)
{
    WriteList({L"VelkTest.Missing", kLogger});
    velkast::testing::DialogResponder responder(L"");
    LoadIde();
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Add-in 'VelkTest.Missing' can not be loaded!");
    EXPECT_EQ(responder.Boxes()[0].title, L"VelkastAddInTests");
    EXPECT_EQ(AddIns().count(), 2);
    // The failed entry still counts, so count is 2 while index 1 has no object.
    EXPECT_EQ(AddIns().GetAddinByIndex(1), nullptr);
    EXPECT_EQ(AddIns().GetAddinProgID(1), L"");
    EXPECT_EQ(AddIns().GetAddinById(-1), nullptr) << "the failed entry's id finds no object";
    EXPECT_NE(AddIns().GetAddinById(kLoggerId), nullptr);
}

TEST_F(AddInTest, WithoutAListFileTheBuilderIsListed)
{
    std::error_code ignored;
    fs::remove(clsAddIns::ListFileName(), ignored);
    velkast::testing::DialogResponder responder(L"");
    LoadIde();
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Add-in 'VelkCBuilder.Builder' can not be loaded!");
    EXPECT_EQ(AddIns().count(), 1);
}

TEST_F(AddInTest, FailingAddInsWriteTheEventLogEntryAndShowNoBox)
{
    WriteList({kNoEvent, kLogger});
    // The log entry shows the low word alone: 0x800A0005 becomes 0x5.
    Fail(L"Logger", 19, static_cast<HRESULT>(0x800A0005), L"Invalid procedure call or argument");
    velkast::testing::DialogResponder responder(L"");
    LoadIde();
    // DispatchAddInEvent asks the current add-in, so one is chosen first; 13 is the id of the
    // class without OnEvent, as the lookup below confirms.
    AddIns().SetCurrentAddIn(13);
    ASSERT_NE(CurrentAddIn(), nullptr);
    EXPECT_EQ(Text(DispatchAddInEvent(18, Variant(L"a.cpp"))), L"0");
    EXPECT_EQ(LastAddInErrorEntry(), L"Error of addin: 0x1B6::Object doesn't support this property or method");
    EXPECT_EQ(AddIns().GetAddinById(13), AddIns().GetAddinByIndex(1)) << "an add-in without OnEvent still loads";

    AddIns().SetCurrentAddIn(kLoggerId);
    EXPECT_EQ(Text(DispatchAddInEvent(19, Variant(L"a.cpp"))), L"0");
    EXPECT_EQ(LastAddInErrorEntry(), L"Error of addin: 0x5::Invalid procedure call or argument");
    EXPECT_TRUE(responder.Boxes().empty());
}

TEST_F(AddInTest, TheLocalServerAddInAddsAToolsItemWhose130And131Arrive)
{
    WriteList({kLocal});
    LoadIde();
    ASSERT_EQ(AddIns().count(), 1);
    ASSERT_NE(AddIns().GetAddinById(kLocalId), nullptr);
    std::vector<std::wstring> log = LocalLog();
    // The first line is its 250 call, the second the result of AddMenu, which it calls while
    // connecting.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].substr(0, 4), L"250 ");
    EXPECT_EQ(log[1], L"AddMenu 0");
    ASSERT_TRUE(main.mnuTools.Exists(1));
    EXPECT_EQ(main.mnuTools(1).Caption(), L"Local tool");
    EXPECT_FALSE(main.mnuTools(1).Enabled());
    EXPECT_TRUE(main.mnuToolsSep.Visible());

    AddIns().SetCurrentAddIn(kLocalId);
    // Opening the Tools menu sends 130, whose answer decides whether the item is enabled; the
    // click on the item then sends 131.
    main.mnuToolsMenu.Click();
    EXPECT_TRUE(main.mnuTools(1).Enabled()) << "its answer to 130 enables it";
    main.mnuTools(1).Click();
    log = LocalLog();
    EXPECT_EQ(log[log.size() - 2], L"130 Local tool");
    EXPECT_EQ(log.back(), L"131 Local tool");
    AddIns().UnloadAddins();
    log = LocalLog();
    EXPECT_EQ(log[log.size() - 2].substr(0, 2), L"23");
    EXPECT_EQ(log.back().substr(0, 3), L"251");
}
