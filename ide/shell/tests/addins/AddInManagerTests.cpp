// The add-in manager under Wine: its entries, OK rewriting the list file and
// reloading the add-ins, Install probing a server file's classes.
#include "AddInFixture.h"

#include "AddInEvents.h"
#include "clsAddIns.h"
#include "frmAddIns.h"

#include "Application.h"
#include "DialogResponder.h"

#include <fstream>

using namespace velkast;
using namespace velkast::shell;
using namespace velkast::shell::testing;
using velkast::com::Variant;

namespace {

// Operates the add-in manager through its own controls and then checks its entries, the list file
// and the events the add-ins got. A test writes a list, calls LoadIde, opens the form with
// OpenManager and closes it with OK, Cancel or the close box; Install works on the form while it
// is open. ListValue reads one key of the list file through the profile functions and gives
// "(none)" for a missing key, so an absent key can be told from an empty one.
std::wstring ListValue(const wchar_t* key)
{
    wchar_t value[256] = {};
    GetPrivateProfileStringW(L"AddIns", key, L"(none)", value, 256, clsAddIns::ListFileName().c_str());
    return value;
}

class AddInManager : public AddInTest {
protected:
    // The menu click returns with the form still open, so the form is then looked up among the
    // program's forms. A miss throws, which ends the test as failed.
    frmAddIns& OpenManager()
    {
        main.mnuToolAddinManager.Click();
        for (forms::Form* form : forms::Forms()) {
            if (auto* manager = dynamic_cast<frmAddIns*>(form); manager && manager->Loaded())
                return *manager;
        }
        throw std::runtime_error("the add-in manager is not open");
    }

    // One text per entry: its caption, + if checked or - if not, then its ItemData. "Test logger
    // (VelkTestAddIns.Logger) +1" is checked and holds 1.
    std::vector<std::wstring> Entries(frmAddIns& manager)
    {
        std::vector<std::wstring> entries;
        for (long i = 0; i < manager.lstAddIn.ListCount(); ++i) {
            entries.push_back(manager.lstAddIn.List(i) + (manager.lstAddIn.Checked(i) ? L" +" : L" -") +
                              std::to_wstring(manager.lstAddIn.ItemData(i)));
        }
        return entries;
    }

    // Install with the file typed into the open dialog; the boxes shown.
    std::vector<velkast::testing::DialogResponder::Box> Install(frmAddIns& manager, const std::wstring& file)
    {
        // Has to exist before the press, since the button's file dialog holds Press until it is
        // answered. make_preferred turns slashes into backslashes.
        velkast::testing::DialogResponder responder(fs::path(file).make_preferred().wstring());
        Press(manager.cmdInstall.hWnd());
        return responder.Boxes();
    }
};

}

TEST_F(AddInManager, EntriesNameTheLoadedAddInsAndUncheckingAllWritesCountZero)
{
    WriteList({kLogger, L"VelkTest.Missing", kSecond});
    {
        velkast::testing::DialogResponder responder(L"");
        LoadIde();
    }
    frmAddIns& manager = OpenManager();
    EXPECT_EQ(manager.Caption(), L"Manage Add Ins");
    EXPECT_FALSE(main.Enabled()) << "the main window waits while the dialog is open";
    // ItemData is the position in the list file, so the failed second ProgID leaves a gap between
    // 1 and 3.
    EXPECT_EQ(Entries(manager), (std::vector<std::wstring>{L"Test logger (VelkTestAddIns.Logger) +1",
                                                           L"Second logger (VelkTestAddIns.Second) +3"}))
        << "an add-in that failed to load has no entry";
    Press(manager.cmdHelp.hWnd());
    for (long i = 0; i < manager.lstAddIn.ListCount(); ++i)
        manager.lstAddIn.SetChecked(i, false);
    calls.clear();
    Press(manager.cmdOK.hWnd());
    EXPECT_FALSE(manager.Loaded());
    EXPECT_TRUE(main.Enabled());
    EXPECT_EQ(ListValue(L"Count"), L"0");
    EXPECT_EQ(ListValue(L"1Addin"), kLogger) << "older keys stay; Count bounds what is read";
    EXPECT_EQ(AddIns().count(), 0);
    EXPECT_EQ(EventIds(), (std::vector<long>{23, 251, 23, 251})) << "the old add-ins were disconnected";
}

