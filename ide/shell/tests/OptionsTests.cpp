// The Options dialog opened from the View menu and driven by window
// messages: what OK writes to the registry, the grid checks, Cancel, Apply
// after a new font, the docking setting reaching the output window, the
// pages under Ctrl+Tab, and the dialog's help.
#include "OptionsDriver.h"

#include "DialogResponder.h"
#include "HelpRecorder.h"
#include "Settings.h"
#include "frmMain.h"
#include "frmOutput.h"

#include <gtest/gtest.h>

#include <htmlhelp.h>

#include <map>

using namespace velkast::shell;
using namespace velkast::shell::testing;
using namespace velkast::forms;
using velkast::testing::DialogResponder;

namespace {

// SetUp gives the application this title, so what the dialog stores lands under the same name that
// Stored, NothingStored and ClearSettings look in.
const wchar_t kTitle[] = L"VelkastShellTests";
// ClearSettings empties these sections and NothingStored searches them. A section the dialog
// writes but this list lacks would carry over into the next test and go unnoticed by
// NothingStored. The main window's own "Settings" section is left out, and TearDown deletes it
// separately.
const wchar_t* const kSections[] = {L"EditorSetting", L"ListMembers", L"AutoParams", L"QuickHelpTime", L"Docking",
                                    L"FormSetting"};

using Values = std::map<std::wstring, std::wstring>;

// The face the system gives for a font name: the name itself when that font
// is installed, else its nearest substitute.
std::wstring FaceGivenFor(const wchar_t* name)
{
    LOGFONTW request{};
    // A negative height asks for the height of the characters without the leading. At 96 dpi, 10
    // points come to 10 * 96 / 72 = 13.3, so 13 pixels.
    request.lfHeight = -13;
    wcscpy_s(request.lfFaceName, name);
    HFONT font = CreateFontIndirectW(&request);
    HDC screen = GetDC(nullptr);
    // The system picks the real font when the request is selected into a device context, so the
    // face is read from the context and not from the request.
    HGDIOBJ old = SelectObject(screen, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, face);
    // The font must be out of the device context before it is deleted.
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return face;
}

// Gives each test a main window of its own and empty option sections. Open returns the dialog that
// the menu loaded; once a test has closed it, the test calls Open again instead of using the
// earlier reference. The checks then compare the dialog's controls with what Stored reads back
// from the registry.
class Options : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Title and clearing come before the main window shows, so values left by an earlier run
        // cannot shape what a test starts from.
        App().Title = kTitle;
        ClearSettings();
        main.Show();
    }
    void TearDown() override
    {
        // A test may end with the dialog still open, by design or at a failed ASSERT. It goes
        // before the main window, which owns it.
        if (frmOptions* options = LoadedOptions())
            options->Unload();
        main.Unload();
        ClearSettings();
        // This comes after the main window has unloaded, because the closing window stores its
        // place in this section and would fill it again.
        DeleteSetting(kTitle, L"Settings");
    }

    static void ClearSettings()
    {
        for (const wchar_t* section : kSections)
            DeleteSetting(kTitle, section);
    }
    // Every value the registry holds in the section.
    static Values Stored(const wchar_t* section)
    {
        // The map sorts by name, so comparisons do not depend on the registry's order. A section
        // without values gives an empty map, which NothingStored counts as unwritten.
        Values values;
        for (const auto& [key, value] : GetAllSettings(kTitle, section))
            values[key] = value;
        return values;
    }
    static bool NothingStored()
    {
        for (const wchar_t* section : kSections) {
            if (!Stored(section).empty())
                return false;
        }
        return true;
    }
    // The menu click returns while the dialog is still open, although the main window is disabled
    // meanwhile. That lets a test go on driving the dialog from the same thread.
    frmOptions& Open()
    {
        main.mnuViewOptions.Click();
        frmOptions* options = LoadedOptions();
        EXPECT_TRUE(options);
        return *options;
    }

    frmMain main;
};

}

