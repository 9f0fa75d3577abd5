// Menu shortcuts: their texts, and keys pressed in a form's control choosing
// the enabled items of its menu.
#include "Form.h"
#include "Application.h"
#include "Shortcut.h"
#include "TextControls.h"

#include <gtest/gtest.h>

using namespace velkast::forms;

namespace {

// Tests shortcuts from their text to the handlers they run. Key presses are posted to a text box
// and pumped through DoEvents, and the form logs which menu handlers ran and whether the box saw
// the key too. A matching shortcut runs the Click of the drop-down that holds the item first, then
// the item's own if it is enabled. Another test loads an item at run time and gives it its
// shortcut through the caption.
class frmKeys : public Form {
public:
    frmKeys() : Form(L"frmKeys", FormDesign{L"Keys", 0, 0, 6000, 4000})
    {
        mnuEdit.Click = [this] { log.push_back(L"mnuEdit_Click"); };
        mnuEditCopy.Click = [this] { log.push_back(L"mnuEditCopy_Click"); };
        mnuEditDelete.Click = [this] { log.push_back(L"mnuEditDelete_Click"); };
        mnuHiddenSave.Click = [this] { log.push_back(L"mnuHiddenSave_Click"); };
        txtInput.KeyDown = [this](int& KeyCode, int&) { log.push_back(L"txtInput_KeyDown " + std::to_wstring(KeyCode)); };
    }

    Menu mnuEdit, mnuEditCopy, mnuEditDelete, mnuHidden, mnuHiddenSave;
    TextBox txtInput;
    std::vector<std::wstring> log;

protected:
    std::vector<ControlLayout> Layout() override { return {{&txtInput, L"txtInput", L"", 0, 0, 3000, 300}}; }
    std::vector<MenuLayout> Menus() override
    {
        return {
            {&mnuEdit, L"mnuEdit", L"&Edit"},
            {&mnuEditCopy, L"mnuEditCopy", L"&Copy", L"mnuEdit", L"Ctrl+C"},
            {&mnuEditDelete, L"mnuEditDelete", L"D&elete", L"mnuEdit", L"Del"},
            {&mnuHidden, L"mnuHidden", L"Hidden"},
            {&mnuHiddenSave, L"mnuHiddenSave", L"&Save", L"mnuHidden", L"Shift+F2"},
        };
    }
};

void PressKey(HWND window, WORD key, bool ctrl, bool shift = false)
{
    BYTE state[256] = {};
    // A posted key message does not change the thread's key state, so Ctrl and Shift are set there
    // by hand; the high bit, 0x80, means that the key is down.
    GetKeyboardState(state);
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    // Posted, not sent: a sent message goes straight to the window procedure and skips the message
    // loop, where shortcut keys are usually caught.
    PostMessageW(window, WM_KEYDOWN, key, 1);
    // The key has to be handled while the modifiers still count as down, so this comes before they
    // are released.
    DoEvents();
    state[VK_CONTROL] = state[VK_SHIFT] = 0;
    SetKeyboardState(state);
}

}

TEST(Shortcuts, TextsNameTheKeyAndItsModifiers)
{
    struct Case { const wchar_t* text; bool valid; BYTE modifiers; WORD key; };
    // The refused texts cover nothing at all, a modifier without a key, an unknown modifier, a
    // function key past F24 and a lower-case letter.
    const Case cases[] = {
        {L"Ctrl+S", true, FCONTROL, 'S'},     {L"F4", true, 0, VK_F4},
        {L"Shift+F2", true, FSHIFT, VK_F2},    {L"Ctrl+F12", true, FCONTROL, VK_F12},
        {L"Del", true, 0, VK_DELETE},          {L"Ctrl+Shift+Z", true, FCONTROL | FSHIFT, 'Z'},
        {L"Alt+1", true, FALT, '1'},           {L"", false, 0, 0},
        {L"Ctrl+", false, 0, 0},               {L"Hyper+S", false, 0, 0},
        {L"F25", false, 0, 0},                 {L"s", false, 0, 0},
    };
    for (const Case& c : cases) {
        ACCEL accel{};
        EXPECT_EQ(ParseShortcut(c.text, accel), c.valid) << c.text;
        if (c.valid) {
            // FVIRTKEY makes the key a virtual-key code instead of a character, which function
            // keys and Del need.
            EXPECT_EQ(accel.fVirt, FVIRTKEY | c.modifiers) << c.text;
            EXPECT_EQ(accel.key, c.key) << c.text;
        }
    }
}

