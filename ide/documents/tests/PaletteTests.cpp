// The control palette on the real workspace window: its toolbar read back
// through the toolbar's own messages, the saved tools of section "Toolbox",
// the members add-ins call by name, and pictures drawn from real files.
#include "DocumentsFixture.h"
#include "FixtureControls.h"

#include "clsDocuments.h"
#include "clsEnumActiveX.h"
#include "clsToolbox.h"

#include "LateBound.h"

#include "Application.h"
#include "DispatchDriver.h"
#include "ImageList.h"
#include "RegistryReader.h"
#include "SceneHold.h"
#include "Settings.h"
#include "Toolbar.h"

#include <commctrl.h>

#include <functional>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::Variant;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

// One control known by two names: tests add it by this ProgID, then look up the class id that the
// palette may store instead.
constexpr wchar_t kEditorProgID[] = L"HILITOR.HilitorCtrl.1";

// Each test drives a palette object of its own that fills the toolbar of the shared workspace
// window. A test stores tools with Save, rebuilds with RestoreOriginalToolbox, and then compares
// two views: the toolbar wrapper's Button and the window's own SystemButton. Both helpers take
// positions from 1. The section "Toolbox" is the state that could leak between tests, so it is
// removed before and after each one.
class Palette : public DocumentsTest {
protected:
    static void SetUpTestSuite()
    {
        DocumentsTest::SetUpTestSuite();
        // The fixture controls are registered before the catalogue builds its list, since a list
        // built earlier could not contain them.
        WriteFixtureControls(ICON_FIXTURE_DLL);
        ActiveXCatalogue().BuildControlList();
    }
    static void TearDownTestSuite() { RemoveFixtureControls(); }

    void SetUp() override
    {
        forms::DeleteSetting(kTitle, L"Toolbox");
        DocumentsTest::SetUp();
    }
    void TearDown() override
    {
        // The base is taken down first, so that a palette saved during its TearDown is deleted as
        // well.
        DocumentsTest::TearDown();
        forms::DeleteSetting(kTitle, L"Toolbox");
    }

    static void Save(const std::wstring& key, const std::wstring& value)
    {
        forms::SaveSetting(kTitle, L"Toolbox", key, value);
    }
    HWND ToolbarWindow() const { return workspace.Toolbar.hWnd(); }
    // The toolbar window's own count, tooltip and image of its buttons.
    long SystemButtonCount() const { return static_cast<long>(SendMessageW(ToolbarWindow(), TB_BUTTONCOUNT, 0, 0)); }
    TBBUTTON SystemButton(long position) const
    {
        TBBUTTON button{};
        // The message counts buttons from 0 and the tests from 1, so position 9 asks for index 8.
        // For a position that does not exist the message fails and the zeroed structure is
        // returned.
        SendMessageW(ToolbarWindow(), TB_GETBUTTON, static_cast<WPARAM>(position - 1), reinterpret_cast<LPARAM>(&button));
        return button;
    }
    bool SystemPressed(long position) const
    {
        // This message wants the button's command id, not its index, hence the detour through
        // SystemButton.
        return SendMessageW(ToolbarWindow(), TB_ISBUTTONPRESSED, static_cast<WPARAM>(SystemButton(position).idCommand),
                            0) != 0;
    }
    forms::ToolbarButton& Button(long position) { return workspace.Toolbar.Buttons(position); }
    IDispatch* Dispatch() const { return palette.Dispatch(); }

    clsToolbox palette;
};

}