TEST_F(Options, OkWritesEveryValueAsTheStoresKeepThem)
{
    frmOptions& options = Open();
    // The disabled main window is what makes the dialog modal to the user; every way of closing it
    // has to enable the window again.
    EXPECT_FALSE(main.Enabled());
    EXPECT_TRUE(options.Visible());
    EXPECT_EQ(options.Owner(), &main);
    EXPECT_EQ(options.lstEditorColors.ListCount(), 7);
    EXPECT_EQ(options.lblEditorSample.Caption(), L"Sub Foo()\r\n{\r\n\r\n}");
    EXPECT_TRUE(options.rbPropWindow[0].Value()) << "not set in the store: a floating toolbox";
    EXPECT_TRUE(options.rbQHSpeed[0].Value());
    EXPECT_FALSE(options.txtQHSpeed.Enabled());
    EXPECT_NEAR(options.Width(), options.tbsOptions.Width() + 300, 15);
    EXPECT_NEAR(options.Height(), options.cmdOK.Top() + options.cmdOK.Height() + 450, 15);

    Click(options.cbBackup);
    SetText(options.txtFormOptGridW, L"");
    // The key filter refuses the letter and the zero, so 1, a, 2, 0 leaves 12, the WIDTH expected
    // below. SetText clears the field first, as it sends no characters for the filter to see.
    Type(options.txtFormOptGridW, L"1a20");
    Click(options.rbQHSpeed[1]);
    EXPECT_TRUE(options.txtQHSpeed.Enabled());
    SetText(options.txtQHSpeed, L"");
    // This field's filter refuses the point but takes the zero: "2.50" becomes 250.
    Type(options.txtQHSpeed, L"2.50");
    Click(options.cbDockable[2]);
    Click(options.rbPropWindow[1]);
    Click(options.cmdOK);

    EXPECT_FALSE(LoadedOptions());
    EXPECT_TRUE(main.Enabled());
    // The sample's font is the one the system made of the stored "Courier
    // New" at 10 points: its face, and 13 pixels on a 96 dpi screen, 9.75 points.
    EXPECT_EQ(Stored(L"EditorSetting"), (Values{{L"BACKGROUND COLOR", L"16777215"},
                                                {L"NORMAL TEXT", L"0"},
                                                {L"SELECTION BACKGROUND", L"8388608"},
                                                {L"SELECTION FOREGROUND", L"16777215"},
                                                {L"KEYWORDS", L"8388608"},
                                                {L"COMMENT", L"32768"},
                                                {L"STRINGS", L"255"},
                                                {L"FONTNAME", FaceGivenFor(L"Courier New")},
                                                {L"FONTSIZE", L"9.75"},
                                                {L"FONTBOLD", L"0"},
                                                {L"FONTITALIC", L"0"},
                                                {L"FONTUNDERLINE", L"0"},
                                                {L"AUTOBACKUP", L"1"},
                                                {L"AUTORELOAD", L"1"}}));
    EXPECT_EQ(Stored(L"ListMembers"), (Values{{L"LISTMEMBERS", L"1"}}));
    EXPECT_EQ(Stored(L"AutoParams"), (Values{{L"AUTOPARAMS", L"1"}}));
    EXPECT_EQ(Stored(L"QuickHelpTime"), (Values{{L"QUICKHELPTIME", L"250"}}));
    EXPECT_EQ(Stored(L"Docking"), (Values{{L"PROJECT_EXPLORER_DOCKABLE", L"1"},
                                          {L"OUTPUT_WINDOW_DOCKABLE", L"1"},
                                          {L"PROPERTIES_WINDOW_DOCKABLE", L"1"},
                                          {L"PROPERTIES_WINDOW_AS_TAB", L"1"}}));
    // The back colour never touched: the system window colour, in decimal.
    EXPECT_EQ(Stored(L"FormSetting"), (Values{{L"WIDTH", L"12"},
                                              {L"HEIGHT", L"8"},
                                              {L"BACKCOLOR", L"-2147483643"},
                                              {L"AUTOBACKUP", L"0"}}));

    // The next opening shows what was saved.
    frmOptions& again = Open();
    EXPECT_EQ(again.txtFormOptGridW.Text(), L"12");
    EXPECT_EQ(again.txtQHSpeed.Text(), L"250");
    EXPECT_TRUE(again.rbQHSpeed[1].Value());
    EXPECT_TRUE(again.rbPropWindow[1].Value());
    // The tick goes with the editor's AUTOBACKUP, stored as 1. FormSetting has a value of the same
    // name, which stayed 0.
    EXPECT_EQ(again.cbBackup.Value(), vbChecked);
    // The stored -2147483643 is 0x80000005 read as a signed 32-bit number. The high bit marks a
    // system colour and 5 is COLOR_WINDOW, so the number of the system colour is kept and not its
    // present RGB value.
    EXPECT_EQ(again.lblFormBackColor.BackColor(), static_cast<long>(0x80000005));
}

