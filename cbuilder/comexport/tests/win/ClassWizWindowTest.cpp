// The COM export wizard on the ledger inside the IDE's windows, driven by
// messages under the null driver: the tree's keys and pictures and the list
// and status text of each selection, a listed class opened by a double
// click, the File menu's states read with the menu functions, the "New"
// commands without a class, the answers to "C&hange DISPID", the delete
// question, the check and the close with errors, the place kept only when
// the window was not minimised, and the splitter's bounds.
#include "LedgerInIde.h"

#include "ComExportWindows.h"
#include "frmClassWiz.h"

#include "frmOutput.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "FileTimes.h"
#include "PumpUntil.h"

#include "Settings.h"

#include <commctrl.h>

namespace cbuilder::comexport::testing {
namespace {

namespace fs = std::filesystem;
using velkast::forms::Node;
using velkast::testing::DialogResponder;

// The fixture deletes this key's settings before and after a test, and the place test reads them
// back; all go through this one name, so a different spelling in one spot would leave a stale
// place behind.
constexpr wchar_t kSettingsApp[] = L"VelkCBuilder";
// Twips in a pixel of the screen (96 dots an inch).
constexpr double kPixel = 15;

// The File menu's items by position.
enum FilePosition { NEW_CLASS = 0, CLASS_PROPERTIES = 1, NEW_METHOD = 3, NEW_PROPERTY = 4, NEW_EVENT = 5,
                    // Counted from zero, as MF_BYPOSITION wants. The missing numbers 2, 8 and 11
                    // are the separators, so an item added to the menu shifts each value after it.
                    DELETE_MEMBER = 6, CHANGE_DISPID = 7, UPDATE_PROJECT = 9, CHECK = 10, CLOSE = 12 };

// Gives each test a freshly opened ledger, a loaded output window and a wizard over the shared
// library. The wizard works on the library that IdOf and SetId look into, so a test can act
// through the window and check the project, or change the project and refresh the window.
class ClassWizWindow : public LedgerInIdeTest {
protected:
    void SetUp() override
    {
        LedgerInIdeTest::SetUp();
        // Deleted before the wizard opens, since the wizard takes its place from these settings
        // and a kept one would replace the defaults the place test expects.
        velkast::forms::DeleteSetting(kSettingsApp, L"Settings");
        output.Load();
        OpenLedger();
        wizard = OpenWizard();
    }
    void TearDown() override
    {
        // Closing the wizard writes its place, so the settings are deleted only after this; the
        // other way round they would leak into the next test.
        CloseWizard();
        output.Unload();
        velkast::forms::DeleteSetting(kSettingsApp, L"Settings");
        LedgerInIdeTest::TearDown();
    }

    std::unique_ptr<frmClassWiz> OpenWizard()
    {
        // The form only refers to the ledger opened before it, so OpenLedger has to come first.
        // The view is filled before the window is shown.
        auto opened = std::make_unique<frmClassWiz>(library, BuilderTypeTable());
        opened->RefreshView();
        opened->Show();
        return opened;
    }
    void CloseWizard()
    {
        // A test may have closed the window itself, and then there is nothing left to unload.
        // Otherwise a definition left with errors makes the wizard ask whether to close anyway;
        // the responder says yes, or the teardown would hang on that question.
        if (wizard && wizard->Loaded()) {
            DialogResponder closeAnyway(L"", IDYES);
            wizard->Unload();
        }
        wizard.reset();
    }