TEST_F(Palette, WithoutSettingsItHoldsTheEighteenBuiltInTools)
{
    EXPECT_EQ(palette.count(), 18);
    ASSERT_EQ(SystemButtonCount(), 18);
    struct Case { long position; const wchar_t* tag; const wchar_t* tooltip; long picture; };
    const Case cases[] = {{1, L"", L"Pointer", 1},
                          {2, L"Shape!Line", L"Line", 15},
                          {4, L"Shape!Rect", L"Rectangle", 17},
                          {7, L"Control!Image", L"Image", 2},
                          {16, L"Control!HScroll", L"Scoll bar horizontal", 11},
                          {18, L"Control!Generic", L"User-defined child window", 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(Button(c.position).Tag, c.tag);
        EXPECT_EQ(Button(c.position).ToolTipText, c.tooltip);
        // Pictures are numbered from 1 in the image list and from 0 in the toolbar window: picture
        // 15 of the line tool is iBitmap 14.
        EXPECT_EQ(SystemButton(c.position).iBitmap, c.picture - 1) << c.position;
    }
    EXPECT_TRUE(SystemPressed(1));
    EXPECT_EQ(palette.GetCLSID(), L"");
    // BtnCount and BtnClass leave out the first six buttons, the pointer and the shapes: 18 - 6 =
    // 12. BtnClass(1) is therefore the button at position 7 and BtnClass(12) the one at position
    // 18.
    EXPECT_EQ(palette.BtnCount(), 12);
    EXPECT_EQ(palette.BtnClass(1), L"Control!Image");
    EXPECT_EQ(palette.BtnClass(12), L"Control!Generic");
    // The same rebuilt.
    palette.RestoreOriginalToolbox();
    EXPECT_EQ(SystemButtonCount(), 18);
    EXPECT_EQ(Button(5).Key(), L"Round Rectangle");
}

TEST_F(Palette, SavedToolsWithATagAndATooltipLoadWithTheirPictures)
{
    const std::wstring bitmap = std::wstring(ICON_FIXTURE_DLL) + L", 1";
    Save(L"ButtonsCount", L"21");
    Save(L"Button19_Tag", L"Fixture.Both");
    Save(L"Button19_Tooltip", L"Both");
    Save(L"Button19_Picture", bitmap);
    Save(L"Button20_Tag", L"Fixture.Old");
    // An empty tooltip makes the loader skip this tool. The next one closes the gap, so of the 21
    // saved positions 20 buttons remain and saved tool 21 lands at position 20.
    Save(L"Button20_Tooltip", L"");
    Save(L"Button21_Tag", kMissingFile);
    Save(L"Button21_Tooltip", L"Missing");
    Save(L"Button21_Picture", L"C:\\no such folder\\gone.ocx, 1");
    // Taken before the rebuild: the picture of tool 19 must be appended right behind the pictures
    // already there.
    const long picturesBefore = workspace.ImageList2.Count();
    palette.RestoreOriginalToolbox();

    ASSERT_EQ(SystemButtonCount(), 20);
    EXPECT_EQ(Button(19).Tag, L"Fixture.Both");
    EXPECT_EQ(Button(19).ToolTipText, L"Both");
    EXPECT_EQ(Button(19).Image(), picturesBefore + 1);
    // The image list entry carries the saved "file, number" text as its tag, which identifies the
    // picture that was loaded.
    EXPECT_EQ(workspace.ImageList2.Tag(picturesBefore + 1), bitmap);
    EXPECT_EQ(Button(20).Tag, kMissingFile);
    EXPECT_EQ(Button(20).Image(), 17) << "the fallback picture";
    EXPECT_EQ(SystemButton(20).iBitmap, 16);
    EXPECT_TRUE(SystemPressed(1));
}

TEST_F(Palette, AddInsRemoveAndAddToolsByName)
{
    IDispatch* toolbox = shell::ObjectOf(shell::CallMember(static_cast<IDispatch*>(&Documents()), L"GetToolbox"));
    // The same object, not just an equal one: what add-ins change by name below is the palette the
    // test inspects directly.
    ASSERT_EQ(toolbox, Dispatch());
    EXPECT_EQ(shell::LongOf(shell::GetMember(toolbox, L"count")), 18);

    // A catalogued ProgID: a tool tagged with the class id, its registered bitmap drawn.
    const long picturesBefore = workspace.ImageList2.Count();
    EXPECT_TRUE(shell::FlagOf(shell::CallMember(toolbox, L"AddButton", {Variant(kEditorProgID), Variant(L"Editor")})));
    ASSERT_EQ(SystemButtonCount(), 19);
    std::wstring name, server, clsid;
    ActiveXCatalogue().FindDataAboutClass(kEditorProgID, name, server, clsid);
    EXPECT_EQ(Button(19).Tag, clsid);
    EXPECT_EQ(Button(19).ToolTipText, L"Editor");
    EXPECT_EQ(Button(19).Image(), picturesBefore + 1);
    EXPECT_EQ(workspace.ImageList2.Tag(picturesBefore + 1),
              velkast::testing::ReadClassesRootValue(L"CLSID\\" + clsid + L"\\ToolboxBitmap32"));
    // Neither an uncatalogued ProgID nor a class id adds a tool.
    EXPECT_FALSE(shell::FlagOf(shell::CallMember(toolbox, L"AddButton", {Variant(L"No.Such.Control"), Variant(L"x")})));
    // The class id is refused even though it belongs to a catalogued control; AddButton looks up
    // ProgIDs.
    EXPECT_FALSE(shell::FlagOf(shell::CallMember(toolbox, L"AddButton", {Variant(clsid), Variant(L"x")})));
    EXPECT_EQ(palette.count(), 19);

    // Two tools of one class: RemoveButton takes the first.
    shell::CallMember(toolbox, L"AddButton", {Variant(kEditorProgID), Variant(L"Second")});
    // Both tools carry the same class id as tag, so the tooltip tells which one is left: "Editor"
    // at 19 goes and "Second" moves from 20 to 19.
    shell::CallMember(toolbox, L"RemoveButton", {Variant(clsid)});
    ASSERT_EQ(SystemButtonCount(), 19);
    EXPECT_EQ(Button(19).ToolTipText, L"Second");
    shell::CallMember(toolbox, L"RemoveButton", {Variant(L"control!label")});
    EXPECT_EQ(palette.count(), 19) << "case counts";
    shell::CallMember(toolbox, L"RemoveButton", {Variant(L"Control!Label")});
    EXPECT_EQ(palette.count(), 18);
    // The buttons behind the removed label move up by one, which brings the text box from position
    // 9 to 8.
    EXPECT_EQ(Button(8).Tag, L"Control!TextBox");

    shell::CallMember(toolbox, L"RemoveAllButtons");
    EXPECT_EQ(shell::LongOf(shell::GetMember(toolbox, L"count")), 1);
    EXPECT_EQ(SystemButtonCount(), 1);
    // The pointer survives RemoveAllButtons, and the six leading buttons are still subtracted: 1 -
    // 6 = -5. A caller that loops up to BtnCount must cope with a negative count.
    EXPECT_EQ(palette.BtnCount(), -5);
    EXPECT_EQ(palette.GetCLSID(), L"");
    // Nothing was saved: a rebuild brings the built-in tools alone back.
    palette.RestoreOriginalToolbox();
    EXPECT_EQ(palette.count(), 18);
}

TEST_F(Palette, PressingARealButtonPressesItAloneAndArmsTheDesigners)
{
    const int command = SystemButton(9).idCommand;
    // This is the notification a toolbar sends its parent after a click. Sent directly, it
    // bypasses the toolbar's own mouse handling, so the pressed state checked below was set by the
    // program's handler.
    SendMessageW(GetParent(ToolbarWindow()), WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                 reinterpret_cast<LPARAM>(ToolbarWindow()));
    EXPECT_TRUE(SystemPressed(9));
    EXPECT_FALSE(SystemPressed(1));
    EXPECT_EQ(palette.PressedButton(), 9);
    EXPECT_EQ(palette.GetCLSID(), L"Control!TextBox");
    palette.SelectPointer();
    EXPECT_TRUE(SystemPressed(1));
    EXPECT_FALSE(SystemPressed(9));
    EXPECT_EQ(palette.GetCLSID(), L"");
}

TEST_F(Palette, AGoneToolboxAnswersDisconnected)
{
    velkast::com::ComPtr<IDispatch> kept;
    {
        clsToolbox other;
        // The reference outlives the toolbox, which is destroyed at the closing brace. An add-in
        // can hold on to it in the same way, and must then get an error code instead of reaching a
        // dead object.
        kept = velkast::com::ComPtr<IDispatch>(other.Dispatch());
    }
    velkast::com::DispatchDriver driver(kept.Get());
    Variant count;
    EXPECT_EQ(driver.Get(L"count", count), RPC_E_DISCONNECTED);
}

namespace {

// Acts on the "ActiveX Components" dialog once the modal loop shows it: a
// timer of the test's thread, which the dialog's message loop runs.
class DialogDriver {
public:
    // Create the driver just before the call that shows the modal dialog, because that call does
    // not return until the dialog closes. The action therefore has to end by pressing a button
    // that closes it. The action is stored before the timer starts, so the first tick already
    // finds it.
    explicit DialogDriver(std::function<void(HWND dialog)> action)
    {
        action_ = std::move(action);
        timer_ = SetTimer(nullptr, 0, 50, Tick);
    }
    ~DialogDriver() { KillTimer(nullptr, timer_); }

    // Ticks the list row of that text, through the list view's own messages.
    static void Tick(HWND dialog, const std::wstring& text)
    {
        HWND list = FindWindowExW(dialog, nullptr, WC_LISTVIEWW, nullptr);
        LVFINDINFOW find{};
        find.flags = LVFI_STRING;
        find.psz = text.c_str();
        // Starting after row -1 searches from the top, and LVFI_STRING without LVFI_PARTIAL
        // matches the whole text of a row.
        const auto row = static_cast<int>(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1),
                                                       reinterpret_cast<LPARAM>(&find)));
        ASSERT_GE(row, 0) << text;
        LVITEMW state{};
        state.stateMask = LVIS_STATEIMAGEMASK;
        // A list view with check boxes shows them as state images: 1 is empty and 2 is ticked. The
        // mask above limits the change to those bits, leaving selection and focus alone.
        state.state = INDEXTOSTATEIMAGEMASK(2);
        SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
    }
    static std::vector<std::wstring> TickedRows(HWND dialog)
    {
        HWND list = FindWindowExW(dialog, nullptr, WC_LISTVIEWW, nullptr);
        std::vector<std::wstring> ticked;
        for (int row = 0; row < static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); ++row) {
            // The state image number sits in bits 12 to 15, so a ticked row answers 0x2000, and
            // shifted right by 12 that is 2.
            if ((SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK) >> 12) != 2)
                continue;
            wchar_t text[256] = {};
            LVITEMW item{};
            item.pszText = text;
            // The size includes the closing null, so a longer text is cut to 255 characters.
            item.cchTextMax = 256;
            SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            ticked.push_back(text);
        }
        return ticked;
    }
    // Clicks a button of the dialog by its caption.
    static void Press(HWND dialog, const wchar_t* caption)
    {
        HWND button = FindWindowExW(dialog, nullptr, L"Button", caption);
        // The dialog gets the same WM_COMMAND that a real click on the button would send it. The
        // caption must match exactly for the button to be found.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        HWND dialog = FindWindowW(nullptr, L"ActiveX Components");
        // Ticks that come before the dialog is visible, or after the action was taken, do nothing.
        if (!dialog || !IsWindowVisible(dialog) || !action_)
            return;
        // The action is taken out before it runs. It may itself run a message loop, in which the
        // timer ticks again; finding no action, those ticks return. The explicit nullptr is needed
        // because a moved-from std::function may still hold something.
        const auto action = std::move(action_);
        action_ = nullptr;
        action(dialog);
    }

    // Static because a timer callback receives no pointer to an object. Only one driver can be in
    // use at a time: a second one would replace the first one's action.
    static inline std::function<void(HWND)> action_;
    UINT_PTR timer_ = 0;
};

}