TEST_F(Options, TheWidthIsCheckedFirstAndNothingIsWrittenUntilBothAreNumbers)
{
    frmOptions& options = Open();
    SetText(options.txtFormOptGridW, L"");
    SetText(options.txtFormOptGridH, L"");
    {
        // A message box holds up Click until it is answered, so the responder has to be in place
        // before the clicks. Its scope ends with them, so that the next responder counts only its
        // own boxes.
        DialogResponder responder(L"");
        Click(options.cmdOK);
        Click(options.cmdApply);
        const auto boxes = responder.Boxes();
        // Two clicks give two boxes, both about the width: OK and Apply make the same check, and
        // it stops at the first bad field although the height is empty too.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, L"Enter width of the grid (numeric)");
        EXPECT_EQ(boxes[1].text, L"Enter width of the grid (numeric)");
    }
    EXPECT_TRUE(NothingStored());
    EXPECT_TRUE(options.Loaded());
    // With a number in the width, the check gets as far as the height.
    Type(options.txtFormOptGridW, L"8");
    {
        DialogResponder responder(L"");
        Click(options.cmdOK);
        const auto boxes = responder.Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, L"Enter height of the grid (numeric)");
    }
    EXPECT_TRUE(NothingStored());
    EXPECT_TRUE(options.Loaded());
    EXPECT_FALSE(main.Enabled());
}

TEST_F(Options, TheGridFieldsRefuseZeroAndTheQuickHelpFieldTakesIt)
{
    frmOptions& options = Open();
    SetText(options.txtFormOptGridH, L"");
    // Zero and minus are refused while backspace passes: 1, then 18, back to 1, then 11 and 112.
    Type(options.txtFormOptGridH, L"10-8\b12");
    EXPECT_EQ(options.txtFormOptGridH.Text(), L"112");
    Click(options.rbQHSpeed[1]);
    SetText(options.txtQHSpeed, L"");
    // Only the x is refused here, which leaves 100. Both fields now hold three characters, the
    // length the loop below expects to be selected.
    Type(options.txtQHSpeed, L"10x0");
    EXPECT_EQ(options.txtQHSpeed.Text(), L"100");
    // Taking the focus selects the whole text, so typing replaces it.
    for (TextBox* field : {&options.txtFormOptGridH, &options.txtQHSpeed}) {
        // The focus has to be elsewhere first, or the field would not gain it anew. The selection
        // is also reduced to a bare caret at 1, so a whole selection can only come from taking the
        // focus.
        options.cmdOK.SetFocus();
        field->SetSelection(1, 0);
        field->SetFocus();
        DoEvents();
        EXPECT_EQ(field->SelStart(), 0);
        EXPECT_EQ(field->SelLength(), 3);
    }
}