    velkast::forms::TreeView& Tree() { return wizard->tvTreeView; }
    Node& NodeKeyed(const wchar_t* key) { return Tree().Nodes(key); }
    std::vector<std::wstring> ChildKeys(const wchar_t* key) { return ChildNodeKeys(Tree(), key); }
    // The list's rows: text and type column.
    std::vector<std::pair<std::wstring, std::wstring>> ListRows()
    {
        std::vector<std::pair<std::wstring, std::wstring>> rows;
        // The list's rows count from 1 and the vector's from 0, so row 9 is ListRows()[8].
        for (long row = 1; row <= wizard->lvListView.ItemCount(); ++row)
            rows.emplace_back(wizard->lvListView.ListItems(row).Text(), wizard->lvListView.ListItems(row).SubItems(1));
        return rows;
    }
    std::wstring Status() { return wizard->sbStatusBar.SimpleText(); }
    // Made out of date, the library reads as the earliest time the file
    // system keeps, long before 1980.
    std::int64_t LibraryTime() { return library.os->LastWriteTime(Name("ledger.tlb")).value_or(-1); }

    // Double-clicks a row of the list as the mouse does.
    void DoubleClickRow(const std::wstring& text)
    {
        // Turns a row's text into a mouse position and sends the four messages of a double click
        // there. Only the first row with that text is clicked, and a text that is not listed fails
        // the test instead of passing silently.
        velkast::forms::ListView& list = wizard->lvListView;
        for (long row = 1; row <= list.ItemCount(); ++row) {
            if (list.ListItems(row).Text() != text)
                continue;
            // LVM_GETITEMRECT reads from the left field which part of the row is wanted, then
            // overwrites the whole rectangle with its bounds.
            RECT place{LVIR_LABEL, 0, 0, 0};
            // The message counts rows from 0, the wizard's list from 1.
            SendMessageW(list.hWnd(), LVM_GETITEMRECT, row - 1, reinterpret_cast<LPARAM>(&place));
            // Four pixels into the label and halfway down it: a label from 20 to 36 is hit at
            // height 28.
            const LPARAM at = MAKELPARAM(place.left + 4, (place.top + place.bottom) / 2);
            // Windows reports a double click as down, up, double click, up; the second press
            // arrives as WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN.
            SendMessageW(list.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
            SendMessageW(list.hWnd(), WM_LBUTTONUP, 0, at);
            SendMessageW(list.hWnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            SendMessageW(list.hWnd(), WM_LBUTTONUP, 0, at);
            // Lets work the click has queued finish before the caller looks at the tree.
            velkast::forms::DoEvents();
            return;
        }
        ADD_FAILURE() << "no row " << velkast::com::AnsiFromWide(text);
    }

    std::vector<std::wstring> OutputRows() { return RowTexts(output.lstView); }

    // Sets the id behind the wizard's back, straight in the project tree, so the caller has to
    // refresh the view afterwards. The class must exist in the project. There is no stop at the
    // first match: overloads sharing the name all get the id.
    void SetId(const std::string& className, const std::string& member, std::int32_t id)
    {
        std::unique_ptr<ClassObject> cls = library.projectTree->files().FindClass(className, FILETYPE_DEFINITION);
        for (std::int32_t index = 1; index <= cls->CountFunc(); ++index)
            if (cls->func(index).Name == member)
                cls->SetFuncUserId(cls->func(index).KeyVal, id);
        library.projectTree->Save();
    }

    // Declared before the wizard and so destroyed after it, should a test end without the usual
    // close.
    velkast::shell::frmOutput output;
    std::unique_ptr<frmClassWiz> wizard;
};

// Checks keys, pictures, captions and list rows for one selection after another. A key is a prefix
// for the kind, the member's name and a three-digit number that counts members from 0 across all
// classes, so adding a member to a ledger header shifts the keys after it throughout these tests.
TEST_F(ClassWizWindow, TheTreeHoldsTheExportableClassesAndTheListAndStatusFollowTheSelection)
{
    // The pictures reach the tree and the list as they are made.
    const HIMAGELIST pictures = TreeView_GetImageList(Tree().hWnd(), TVSIL_NORMAL);
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(ListView_GetImageList(wizard->lvListView.hWnd(), LVSIL_SMALL), pictures);
    // The highest picture number expected below is 18, for an event, so a shorter image list could
    // not serve it.
    EXPECT_GE(ImageList_GetImageCount(pictures), 18);
    Node& root = NodeKeyed(L"root");
    EXPECT_EQ(root.Text(), L"ledger");
    EXPECT_EQ(root.Image(), 12);
    EXPECT_EQ(root.ExpandedImage(), 13);
    EXPECT_TRUE(root.Expanded());
    // A tagged class without the COM object base is left out, one with the
    // base and no tag is shown.
    EXPECT_EQ(ChildKeys(L"root"),
              (std::vector<std::wstring>{L"cls_CAccount", L"cls_CClerk", L"cls_CToken", L"cls_CVault", L"cls_CMemo"}));
    EXPECT_EQ(NodeKeyed(L"cls_CMemo").Image(), 14);
    const std::vector<std::wstring> account = ChildKeys(L"cls_CAccount");
    // Four properties with a get and a put each make 8, then come 9 methods and 2 events: numbers
    // 0 to 7, 8 to 16, and 17 to 18.
    ASSERT_EQ(account.size(), 19u);
    EXPECT_EQ(account[0], L"get_Owner000");
    EXPECT_EQ(account[1], L"set_Owner001");
    EXPECT_EQ(account[7], L"set_Partner007") << "a put by reference is a put";
    EXPECT_EQ(account[8], L"mtd_Deposit008");
    EXPECT_EQ(account[17], L"evt_Changed017");
    // CAccount uses up 000 to 018, so the first member of CClerk gets 019.
    EXPECT_EQ(ChildKeys(L"cls_CClerk")[0], L"get_Name019") << "the number runs on over the classes";
    EXPECT_EQ(NodeKeyed(L"mtd_Deposit008").Image(), 15);
    EXPECT_EQ(NodeKeyed(L"evt_Changed017").Image(), 18);

    root.Select();
    EXPECT_EQ(wizard->lblList.Caption(), L"Classes of project 'ledger'");
    EXPECT_EQ(ListRows().front(), (std::pair<std::wstring, std::wstring>{L"CAccount", L"Class"}));
    EXPECT_EQ(ListRows().size(), 5u);
    EXPECT_EQ(Status(), L"");

    NodeKeyed(L"cls_CAccount").Select();
    EXPECT_EQ(wizard->lblList.Caption(), L"Methods of CAccount");
    EXPECT_EQ(ListRows().size(), 19u);
    EXPECT_EQ(ListRows()[8], (std::pair<std::wstring, std::wstring>{L"Deposit", L"Method"}));
    // The ninth row carries number 008, because rows count from 1 and key numbers from 0.
    EXPECT_EQ(wizard->lvListView.ListItems(9).Key(), L"mtd_Deposit008");

    NodeKeyed(L"mtd_Withdraw009").Select();
    EXPECT_EQ(wizard->lblList.Caption(), L"Parameters of Withdraw");
    EXPECT_EQ(ListRows(), (std::vector<std::pair<std::wstring, std::wstring>>{{L"amount", L"long"},
                                                                             {L"outBalance", L"long*"}}));
    EXPECT_EQ(wizard->lvListView.ListItems(2).Key(), L"prm_2");
    // 0x10 is 16, the id the check test later gives to Deposit to provoke a duplicate.
    EXPECT_EQ(Status(), L"VT_HRESULT Withdraw(long amount,long* outBalance) with DISPID = 0x10");
    NodeKeyed(L"get_Owner000").Select();
    EXPECT_EQ(Status(), L"VT_HRESULT Owner(BSTR* outValue) with DISPID = 0x1");
    NodeKeyed(L"mtd_Deposit008").Select();
    // Deposit has no id of its own. That is kept as -1, which reads as 0xFFFFFFFF when shown as 32
    // bits of hex.
    EXPECT_EQ(Status(), L"VT_I4 Deposit(long amount) with DISPID = 0xFFFFFFFF");

    // Back on a class the status text is cleared.
    NodeKeyed(L"cls_CToken").Select();
    EXPECT_EQ(Status(), L"");
}

TEST_F(ClassWizWindow, DoubleClickingAListedClassOrMemberOpensItInTheTree)
{
    NodeKeyed(L"root").Select();
    DoubleClickRow(L"CClerk");
    ASSERT_TRUE(Tree().SelectedItem());
    EXPECT_EQ(Tree().SelectedItem()->Key(), L"cls_CClerk");
    EXPECT_TRUE(NodeKeyed(L"cls_CClerk").Expanded());
    EXPECT_EQ(wizard->lblList.Caption(), L"Methods of CClerk");

    // Works only because the double click before it has filled the list with CClerk's members.
    // Count is number 21: CAccount takes 0 to 18 and the two accessors of Name take 19 and 20.
    DoubleClickRow(L"Count");
    EXPECT_EQ(Tree().SelectedItem()->Key(), L"mtd_Count021");
    EXPECT_EQ(wizard->lblList.Caption(), L"Parameters of Count");
    EXPECT_EQ(ListRows().size(), 3u);
    // A parameter has no node to open.
    DoubleClickRow(L"suffix");
    EXPECT_EQ(Tree().SelectedItem()->Key(), L"mtd_Count021");
    EXPECT_EQ(ListRows().size(), 3u);
}

TEST_F(ClassWizWindow, TheFileMenuIsInOrderAndItsItemsFollowTheSelection)
{
    // The empty captions are the separators, which have no text.
    const wchar_t* const captions[] = {L"&New class", L"&Class properties", L"", L"New &method", L"New &property",
                                       L"New &event", L"&Delete method / property / event", L"C&hange DISPID", L"",
                                       L"&Update project", L"C&heck OLE definitions", L"", L"C&lose"};
    ASSERT_EQ(GetMenuItemCount(wizard->mnuFile.SubMenu()), 13);
    for (int position = 0; position < 13; ++position)
        EXPECT_EQ(ItemCaption(wizard->mnuFile, position), captions[position]) << position;
    EXPECT_EQ(GetMenuState(wizard->mnuFile.SubMenu(), 2, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR));

    // One selection and the item states it must lead to. The cases share one window and run in
    // order, so a case can depend on the one before it.
    struct Case {
        const wchar_t* selected;  // null: nothing
        bool classItems, deleteItem;
    };
    const Case cases[] = {
        {L"root", false, false},
        {L"cls_CAccount", true, false},
        {L"evt_Closed018", true, true},
        {L"set_Owner001", true, true},
        // With nothing selected Delete keeps its state.
        {nullptr, false, true},
        {L"cls_CMemo", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected ? velkast::com::AnsiFromWide(c.selected) : "nothing");
        // A null key clears the selection through the tree control itself, as there is no node to
        // select. Delete is then still enabled only because the case before it selected a
        // property; moving the null case behind a class would turn its expected value round.
        if (c.selected)
            NodeKeyed(c.selected).Select();
        else
            TreeView_SelectItem(Tree().hWnd(), nullptr);
        // Change DISPID follows the class here, not the member: it is enabled on a bare class,
        // where choosing it does nothing.
        for (int position : {CLASS_PROPERTIES, NEW_METHOD, NEW_PROPERTY, NEW_EVENT, CHANGE_DISPID})
            EXPECT_EQ(ItemEnabled(*wizard, wizard->mnuFile, position), c.classItems) << position;
        EXPECT_EQ(ItemEnabled(*wizard, wizard->mnuFile, DELETE_MEMBER), c.deleteItem);
        for (int position : {NEW_CLASS, UPDATE_PROJECT, CHECK, CLOSE})
            EXPECT_TRUE(ItemEnabled(*wizard, wizard->mnuFile, position)) << position;
    }
}

TEST_F(ClassWizWindow, TheNewCommandsWithoutAClassBeepAndSaySelectTheClassFirst)
{
    NodeKeyed(L"root").Select();
    DialogResponder responder(L"");
    // Choose sends the command straight to the form without asking whether the item is enabled, so
    // the handlers' own check for a class is what gets tested.
    for (velkast::forms::Menu* item : {&wizard->mnuNewMethod, &wizard->mnuNewProperty, &wizard->mnuNewEvent})
        Choose(*wizard, *item);
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, L"Select the class first!");
        EXPECT_EQ(box.title, L"VelkCBuilder");
        EXPECT_EQ(box.icon, UINT(MB_ICONINFORMATION));
    }
    // The other class and member commands do nothing without a member.
    NodeKeyed(L"cls_CAccount").Select();
    DialogResponder none(L"");
    Choose(*wizard, wizard->mnuDelete);
    Choose(*wizard, wizard->mnuChangeDispId);
    EXPECT_TRUE(none.Boxes().empty());
}

// Runs a list of answers through the input box, one after another on the same member. Each case
// starts from the id the previous one left, so the proposed default is that id in hex: after 31
// the box offers 0x1F, after -1 it offers 0xFFFFFFFF. Inserting or moving a case means adjusting
// the default of the next.
TEST_F(ClassWizWindow, AChangedDispIdIsHexAfter0xOrDecimalWithin32BitsAndMakesTheLibraryOutOfDate)
{
    RunPass();
    struct Case {
        const wchar_t* answer;  // null: the input box is cancelled
        std::int32_t id;
        const wchar_t* refusal;
        const wchar_t* shownDefault;  // what the box proposes
    };
    // Refusals quote the answer in capitals, so 0xG1 comes back as 0XG1. 0xFFFFFFFF fits 32 bits
    // and is stored as -1, while 0x100000000 needs a 33rd bit and is refused. A bare 0x is neither
    // refused nor taken: no message, and the id stays.
    const Case cases[] = {
        {L"0x1F", 31, nullptr, L"0xFFFFFFFF"},
        {L"31", 31, nullptr, L"0x1F"},
        {L"0xG1", 31, L"0XG1 is not a hex number!", L"0x1F"},
        {L"-1", -1, nullptr, L"0x1F"},
        {L"0x1f", 31, nullptr, L"0xFFFFFFFF"},
        {L"0xFFFFFFFF", -1, nullptr, L"0x1F"},
        {L"0x", -1, nullptr, L"0xFFFFFFFF"},
        {L"0x100000000", -1, L"0X100000000 is not a hex number!", L"0xFFFFFFFF"},
        {L"99999999999", -1, L"99999999999 is not a number!", L"0xFFFFFFFF"},
        {L"twelve", -1, L"TWELVE is not a number!", L"0xFFFFFFFF"},
        {nullptr, -1, nullptr, L"0xFFFFFFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? velkast::com::AnsiFromWide(c.answer) : "cancelled");
        // Undoes the out-of-date mark of the previous case; without this a refused or cancelled
        // answer would seem to have changed the library.
        velkast::testing::SetLastWriteTime(Name("ledger.tlb"), -1);
        NodeKeyed(L"mtd_Deposit008").Select();
        std::wstring prompt, title, proposed;
        // Set up before the command is chosen, because the input box is modal and Choose returns
        // only once it is closed. The step runs from inside the box's own message loop.
        const auto answer = WhenShown(L"frmInputBox", [&](velkast::forms::Form& box) {
            auto& input = dynamic_cast<velkast::forms::TextBox&>(*box.ControlNamed(L"txtInput"));
            title = box.Caption();
            prompt = dynamic_cast<velkast::forms::Label&>(*box.ControlNamed(L"lblPrompt")).Caption();
            // Read before the answer is typed, as SetText replaces the proposal.
            proposed = input.Text();
            if (c.answer)
                input.SetText(c.answer);
            // A null answer leaves the text alone and presses Cancel.
            Press(box.ControlNamed(c.answer ? L"cmdOK" : L"cmdCancel")->hWnd());
        });
        DialogResponder responder(L"");
        Choose(*wizard, wizard->mnuChangeDispId);
        EXPECT_EQ(title, L"New DISPID");
        EXPECT_EQ(prompt, L"Enter new DISPID for 'Deposit'\r\nEnter numerical HEX value preceeded with 0x, or "
                          L"normal decimal value");
        EXPECT_EQ(proposed, c.shownDefault);
        EXPECT_EQ(IdOf("CAccount", "Deposit"), c.id);
        const auto boxes = responder.Boxes();
        ASSERT_EQ(boxes.size(), c.refusal ? 1u : 0u);
        if (c.refusal) {
            EXPECT_EQ(boxes[0].text, c.refusal);
            EXPECT_EQ(boxes[0].icon, UINT(MB_ICONERROR));
        }
        // Only a change makes the library older than every source.
        const bool changed = c.answer && !c.refusal && std::wstring(c.answer) != L"0x";
        // An accepted answer counts as a change even when the id stays the same: the second case
        // enters 31 over 31 and still makes the library out of date.
        EXPECT_EQ(LibraryTime() < clsOLEClasses::kMissingLibraryTime, changed);
    }
}

// Answers the delete question first with No, which must leave header and tree untouched, then with
// Yes. The declaration goes from the header, whereas the body stays in the source inside a
// comment.
TEST_F(ClassWizWindow, DeletingAMemberAsksThenTakesItsDeclarationAndCommentsItsBodyOut)
{
    const std::string header = FileText(folder / "Account.h");
    NodeKeyed(L"mtd_Double010").Select();
    {
        DialogResponder no(L"", IDNO);
        Choose(*wizard, wizard->mnuDelete);
        ASSERT_EQ(no.Boxes().size(), 1u);
        EXPECT_EQ(no.Boxes()[0].text, L"Are you sure you want to remove method 'Double' from the class CAccount?");
        EXPECT_EQ(no.Boxes()[0].icon, UINT(MB_ICONQUESTION));
    }
    EXPECT_EQ(FileText(folder / "Account.h"), header);
    EXPECT_EQ(ChildKeys(L"cls_CAccount").size(), 19u);

    DialogResponder yes(L"", IDYES);
    NodeKeyed(L"mtd_Double010").Select();
    Choose(*wizard, wizard->mnuDelete);
    EXPECT_EQ(yes.Boxes().size(), 1u);
    EXPECT_EQ(FileText(folder / "Account.h").find("Double("), std::string::npos);
    const std::string source = FileText(folder / "Account.cpp");
    const std::size_t body = source.find("void CAccount::Double(");
    ASSERT_NE(body, std::string::npos);
    // The last comment opening before the body must sit at the start of the body's own line. If
    // the line break before it is at 100, its two characters fill 100 and 101 and the comment has
    // to open at 102.
    EXPECT_EQ(source.rfind("/*", body), source.rfind("\r\n", body) + 2) << source;
    const std::vector<std::wstring> account = ChildKeys(L"cls_CAccount");
    EXPECT_EQ(account.size(), 18u);
    // Rename was number 011 and moves up into the gap, since the numbers are given out afresh on
    // each refresh.
    EXPECT_EQ(account[10], L"mtd_Rename010") << "the tree was refreshed";
}

// Takes one duplicate id through the whole course: reported and left alone, a close refused, a
// close forced, and at last corrected in a new window. The steps build on each other, as the
// duplicate stays in the project when the window is closed.
TEST_F(ClassWizWindow, TheCheckAndTheCloseReportTheDefinitionsErrors)
{
    Choose(*wizard, wizard->mnuCheckDefinitions);
    EXPECT_EQ(OutputRows(), (std::vector<std::wstring>{L"OLE Definition is OK"}));

    // Deposit takes Withdraw's id.
    SetId("CAccount", "Deposit", 16);
    wizard->RefreshView();
    // The later member in the class is named first; it is also the one that loses its id when the
    // errors are corrected.
    const std::wstring duplicate = L"Method 'Withdraw' has duplicate DISPID with method 'Deposit'";
    {
        DialogResponder no(L"", IDNO);
        Choose(*wizard, wizard->mnuCheckDefinitions);
        ASSERT_EQ(no.Boxes().size(), 1u);
        EXPECT_EQ(no.Boxes()[0].text, L"Do you want to correct these errors automatically?");
    }
    EXPECT_EQ(OutputRows(), (std::vector<std::wstring>{duplicate}));
    EXPECT_EQ(IdOf("CAccount", "Withdraw"), 16);

    // Closed with errors, No keeps the window open.
    {
        DialogResponder no(L"", IDNO);
        // Posted, not sent, so that the close arrives through the message loop as it does from the
        // title bar; the test then pumps until the question has been answered.
        PostMessageW(wizard->hWnd(), WM_CLOSE, 0, 0);
        velkast::testing::PumpUntil([&] { return !no.Boxes().empty(); });
        velkast::forms::DoEvents();
        ASSERT_EQ(no.Boxes().size(), 1u);
        EXPECT_EQ(no.Boxes()[0].text, L"This definition has errors. Close wizard anyway?");
    }
    EXPECT_TRUE(wizard->Loaded());
    EXPECT_TRUE(wizard->Visible());
    {
        DialogResponder yes(L"", IDYES);
        Choose(*wizard, wizard->mnuClose);
        EXPECT_EQ(yes.Boxes().size(), 1u);
    }
    EXPECT_FALSE(wizard->Loaded());
    EXPECT_EQ(OutputRows(), (std::vector<std::wstring>{duplicate})) << "the errors stay in the output window";

    // Corrected, the later member loses its id and the library goes out of date.
    wizard = OpenWizard();
    RunPass();
    {
        DialogResponder yes(L"", IDYES);
        Choose(*wizard, wizard->mnuCheckDefinitions);
    }
    EXPECT_EQ(IdOf("CAccount", "Withdraw"), -1);
    EXPECT_EQ(IdOf("CAccount", "Deposit"), 16);
    EXPECT_LT(LibraryTime(), clsOLEClasses::kMissingLibraryTime);
    // No responder is needed this time, as a definition without errors raises no question.
    Choose(*wizard, wizard->mnuCheckDefinitions);
    EXPECT_EQ(OutputRows(), (std::vector<std::wstring>{L"OLE Definition is OK"}));
}

// Closes the window twice, once in its normal state and once minimised, and compares what was
// written. The first close must store the new place, the second must leave that place as it was.
TEST_F(ClassWizWindow, ThePlaceIsKeptOnlyWhenTheWindowWasNotMinimised)
{
    // Places are whole pixels: within one of the twips asked for.
    EXPECT_NEAR(wizard->Left(), 1000, kPixel);
    EXPECT_NEAR(wizard->Top(), 1000, kPixel);
    EXPECT_NEAR(wizard->Width(), 6500, kPixel);
    EXPECT_NEAR(wizard->tvTreeView.Width(), 1965, kPixel);
    // All multiples of 15 twips, so they are whole pixels and come back exactly: 1500 is 100
    // pixels and 7500 is 500. The default 1000 is 66.67 pixels, which is why the checks above
    // allow a pixel's difference.
    wizard->Move(1500, 1200, 7500, 6000);
    // Sets the width of the tree, which is stored as ViewWidth.
    wizard->SizeControls(2400);
    CloseWizard();
    EXPECT_EQ(velkast::forms::GetSetting(kSettingsApp, L"Settings", L"MainLeft"), L"1500");
    EXPECT_EQ(velkast::forms::GetSetting(kSettingsApp, L"Settings", L"MainTop"), L"1200");
    EXPECT_EQ(velkast::forms::GetSetting(kSettingsApp, L"Settings", L"MainWidth"), L"7500");
    EXPECT_EQ(velkast::forms::GetSetting(kSettingsApp, L"Settings", L"MainHeight"), L"6000");
    EXPECT_EQ(velkast::forms::GetSetting(kSettingsApp, L"Settings", L"ViewWidth"), L"2400");

    wizard = OpenWizard();
    EXPECT_NEAR(wizard->Left(), 1500, kPixel);
    EXPECT_NEAR(wizard->Width(), 7500, kPixel);
    EXPECT_NEAR(wizard->tvTreeView.Width(), 2400, kPixel);
    // Differs from the stored place in left and width, so a wrong save on the minimised close
    // would show.
    wizard->Move(300, 300, 6000, 6000);
    wizard->SetWindowState(velkast::forms::vbMinimized);
    CloseWizard();
    EXPECT_EQ(velkast::forms::GetSetting(kSettingsApp, L"Settings", L"MainLeft"), L"1500");
    EXPECT_EQ(velkast::forms::GetSetting(kSettingsApp, L"Settings", L"MainWidth"), L"7500");
}

TEST_F(ClassWizWindow, TheSplitterStays1500InsideTheWindowAndItsBar500)
{
    HWND splitter = wizard->imgSplitter.hWnd();
    // Drags the splitter to a horizontal position in pixels, counted from the splitter's own left
    // edge, and returns where the bar stood just before the release. The distances used, 30000
    // either way, lie far outside the window but still fit the signed 16 bits of a mouse
    // coordinate.
    const auto drag = [&](int toX) {
        PostMessageW(splitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 20));
        PostMessageW(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, 20));
        // Pumps until no mouse message is waiting for the splitter. PM_NOREMOVE only looks, so the
        // messages are still handled by the window and not swallowed here.
        velkast::testing::PumpUntil([&] {
            MSG pending;
            return !PeekMessageW(&pending, splitter, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE);
        });
        EXPECT_TRUE(wizard->picSplitter.Visible());
        // Has to be read while the button is down, because the release hides the bar.
        const double barLeft = wizard->picSplitter.Left();
        EXPECT_EQ(wizard->picSplitter.Width(), wizard->imgSplitter.Width() / 2);
        PostMessageW(splitter, WM_LBUTTONUP, 0, MAKELPARAM(toX, 20));
        // The bar's disappearance is the sign that the release was handled and the panes have
        // their new sizes.
        velkast::testing::PumpUntil([&] { return !wizard->picSplitter.Visible(); });
        return barLeft;
    };
    const double width = wizard->Width();
    // Far to the left: the bar stops 500 inside, the tree at 1500.
    EXPECT_NEAR(drag(-30000), 500, kPixel);
    EXPECT_NEAR(wizard->tvTreeView.Width(), 1500, kPixel);
    EXPECT_NEAR(wizard->lvListView.Left(), 1540, kPixel);
    // The list starts 40 to the right of the tree and leaves another 100 at the window's right: at
    // a width of 6500 that is 6500 - 1500 - 140 = 4860.
    EXPECT_NEAR(wizard->lvListView.Width(), width - 1500 - 140, kPixel);
    // The bar may go to 500 from the right edge, but the tree ends 1500 from it: at a width of
    // 6500 the bar stops at 6000 and the tree at 5000.
    EXPECT_NEAR(drag(30000), width - 500, kPixel);
    EXPECT_NEAR(wizard->tvTreeView.Width(), width - 1500, kPixel);
    EXPECT_NEAR(wizard->imgSplitter.Left(), width - 1500, kPixel);
    EXPECT_NEAR(wizard->lblClasses.Width(), width - 1500, kPixel);

    // Never narrower than 3000.
    wizard->Move(wizard->Left(), wizard->Top(), 2000, wizard->Height());
    // At 3000 the tree's two limits meet, 1500 from the left and 1500 from the right; in a
    // narrower window they would cross.
    EXPECT_NEAR(wizard->Width(), 3000, kPixel);
}

} // namespace
} // namespace cbuilder::comexport::testing