TEST_F(Palette, TheDialogKeepsTheTickedToolsDropsClassIdToolsAndSavesByPosition)
{
    Save(L"ButtonsCount", L"21");
    Save(L"Button19_Tag", L"Fixture.Old");
    Save(L"Button19_Tooltip", L"Old");
    Save(L"Button19_Picture", std::wstring(ICON_FIXTURE_DLL) + L", 1");
    // Saved without a tooltip, so this tool is skipped on loading. That leaves 18 + 2 = 20 tools,
    // and the editor added below makes 21.
    Save(L"Button20_Tag", L"Fixture.Both");
    Save(L"Button21_Tag", L"Fixture.NoPath");
    Save(L"Button21_Tooltip", L"No path");
    palette.RestoreOriginalToolbox();
    // Added by ProgID but tagged with the class id, which makes it the kind of tool the dialog
    // drops on OK.
    ASSERT_TRUE(palette.AddButton(kEditorProgID, L"Editor"));
    ASSERT_EQ(palette.count(), 21);
    std::wstring editorName, server, clsid;
    ActiveXCatalogue().FindDataAboutClass(kEditorProgID, editorName, server, clsid);

    // The dialog is opened from the Toolbox page, as its context menu does,
    // with the palette in place of the snippets, as beside a designer.
    workspace.SelectToolboxTab();
    workspace.tvCodeToolbox.SetVisible(false);
    workspace.lblCodeExpl.SetVisible(false);
    palette.SetVisible(true);
    // Cancelled: nothing changes, but the palette is saved. With
    // VELKAST_SCENE_SECONDS set the dialog stays open over the palette and
    // its ActiveX tools for a look at them.
    std::vector<std::wstring> marked;
    {
        // The lambda runs inside PresentControlDialog, so capturing the local list by reference is
        // sound. The surrounding block ends this driver before the next one is created.
        DialogDriver driver([&](HWND dialog) {
            velkast::testing::HoldSceneOnScreen();
            marked = DialogDriver::TickedRows(dialog);
            DialogDriver::Press(dialog, L"Cancel");
        });
        palette.PresentControlDialog();
    }
    EXPECT_EQ(marked, (std::vector<std::wstring>{L"Fixture No Server Path", L"Fixture Old Bitmap"}))
        << "the class-id tool's control is not ticked";
    EXPECT_EQ(palette.count(), 21);
    EXPECT_EQ(forms::GetSetting(kTitle, L"Toolbox", L"ButtonsCount"), L"21");
    // Saving numbers the tools by their present position: key 20, which held the skipped
    // Fixture.Both, now holds the tool that was saved as 21.
    EXPECT_EQ(forms::GetSetting(kTitle, L"Toolbox", L"Button20_Tag"), L"Fixture.NoPath");
    EXPECT_EQ(forms::GetSetting(kTitle, L"Toolbox", L"Button21_Tag"), clsid);

    // Confirmed with the editor ticked: the class-id tool goes, the editor
    // comes back under its ProgID after the kept tools.
    {
        DialogDriver driver([&](HWND dialog) {
            // Just the editor needs a tick, since the two fixture tools in the palette are ticked
            // when the dialog opens.
            DialogDriver::Tick(dialog, editorName);
            DialogDriver::Press(dialog, L"OK");
        });
        palette.PresentControlDialog();
    }
    // The total is again 18 + 2 + 1, but the last tool is a new one: its tag is the ProgID and its
    // tooltip the control's catalogue name instead of "Editor".
    ASSERT_EQ(palette.count(), 21);
    EXPECT_EQ(Button(19).Tag, L"Fixture.Old");
    EXPECT_EQ(Button(20).Tag, L"Fixture.NoPath");
    EXPECT_EQ(Button(21).Tag, kEditorProgID);
    EXPECT_EQ(Button(21).ToolTipText, editorName);
    EXPECT_NE(Button(21).Image(), 17) << "its registered bitmap";
    EXPECT_EQ(forms::GetSetting(kTitle, L"Toolbox", L"ButtonsCount"), L"21");
    EXPECT_EQ(forms::GetSetting(kTitle, L"Toolbox", L"Button19_Picture"), std::wstring(ICON_FIXTURE_DLL) + L", 1");
    EXPECT_EQ(forms::GetSetting(kTitle, L"Toolbox", L"Button20_Tooltip"), L"No path");
    EXPECT_EQ(forms::GetSetting(kTitle, L"Toolbox", L"Button21_Tag"), kEditorProgID);
    EXPECT_TRUE(SystemPressed(1));
}