TEST_F(Options, QuickHelpTimeReadsAsZeroWhenItIsNoNumber)
{
    // An empty field with the limit chosen saves 0, which opens as "list all".
    frmOptions& options = Open();
    Click(options.rbQHSpeed[1]);
    SetText(options.txtQHSpeed, L"");
    Click(options.cmdOK);
    EXPECT_EQ(Stored(L"QuickHelpTime"), (Values{{L"QUICKHELPTIME", L"0"}}));
    frmOptions& again = Open();
    EXPECT_TRUE(again.rbQHSpeed[0].Value());
    EXPECT_EQ(again.txtQHSpeed.Text(), L"0");
    Click(again.cmdCancel);

    // A stored time that is no number is reported; going on, it opens as 0.
    SaveSetting(kTitle, L"QuickHelpTime", L"QUICKHELPTIME", L"soon");
    // The box comes up while the dialog loads, so the responder must exist before Open. Answering
    // Ignore lets the loading go on.
    DialogResponder responder(L"", IDIGNORE);
    frmOptions& third = Open();
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].title, L"Unexpected Error");
    EXPECT_TRUE(third.rbQHSpeed[0].Value());
    EXPECT_EQ(third.txtQHSpeed.Text(), L"0");
}

TEST_F(Options, CancelAndAColourChosenThenCancelledWriteNothing)
{
    frmOptions& options = Open();
    options.lstEditorColors.SetListIndex(6);
    {
        // The colour dialog is modal and Click returns only after it closes, so the chooser's
        // thread must already be waiting. Leaving the scope stops and joins that thread, even when
        // no dialog came.
        ColourChooser chooser(RGB(10, 20, 30));
        Click(options.cmdEditorColor);
        EXPECT_TRUE(chooser.Answered());
    }
    // The chosen colour reaches the list entry and the swatch at once, but the registry only on
    // saving. That is why Cancel can drop it.
    EXPECT_EQ(options.lstEditorColors.ItemData(6), RGB(10, 20, 30));
    EXPECT_EQ(options.lblEditorColor.BackColor(), static_cast<long>(RGB(10, 20, 30)));
    {
        ColourChooser chooser(RGB(40, 50, 60));
        Click(options.cmdFormBackColor);
    }
    EXPECT_EQ(options.lblFormBackColor.BackColor(), static_cast<long>(RGB(40, 50, 60)));
    Click(options.cbAutoList);
    Click(options.cmdCancel);
    EXPECT_FALSE(LoadedOptions());
    EXPECT_TRUE(main.Enabled());
    EXPECT_TRUE(NothingStored());
    // The colour dialog keeps its own custom colours; the Options stay unwritten.
    DeleteSetting(L"Velkast", L"User Colors");

    frmOptions& again = Open();
    EXPECT_EQ(again.lstEditorColors.ItemData(6), 255) << "the old colour shows";
    // The close box unloads too and enables the main window.
    SendMessageW(again.hWnd(), WM_CLOSE, 0, 0);
    DoEvents();
    EXPECT_FALSE(LoadedOptions());
    EXPECT_TRUE(main.Enabled());
    EXPECT_TRUE(NothingStored());
}

TEST_F(Options, ApplyAfterANewFontSavesAndCloses)
{
    frmOptions& options = Open();
    {
        // The font dialog is no message box, so the responder lists it among the other dialogs.
        DialogResponder responder(L"ok");
        Click(options.cmdEditorSelectFont);
        EXPECT_EQ(responder.OtherDialogTitles().size(), 1u);
    }
    EXPECT_TRUE(options.FontChanged());
    // With a new font chosen, Apply ends as OK does: values stored, dialog unloaded, main window
    // enabled.
    Click(options.cmdApply);
    EXPECT_FALSE(LoadedOptions());
    EXPECT_TRUE(main.Enabled());
    const Values editor = Stored(L"EditorSetting");
    // Only the number of values is checked, seven colours, five font values and two switches,
    // since the font depends on what the font dialog offers.
    EXPECT_EQ(editor.size(), 14u);
    EXPECT_EQ(Stored(L"FormSetting").size(), 4u);
    // The font dialog offers the installed face nearest to the start font.
    EXPECT_FALSE(editor.at(L"FONTNAME").empty());
}

