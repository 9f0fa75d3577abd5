// The Options dialog.
#include "frmOptions.h"
#include "FormPlacement.h"

#include "Application.h"
#include "Bstr.h"
#include "MDIForm.h"
#include "OptionsValues.h"
#include "Procedure.h"
#include "Screen.h"
#include "VbNumbers.h"
#include "clsDocuments.h"
#include "clsForms.h"
#include "clsIHelp.h"
#include "frmOutput.h"
#include "frmProjectEx.h"
#include "frmPropertiesEx.h"
#include "mdlCommonDialog.h"

#include <commctrl.h>

namespace velkast::shell {

namespace {

// Shows the IDE's settings on four tab pages and writes them back on OK or Apply. InitDialog fills
// the controls from two stores, the document settings and the form designer's own, and until
// SaveAll the controls, the colour list's item data and sampleFont_ are the only place where
// changes live. After saving, the tool windows are told to read their settings anew. The main
// window is disabled while the dialog is up, so the ways out lead through EnableMainWindow.
const wchar_t kModule[] = L"frmOptions";

std::string Ansi(const std::wstring& text)
{
    return com::AnsiFromWide(text);
}

std::wstring Wide(const std::string& text)
{
    return com::WideFromAnsi(text);
}

std::wstring IdeSetting(const wchar_t* name)
{
    return documents::Documents().GetSettings(name);
}

void PutIdeSetting(const wchar_t* name, const std::string& value)
{
    documents::Documents().PutSettings(name, Wide(value));
}

// Any number but 0 counts as on, so "1" and "-1" both do; a setting that is no number counts as
// off.
bool IdeSettingOn(const wchar_t* name)
{
    return ReadVbNumber(Ansi(IdeSetting(name))).value_or(0) != 0;
}

bool Ticked(const forms::CheckBox& box)
{
    return box.Value() == forms::vbChecked;
}

void Tick(forms::CheckBox& box, bool on)
{
    box.SetValue(on ? forms::vbChecked : forms::vbUnchecked);
}

// Returns an empty pointer when the font cannot be created; SetSampleFont ignores such a result.
com::ComPtr<IFont> MakeFont(const std::wstring& name, double points, bool bold, bool italic, bool underline)
{
    // The description wants a writable name, so it points into this copy, which has to live until
    // the font is created.
    std::wstring face = name;
    FONTDESC description{sizeof(FONTDESC), face.data(), {}, static_cast<SHORT>(bold ? FW_BOLD : FW_NORMAL),
                         DEFAULT_CHARSET, italic, underline, FALSE};
    // A CY value counts ten-thousandths: 8.25 points become 82500. The added 0.5 rounds to the
    // nearest whole unit instead of cutting off.
    description.cySize.int64 = static_cast<LONGLONG>(points * 10000.0 + 0.5);
    com::ComPtr<IFont> font;
    OleCreateFontIndirect(&description, IID_IFont, font.ReceiveVoid());
    return font;
}

}

frmOptions::frmOptions() : Form(L"frmOptions", forms::FormDesign{L"Options", 0, 0, 7000, 5700, forms::vbFixedDialog})
{
    // Lets the form see keys before the focused control does; Form_KeyDown needs this to catch
    // Ctrl+Tab.
    KeyPreview = true;
    HelpContextID = -20011;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    BindEvents();
}

void frmOptions::BindEvents()
{
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdApply.Click = [this] { cmdApply_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    tbsOptions.Click = [this] { tbsOptions_Click(); };
    lstEditorColors.Click = [this] { lstEditorColors_Click(); };
    cmdEditorColor.Click = [this] { cmdEditorColor_Click(); };
    cmdEditorSelectFont.Click = [this] { cmdEditorSelectFont_Click(); };
    cmdFormBackColor.Click = [this] { cmdFormBackColor_Click(); };
    // The index is captured by value, so each button reports its own number after the loop has
    // ended.
    for (int index = 0; index < 2; ++index)
        rbQHSpeed[index].Click = [this, index] { rbQHSpeed_Click(index); };
    txtFormOptGridW.GotFocus = [this] { SelectAllOnFocus(txtFormOptGridW, 1024); };
    txtFormOptGridH.GotFocus = [this] { SelectAllOnFocus(txtFormOptGridH, 1024); };
    txtQHSpeed.GotFocus = [this] { SelectAllOnFocus(txtQHSpeed, 1023); };
    txtFormOptGridW.KeyPress = [this](int& KeyAscii) { txtFormOptGrid_KeyPress(KeyAscii); };
    txtFormOptGridH.KeyPress = [this](int& KeyAscii) { txtFormOptGrid_KeyPress(KeyAscii); };
    txtQHSpeed.KeyPress = [this](int& KeyAscii) { txtQHSpeed_KeyPress(KeyAscii); };
}

std::vector<forms::ControlLayout> frmOptions::Layout()
{
    // The last member of an entry names the page that the control sits on. Hiding the page
    // therefore hides its controls, and positions start afresh on each page. Entries without it
    // belong to the form itself.
    forms::Control* editor = &picOptions[0];
    forms::Control* form = &picOptions[1];
    forms::Control* quickHelp = &picOptions[2];
    forms::Control* docking = &picOptions[3];
    return {
        {&tbsOptions, L"tbsOptions", nullptr, 120, 120, 6600, 4380},
        {&picOptions[0], L"picOptions", nullptr, 240, 480, 6360, 4080},
        {&picOptions[1], L"picOptions", nullptr, 240, 480, 6360, 4080},
        {&picOptions[2], L"picOptions", nullptr, 240, 480, 6360, 4080},
        {&picOptions[3], L"picOptions", nullptr, 240, 480, 6360, 4080},

        {&fraEditorColors, L"fraEditorColors", L"Colors", 60, 60, 3060, 2520, editor},
        {&lstEditorColors, L"lstEditorColors", nullptr, 180, 300, 2820, 1560, editor},
        {&lblPreview, L"lblPreview", L"Preview:", 180, 2040, 840, 255, editor},
        {&lblEditorColor, L"lblEditorColor", nullptr, 1080, 1980, 1260, 375, editor},
        {&cmdEditorColor, L"cmdEditorColor", L"...", 2460, 1980, 540, 375, editor},
        {&fraEditorFont, L"fraEditorFont", L"Font", 3240, 60, 3060, 2520, editor},
        {&cmdEditorSelectFont, L"cmdEditorSelectFont", L"&Select...", 3360, 300, 1260, 375, editor},
        {&lblSample, L"lblSample", L"Sample:", 3360, 780, 1260, 255, editor},
        {&lblEditorSample, L"lblEditorSample", L"", 3360, 1080, 2820, 1380, editor},
        {&fraEditorOther, L"fraEditorOther", L"Other", 60, 2700, 6240, 1140, editor},
        {&cbBackup, L"cbBackup", L"&Always create backup copy", 180, 2970, 5880, 285, editor},
        {&cbCheckReload, L"cbCheckReload", L"Check if files were modified outside IDE", 180, 3360, 5880, 285, editor},

        {&fraGrid, L"fraGrid", L"Grid options", 60, 60, 3060, 1380, form},
        {&lblGridWidth, L"lblGridWidth", L"&Width:", 180, 390, 960, 255, form},
        {&txtFormOptGridW, L"txtFormOptGridW", L"", 1200, 330, 1200, 315, form},
        {&lblGridHeight, L"lblGridHeight", L"&Height:", 180, 870, 960, 255, form},
        {&txtFormOptGridH, L"txtFormOptGridH", L"", 1200, 810, 1200, 315, form},
        {&fraFormColors, L"fraFormColors", L"Colors", 3240, 60, 3060, 1380, form},
        {&lblBackColor, L"lblBackColor", L"&Back color:", 3360, 390, 1080, 255, form},
        {&lblFormBackColor, L"lblFormBackColor", nullptr, 4500, 330, 960, 315, form},
        {&cmdFormBackColor, L"cmdFormBackColor", L"...", 5580, 330, 540, 315, form},
        {&fraFormBackup, L"fraFormBackup", L"Backup", 60, 1560, 6240, 780, form},
        {&cbFormBackup, L"cbFormBackup", L"&Always create backup copy", 180, 1860, 5880, 285, form},

        {&fraQuickHelp, L"fraQuickHelp", L"Quick help", 60, 60, 6240, 1140, quickHelp},
        {&cbAutoList, L"cbAutoList", L"&List functions while typing", 180, 360, 5880, 285, quickHelp},
        {&cbAutoParams, L"cbAutoParams", L"&Show tip for function parameters", 180, 750, 5880, 285, quickHelp},
        {&fraSpeed, L"fraSpeed", L"Speed", 60, 1320, 6240, 1140, quickHelp},
        {&rbQHSpeed[0], L"rbQHSpeed", L"&Always list all functions", 180, 1620, 5880, 285, quickHelp},
        {&rbQHSpeed[1], L"rbQHSpeed", L"&List functions, but no more than", 180, 2010, 3420, 285, quickHelp},
        {&txtQHSpeed, L"txtQHSpeed", L"", 3660, 1980, 1080, 315, quickHelp},
        {&lblMs, L"lblMs", L"ms", 4860, 2040, 480, 255, quickHelp},

        {&fraDockable, L"fraDockable", L"Windows that can dock:", 60, 60, 6240, 1500, docking},
        {&cbDockable[0], L"cbDockable", L"&Project explorer is dockable:", 180, 360, 5880, 285, docking},
        {&cbDockable[1], L"cbDockable", L"&Output window is dockable", 180, 750, 5880, 285, docking},
        {&cbDockable[2], L"cbDockable", L"P&roperties window is dockable", 180, 1140, 5880, 285, docking},
        {&fraPropWindow, L"fraPropWindow", L"'Properties' tool window", 60, 1680, 6240, 1140, docking},
        {&rbPropWindow[0], L"rbPropWindow", L"As a &floating toolbox", 180, 1980, 5880, 285, docking},
        {&rbPropWindow[1], L"rbPropWindow", L"As a &tab in project explorer", 180, 2370, 5880, 285, docking},

        {&cmdOK, L"cmdOK", L"OK", 2040, 4620, 1080, 375},
        {&cmdCancel, L"cmdCancel", L"Cancel", 3240, 4620, 1080, 375},
        {&cmdApply, L"cmdApply", L"&Apply", 4440, 4620, 1080, 375},
        {&cmdHelp, L"cmdHelp", L"&Help", 5640, 4620, 1080, 375},
    };
}

void frmOptions::InitDialog()
{
    // Only an unloaded dialog gets its tabs added, so calling this again while it is loaded
    // refills the pages without doubling the tabs. The captions stand in the order of picOptions,
    // which tbsOptions_Click relies on.
    if (!Loaded()) {
        Load();
        for (const wchar_t* caption : {L"Editor", L"Form", L"Quick help", L"Docking"})
            tbsOptions.AddTab(caption, caption);
    }
    errors::Procedure proc(kModule, L"InitDialog");
    proc.Step(1, [&] { PlacePages(); });
    proc.Step(2, [&] {
        // Sized to the tab strip and the buttons below it, and centred.
        const double width = tbsOptions.Width() + 300;
        // With the figures from Layout the height is 4620 + 375 + 450 = 5445, and the width 6600 +
        // 300 = 6900.
        const double height = cmdOK.Top() + cmdOK.Height() + 450;
        Move(Left(), Top(), width, height);
        forms::CentreOnScreen(*this);
    });
    proc.Step(3, [&] { FillEditorPage(); });
    proc.Step(4, [&] { FillFormPage(); });
    proc.Step(5, [&] { FillDockingPage(); });
    proc.Step(6, [&] { FillQuickHelpPage(); });
}

void frmOptions::PlacePages()
{
    for (size_t n = 0; n < picOptions.size(); ++n) {
        // Replaces the rough page positions from Layout with the tab strip's real display area.
        // Each page is then brought to the front, so the strip does not cover it, and only the
        // first is visible.
        forms::PlaceOnDisplayArea(tbsOptions, picOptions[n]);
        picOptions[n].SetVisible(n == 0);
        picOptions[n].ZOrder(0);
    }
}

void frmOptions::FillEditorPage()
{
    lblEditorSample.SetCaption(L"Sub Foo()\r\n{\r\n\r\n}");
    lstEditorColors.Clear();
    for (int n = 0; n < kEditorColorCount; ++n) {
        // The colour's name is both the list entry and the key of its setting; SaveEditorPage uses
        // the list text as the key again, so the entries must not be translated or shortened.
        const std::wstring name = Wide(EditorColor(n).name);
        const long entry = lstEditorColors.AddItem(name);
        // The item data is the working copy of the colour, which the colour dialog changes and
        // SaveEditorPage writes out.
        lstEditorColors.SetItemData(entry, ReadVbWholeNumber(Ansi(IdeSetting(name.c_str()))));
    }
    lstEditorColors.SetListIndex(0);
    // A font size that is missing or no number falls back to 10 points.
    SetSampleFont(MakeFont(IdeSetting(L"FontName"), ReadVbNumber(Ansi(IdeSetting(L"FontSize"))).value_or(10),
                           IdeSettingOn(L"FontBold"), IdeSettingOn(L"FontItalic"), IdeSettingOn(L"FontUnderline")));
    Tick(cbBackup, IdeSettingOn(L"AutoBackup"));
    Tick(cbCheckReload, IdeSettingOn(L"AutoReload"));
    // These two boxes sit on the Quick help page but are loaded and saved with the editor's
    // settings.
    Tick(cbAutoList, IdeSettingOn(L"ListMembers"));
    Tick(cbAutoParams, IdeSettingOn(L"AutoParams"));
    // The flag marks only a font picked by the user. Loading the stored one does not count, or
    // Apply would close the dialog without need.
    fontChanged_ = false;
}

void frmOptions::FillFormPage()
{
    // The designer has a store of its own: "AutoBackup" here is separate from the editor setting
    // of the same name.
    const documents::clsForms& designer = documents::FormWindows();
    txtFormOptGridW.SetText(designer.GetSettings(L"Width"));
    txtFormOptGridH.SetText(designer.GetSettings(L"Height"));
    Tick(cbFormBackup, ReadVbFlag(Ansi(designer.GetSettings(L"AutoBackup"))));
    lblFormBackColor.SetBackColor(ReadVbWholeNumber(Ansi(designer.GetSettings(L"BackColor"))));
}

void frmOptions::FillDockingPage()
{
    Tick(cbDockable[0], IdeSettingOn(L"PROJECT_EXPLORER_DOCKABLE"));
    Tick(cbDockable[1], IdeSettingOn(L"OUTPUT_WINDOW_DOCKABLE"));
    Tick(cbDockable[2], IdeSettingOn(L"PROPERTIES_WINDOW_DOCKABLE"));
    // One flag stands for both option buttons, so they are set to opposite values.
    const bool asTab = IdeSettingOn(L"PROPERTIES_WINDOW_AS_TAB");
    rbPropWindow[0].SetValue(!asTab);
    rbPropWindow[1].SetValue(asTab);
}

void frmOptions::FillQuickHelpPage()
{
    // A stored time that is no number is reported; going on opens with 0.
    long time = 0;
    errors::Procedure proc(kModule, L"FillQuickHelpPage");
    proc.Step(1, [&] { time = ReadVbWholeNumber(Ansi(IdeSetting(L"QuickHelpTime"))); });
    proc.Step(2, [&] {
        txtQHSpeed.SetText(std::to_wstring(time));
        // A time of 0 stands for listing all functions. A stored 250 shows "250", chooses the
        // second option and enables the field; a stored 0 chooses the first and disables it.
        const int option = time != 0 ? 1 : 0;
        // Choosing the option already chosen raises no Click.
        rbQHSpeed[option].SetValue(true);
        rbQHSpeed_Click(option);
    });
}

void frmOptions::SetSampleFont(com::ComPtr<IFont> font)
{
    // Without a new font the former sample stays in place.
    if (!font)
        return;
    sampleFont_ = std::move(font);
    HFONT handle = nullptr;
    // The handle still belongs to the font object, so sampleFont_ must stay alive as long as the
    // label draws with it.
    if (SUCCEEDED(sampleFont_->get_hFont(&handle)))
        SendMessageW(lblEditorSample.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
}

// Returns false after telling the user which field is wrong. Both grid fields are checked before
// the first write, so a refused entry leaves every setting as it was.
bool frmOptions::SaveAll()
{
    if (!ReadVbNumber(Ansi(txtFormOptGridW.Text()))) {
        forms::MsgBox(L"Enter width of the grid (numeric)", forms::vbOKOnly);
        return false;
    }
    if (!ReadVbNumber(Ansi(txtFormOptGridH.Text()))) {
        forms::MsgBox(L"Enter height of the grid (numeric)", forms::vbOKOnly);
        return false;
    }
    SaveEditorPage();
    SaveFormPage();
    SaveQuickHelpAndDocking();
    // What is stored now matches the sample. A caller that needs to know whether the font had
    // changed must read the flag before calling.
    fontChanged_ = false;
    return true;
}

void frmOptions::SaveEditorPage()
{
    for (long entry = 0; entry < lstEditorColors.ListCount(); ++entry)
        PutIdeSetting(lstEditorColors.List(entry).c_str(), ColorText(static_cast<long>(lstEditorColors.ItemData(entry))));
    com::Bstr name;
    CY size{};
    BOOL bold = FALSE, italic = FALSE, underline = FALSE;
    // The font is read back from the object itself, so a font picked in the dialog and an
    // untouched one are saved in the same way.
    sampleFont_->get_Name(name.Receive());
    sampleFont_->get_Size(&size);
    sampleFont_->get_Bold(&bold);
    sampleFont_->get_Italic(&italic);
    sampleFont_->get_Underline(&underline);
    PutIdeSetting(L"FontName", com::AnsiFromBstr(name.Get()));
    // Undoes the scaling of MakeFont: 97500 becomes 9.75 points.
    PutIdeSetting(L"FontSize", FontSizeText(static_cast<double>(size.int64) / 10000.0));
    PutIdeSetting(L"FontBold", FlagText(bold));
    PutIdeSetting(L"FontItalic", FlagText(italic));
    PutIdeSetting(L"FontUnderline", FlagText(underline));
    PutIdeSetting(L"AutoBackup", FlagText(Ticked(cbBackup)));
    PutIdeSetting(L"ListMembers", FlagText(Ticked(cbAutoList)));
    PutIdeSetting(L"AutoParams", FlagText(Ticked(cbAutoParams)));
    PutIdeSetting(L"AutoReload", FlagText(Ticked(cbCheckReload)));
}

void frmOptions::SaveFormPage()
{
    documents::clsForms& designer = documents::FormWindows();
    // The text is stored as typed; SaveAll has already made sure that it reads as a number.
    designer.SaveSettings(L"Width", txtFormOptGridW.Text());
    designer.SaveSettings(L"Height", txtFormOptGridH.Text());
    designer.SaveSettings(L"BackColor", Wide(ColorText(lblFormBackColor.BackColor())));
    designer.SaveSettings(L"AutoBackup", Wide(FlagText(Ticked(cbFormBackup))));
}

void frmOptions::SaveQuickHelpAndDocking()
{
    // The option is passed along with the text because the field keeps its number even while it is
    // disabled.
    PutIdeSetting(L"QuickHelpTime",
                  std::to_string(QuickHelpTimeToSave(rbQHSpeed[0].Value(), Ansi(txtQHSpeed.Text()))));
    PutIdeSetting(L"PROJECT_EXPLORER_DOCKABLE", FlagText(Ticked(cbDockable[0])));
    PutIdeSetting(L"OUTPUT_WINDOW_DOCKABLE", FlagText(Ticked(cbDockable[1])));
    PutIdeSetting(L"PROPERTIES_WINDOW_DOCKABLE", FlagText(Ticked(cbDockable[2])));
    PutIdeSetting(L"PROPERTIES_WINDOW_AS_TAB", FlagText(rbPropWindow[1].Value()));
}

// The windows get no values with the call, so the new settings must be stored before it. A tool
// window that does not exist is passed over.
void frmOptions::TellToolWindows()
{
    if (documents::frmPropertiesEx* properties = documents::frmPropertiesEx::Instance())
        properties->DockablePropChanged();
    if (frmProjectEx* workspace = frmProjectEx::Instance())
        workspace->DockablePropChanged();
    if (frmOutput* output = frmOutput::Instance())
        output->DockablePropChanged();
}

void frmOptions::EnableMainWindow()
{
    // During start-up or shut-down there may be no main window, or one that is not loaded; then
    // there is nothing to enable.
    if (forms::Form* main = forms::MDIForm::Instance(); main && main->Loaded())
        main->SetEnabled(true);
}

void frmOptions::cmdOK_Click()
{
    errors::Procedure proc(kModule, L"cmdOK_Click");
    // Stays false when SaveAll refuses an entry or does not finish. The dialog then stays open
    // with the user's changes still in it.
    bool saved = false;
    proc.Step(1, [&] { saved = SaveAll(); });
    if (!saved)
        return;
    proc.Step(2, [&] { TellToolWindows(); });
    // Enabled before the dialog goes away: Windows does not activate a disabled owner, and the
    // focus could pass to another program.
    proc.Step(3, [&] { EnableMainWindow(); });
    proc.Step(4, [&] { Unload(); });
}

// Saves as OK does, but keeps the dialog open unless the font changed. The flag is copied first
// because SaveAll clears it.
void frmOptions::cmdApply_Click()
{
    errors::Procedure proc(kModule, L"cmdApply_Click");
    // A new font reaches the code windows only as they open: the dialog
    // saves and closes rather than refresh them.
    const bool fontChanged = fontChanged_;
    bool saved = false;
    proc.Step(1, [&] { saved = SaveAll(); });
    if (!saved)
        return;
    // After an Unload the remaining steps still run; they touch only other windows and none of the
    // dialog's controls.
    proc.Step(2, [&] {
        if (fontChanged)
            Unload();
        else
            documents::Documents().ApplyDefaults();
    });
    proc.Step(3, [&] { documents::FormWindows().ApplyDefaults(); });
    proc.Step(4, [&] { TellToolWindows(); });
    proc.Step(5, [&] { EnableMainWindow(); });
}

void frmOptions::cmdCancel_Click()
{
    EnableMainWindow();
    Unload();
}

void frmOptions::cmdHelp_Click()
{
    workspace::IHelp().CallHelp(this, L"");
}

// Covers closing by the title bar, which passes through none of the buttons. After OK or Cancel it
// merely enables the window a second time.
void frmOptions::Form_Unload(int&)
{
    EnableMainWindow();
}

void frmOptions::tbsOptions_Click()
{
    const forms::Tab* selected = tbsOptions.SelectedItem();
    // Tabs count from 1 and pages from 0, so tab 3 shows picOptions[2]. Without a selected tab the
    // 0 matches no page and all are hidden.
    const long tab = selected ? selected->Index() : 0;
    for (size_t n = 0; n < picOptions.size(); ++n) {
        if (static_cast<long>(n) + 1 == tab) {
            picOptions[n].SetVisible(true);
            picOptions[n].ZOrder(0);
        } else {
            picOptions[n].SetVisible(false);
        }
    }
}

void frmOptions::Form_KeyDown(int& KeyCode, int& Shift)
{
    // Only Shift and Ctrl are kept. Ctrl+Tab moves on to another tab, Shift reverses the
    // direction, and a plain Tab is left to move the focus.
    const int shift = Shift & (forms::vbShiftMask | forms::vbCtrlMask);
    if (KeyCode != VK_TAB || !(shift & forms::vbCtrlMask))
        return;
    const forms::Tab* selected = tbsOptions.SelectedItem();
    const long current = selected ? selected->Index() : 1;
    tbsOptions.SetSelectedItem(CycledTab(current, tbsOptions.TabCount(), (shift & forms::vbShiftMask) != 0));
    // Clearing the code marks the key as used, so the focused control does not act on it too.
    KeyCode = 0;
}

void frmOptions::lstEditorColors_Click()
{
    const long entry = lstEditorColors.ListIndex();
    if (entry >= 0)
        lblEditorColor.SetBackColor(static_cast<long>(lstEditorColors.ItemData(entry)));
}

void frmOptions::cmdEditorColor_Click()
{
    const long entry = lstEditorColors.ListIndex();
    if (entry < 0)
        return;
    long chosen = 0;
    // A cancelled dialog leaves the entry alone. A chosen colour goes into the item data only and
    // reaches the settings with the next save.
    if (ColorDialog(this, static_cast<long>(lstEditorColors.ItemData(entry)), chosen)) {
        lstEditorColors.SetItemData(entry, chosen);
        // Changing the item data raises no click, so the handler is called directly to repaint the
        // preview.
        lstEditorColors_Click();
    }
}

void frmOptions::cmdFormBackColor_Click()
{
    long chosen = 0;
    // The label's background is both preview and working value; SaveFormPage reads the colour from
    // it.
    if (ColorDialog(this, lblFormBackColor.BackColor(), chosen))
        lblFormBackColor.SetBackColor(chosen);
}

void frmOptions::cmdEditorSelectFont_Click()
{
    // The dialog starts from the present sample. An empty result means that no font was picked,
    // and the changed flag must then stay as it was.
    com::ComPtr<IFont> font = FontDialog(this, sampleFont_.Get());
    if (!font)
        return;
    SetSampleFont(std::move(font));
    fontChanged_ = true;
}

void frmOptions::rbQHSpeed_Click(int Index)
{
    // The limit counts only with the second option. Its text is kept while the field is disabled,
    // so it is there again when the user switches back.
    txtQHSpeed.SetEnabled(Index == 1);
}

void frmOptions::SelectAllOnFocus(forms::TextBox& field, long length)
{
    field.SetSelection(0, length);
}

void frmOptions::txtFormOptGrid_KeyPress(int& KeyAscii)
{
    // Setting the code to 0 drops the character before the field receives it. This filters typing
    // only, so SaveAll still checks the whole text.
    if (!GridFieldTakes(KeyAscii))
        KeyAscii = 0;
}

void frmOptions::txtQHSpeed_KeyPress(int& KeyAscii)
{
    if (!QuickHelpFieldTakes(KeyAscii))
        KeyAscii = 0;
}

}