TEST(Shortcuts, AKeyChoosesTheEnabledItemAfterItsDropDownsClick)
{
    frmKeys form;
    form.Show();
    wchar_t text[64] = {};
    // The tab in a menu text separates the caption from the shortcut shown at the right edge.
    GetMenuStringW(GetMenu(form.hWnd()), form.mnuEditCopy.CommandId(), text, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), L"&Copy\tCtrl+C");

    PressKey(form.txtInput.hWnd(), 'C', true);
    // No txtInput_KeyDown entry: a key that chose an item does not reach the text box as well.
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"mnuEdit_Click", L"mnuEditCopy_Click"}));

    form.log.clear();
    form.mnuEditDelete.SetEnabled(false);
    PressKey(form.txtInput.hWnd(), VK_DELETE, false);
    // 46 is VK_DELETE. The drop-down's Click still runs, since it might have enabled the item, and
    // only then does the key go on to the box.
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"mnuEdit_Click", L"txtInput_KeyDown 46"}))
        << "a disabled item leaves the key to the control";

    form.log.clear();
    form.mnuHidden.SetVisible(false);
    PressKey(form.txtInput.hWnd(), VK_F2, false, true);
    // mnuHidden has no Click handler, so the item's entry stands alone.
    EXPECT_EQ(form.log, std::vector<std::wstring>{L"mnuHiddenSave_Click"}) << "a hidden menu keeps its shortcuts";
    form.Unload();
}

TEST(Shortcuts, ACaptionsTextAfterATabIsTheShortcutOfAnItemLoadedAtRunTime)
{
    class frmTools : public Form {
    public:
        frmTools() : Form(L"frmTools", FormDesign{L"Tools", 0, 0, 6000, 4000}) {}
        Menu mnuToolsMenu;
        MenuArray mnuTools;
        TextBox txtInput;

    protected:
        std::vector<ControlLayout> Layout() override { return {{&txtInput, L"txtInput", L"", 0, 0, 3000, 300}}; }
        std::vector<MenuLayout> Menus() override
        {
            // The array's entry has an empty caption; the item that is tested comes from Load(1)
            // below.
            return {{&mnuToolsMenu, L"mnuToolsMenu", L"&Tools"}, {&mnuTools, L"mnuTools", L"", L"mnuToolsMenu"}};
        }
    } form;
    std::vector<std::wstring> log;
    form.mnuToolsMenu.Click = [&] { log.push_back(L"drop-down"); };
    form.Show();
    Menu& build = form.mnuTools.Load(1);
    build.SetCaption(L"&Build project\tF7");
    build.Click = [&] { log.push_back(L"build"); };
    build.SetEnabled(false);
    EXPECT_EQ(build.ShortcutText(), L"F7");
    EXPECT_EQ(build.Caption(), L"&Build project\tF7") << "the caption keeps its key text";

    PressKey(form.txtInput.hWnd(), VK_F7, false);
    EXPECT_EQ(log, std::vector<std::wstring>{L"drop-down"}) << "disabled: the drop-down opens, the item does not run";
    // Enables the item while its drop-down opens. The item runs on this same key press only if its
    // state is looked at after the handler, not before.
    form.mnuToolsMenu.Click = [&] {
        log.push_back(L"drop-down");
        build.SetEnabled(true);
    };
    log.clear();
    PressKey(form.txtInput.hWnd(), VK_F7, false);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"drop-down", L"build"}));

    form.mnuTools.Unload(1);
    log.clear();
    PressKey(form.txtInput.hWnd(), VK_F7, false);
    // The log is empty, so the drop-down's Click did not run either: with the item gone, F7
    // belongs to no menu.
    EXPECT_EQ(log, std::vector<std::wstring>{}) << "an unloaded item no longer answers its key";
    form.Unload();
}