TEST_F(AddInManager, CancelWritesNothingAndTheCloseBoxEnablesTheMainWindow)
{
    WriteList({kLogger});
    LoadIde();
    frmAddIns& manager = OpenManager();
    // Without a change, the list file would look the same after Cancel as after OK.
    manager.lstAddIn.SetChecked(0, false);
    Press(manager.cmdCancel.hWnd());
    EXPECT_TRUE(main.Enabled());
    EXPECT_EQ(ListValue(L"Count"), L"1");
    frmAddIns& again = OpenManager();
    SendMessageW(again.hWnd(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(again.Loaded());
    EXPECT_TRUE(main.Enabled());
}

TEST_F(AddInManager, InstallAddsTheServersAddInCheckedOnceAndOkLoadsIt)
{
    WriteList({kSecond});
    LoadIde();
    frmAddIns& manager = OpenManager();
    EXPECT_TRUE(Install(manager, TEST_ADDINS_DLL).empty());
    ASSERT_EQ(manager.lstAddIn.ListCount(), 2);
    // Logger is not loaded yet, so its ItemData is -1 rather than a list position.
    EXPECT_EQ(Entries(manager)[1], L"Test logger (VelkTestAddIns.Logger) +-1");
    EXPECT_EQ(manager.lstAddIn.ListIndex(), 1);
    const std::vector<AddInCall> probe = Events(L"Logger");
    ASSERT_EQ(probe.size(), 1u) << "the candidate gets event -1 and is let go";
    EXPECT_EQ(probe[0].event, -1);
    EXPECT_EQ(probe[0].types[0], VT_DISPATCH);

    // Undoes the check and moves the selection away, so that the second Install has something to
    // restore.
    manager.lstAddIn.SetChecked(1, false);
    manager.lstAddIn.SetListIndex(0);
    EXPECT_TRUE(Install(manager, TEST_ADDINS_DLL).empty());
    EXPECT_EQ(manager.lstAddIn.ListCount(), 2) << "an entry already listed is checked again";
    EXPECT_TRUE(manager.lstAddIn.Checked(1));
    EXPECT_EQ(manager.lstAddIn.ListIndex(), 1);

    Press(manager.cmdOK.hWnd());
    EXPECT_EQ(ListValue(L"Count"), L"2");
    // Profile keys are matched without regard to case, so 1AddIn also finds a key written as
    // 1Addin.
    EXPECT_EQ(ListValue(L"1AddIn"), kSecond);
    EXPECT_EQ(ListValue(L"2AddIn"), kLogger);
    ASSERT_EQ(AddIns().count(), 2);
    EXPECT_EQ(AddIns().GetAddinProgID(2), kLogger);
}

TEST_F(AddInManager, ServersThatOfferNoAddInGiveTheirMessages)
{
    WriteList({kSecond});
    LoadIde();
    frmAddIns& manager = OpenManager();
    auto boxes = Install(manager, NOT_ADDIN_DLL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"This ActiveX server is not a regular Velkast add-in");

    const fs::path plain = folder / L"plain.dll";
    // The stream is a temporary and closes here, so the file is complete before Install reads it.
    std::ofstream(plain) << "not a server";
    boxes = Install(manager, plain.wstring());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.find(L"This doesn't appear to be ActiveX server"), 0u);
    EXPECT_NE(boxes[0].text.find(L"Can't load type library of the ActiveX server"), std::wstring::npos);

    // A copy of the add-ins' server is not what their ProgIDs name.
    const fs::path copy = folder / L"copy.dll";
    // The copy holds the same classes, but the registry still names the original file for them,
    // which is why it is refused.
    fs::copy_file(fs::path(TEST_ADDINS_DLL), copy);
    boxes = Install(manager, copy.wstring());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"This ActiveX server is not a regular Velkast add-in");
    EXPECT_EQ(manager.lstAddIn.ListCount(), 1);
    EXPECT_TRUE(Events(L"Logger").empty()) << "no object of another file's classes is made";
    Press(manager.cmdCancel.hWnd());
}

TEST_F(AddInManager, OkWithAProjectOpenSends22And168ToTheProjectsAddIn)
{
    WriteList({kLogger, kSecond});
    LoadIde();
    const fs::path project = MakeProject(L"managed", kLoggerId);
    frmAddIns& manager = OpenManager();
    // Making the project may send events of its own, which must not mix with those that OK causes.
    calls.clear();
    Press(manager.cmdOK.hWnd());
    ASSERT_NE(CurrentAddIn(), nullptr);
    EXPECT_EQ(CurrentAddIn(), AddIns().GetAddinById(kLoggerId));
    const std::vector<long> logger = EventIds(L"Logger");
    // OK first disconnects and reconnects the add-ins, so 22 and 168 are looked for at the end,
    // after those events.
    ASSERT_GE(logger.size(), 4u);
    EXPECT_EQ(std::vector<long>(logger.end() - 2, logger.end()), (std::vector<long>{22, 168}));
    // EventIds and Events keep the same order, so size - 2 is the call of event 22, whose first
    // argument is the project's path.
    EXPECT_EQ(Events(L"Logger")[logger.size() - 2].texts[0], project.wstring());
    for (long id : EventIds(L"Second"))
        EXPECT_NE(id, 22);
}