TEST_F(Options, UntickingTheOutputWindowThenOkUndocksIt)
{
    frmOutput output;
    output.Load();
    output.ShowForm();
    output.dckForm.Dock(3);
    // Without a docked window to start from, the undocking checked below would prove nothing.
    ASSERT_EQ(output.dckForm.IsDocked(), 3);
    frmOptions& options = Open();
    EXPECT_EQ(options.cbDockable[1].Value(), vbChecked);
    Click(options.cbDockable[1]);
    Click(options.cmdOK);
    EXPECT_EQ(Stored(L"Docking").at(L"OUTPUT_WINDOW_DOCKABLE"), L"0");
    // OK changes the open window as well as the store: it leaves its dock site at once and can no
    // longer dock.
    EXPECT_EQ(output.dckForm.IsDocked(), 0);
    EXPECT_FALSE(output.BaseClass.Dockable());
    // The window is local to the test and is gone before TearDown runs, so it is unloaded here.
    output.Unload();
}

// With VELKAST_SCENE_SECONDS set, each page stays that long on the screen.
TEST_F(Options, CtrlTabCyclesThePagesBothWays)
{
    frmOptions& options = Open();
    // Gives the index of the visible page, or -1 when none shows. All four pages are looked at, so
    // a second visible one is reported too.
    const auto shownPage = [&] {
        int shown = -1;
        for (int page = 0; page < 4; ++page) {
            if (options.picOptions[page].Visible()) {
                EXPECT_EQ(shown, -1) << "one page shows at a time";
                shown = page;
            }
        }
        return shown;
    };
    EXPECT_EQ(shownPage(), 0);
    // The swatch shows the selected entry's colour: "Keywords", navy.
    options.lstEditorColors.SetListIndex(4);
    EXPECT_EQ(options.lblEditorColor.BackColor(), 8388608);
    HoldSceneOnScreen();
    // From page 0, four presses go through 1, 2 and 3 and wrap round to 0.
    for (int expected : {1, 2, 3, 0}) {
        PressWithCtrl(options.cmdOK, VK_TAB, false);
        // Tabs count from 1 and pages from 0.
        EXPECT_EQ(options.tbsOptions.SelectedItem()->Index(), expected + 1);
        EXPECT_EQ(shownPage(), expected);
        // Page 0 was already held on the screen before the loop.
        if (expected != 0)
            HoldSceneOnScreen();
    }
    // Backwards from page 0 wraps to the last page, 3, and the next press gives 2.
    PressWithCtrl(options.cmdOK, VK_TAB, true);
    EXPECT_EQ(shownPage(), 3);
    EXPECT_EQ(options.tbsOptions.SelectedItem()->Caption(), L"Docking");
    PressWithCtrl(options.cmdOK, VK_TAB, true);
    EXPECT_EQ(shownPage(), 2);
}

TEST_F(Options, HelpShowsTheDialogsTopicOfTheIdeHelp)
{
    // The dialog's help context number, -20011, is looked up as 20011.
    const velkast::workspace::HelpMapFolder program(velkast::workspace::IdeHelpFile::Present,
                                                    {{20011, "options.htm"}, {2011, "other.htm"}});
    velkast::workspace::HelpRecorder help(GetDesktopWindow());
    frmOptions& options = Open();
    {
        // Without Scanrep registered the help object says so once when it is made.
        DialogResponder responder(L"");
        Click(options.cmdHelp);
    }
    ASSERT_EQ(help.calls.size(), 1u);
    // The address joins the help file's path and the page mapped to 20011. The entry for 2011 is
    // there so that a wrong lookup would show as other.htm.
    EXPECT_EQ(help.calls[0].file, "mk:@MSITStore:" + std::filesystem::path(program.Location()).string() + "::/options.htm");
    EXPECT_EQ(help.calls[0].command, static_cast<UINT>(HH_DISPLAY_TOC));
    EXPECT_EQ(help.calls[0].owner, GetDesktopWindow());
    EXPECT_TRUE(options.Loaded());
}
