// The "Insert new class" dialog.
#include "frmInsertClass.h"

#include "HelpContexts.h"

#include "ClassGallery.h"
#include "InsertClassNames.h"
#include "ProgIDStem.h"

#include "frmChangeFileName.h"

#include "DialogHandler.h"
#include "UtilsEditor.h"
#include "UtilsProjectFiles.h"
#include "mdlBuild.h"

#include "Application.h"
#include "FormPlacement.h"
#include "Hourglass.h"

namespace cbuilder::comexport {

namespace {

enum InsertTab { galleryTab = 0, controlTab = 1, serverTab = 2 };

} // namespace

frmInsertClass::frmInsertClass(LibraryState& library)
    : Form(L"frmInsertClass", velkast::forms::FormDesign{L"Insert new class", 0, 0, 6480, 5520,
                                                         velkast::forms::vbFixedDialog, false, velkast::forms::vbTwips,
                                                         false}),
      library_(library)
{
    HelpContextID = ClassWizHelpContext;
    tsClasses.ToolTips = true;
    lstOptions.Sorted = true;
    cmdInsert.Default = true;
    cmdClose.Cancel = true;
    tsClasses.Click = [this] { win::RunHandler(library_, "frmInsertClass", "tsClasses_Click", [&] { tsClasses_Click(); }); };
    lstOptions.Click = [this] { win::RunHandler(library_, "frmInsertClass", "lstOptions_Click", [&] { lstOptions_Click(); }); };
    txtClassName.Change = [this] { txtClassName_Change(); };
    txtClassName.GotFocus = [this] { txtClassName.SetSelection(0, 1024); };
    cmdChangeImplementation.Click = [this] { ChangeFileName(0); };
    cmdChangeDefinition.Click = [this] { ChangeFileName(1); };
    chkDual.Click = [this] { chkDual_Click(); };
    cmdInsert.Click = [this] { win::RunHandler(library_, "frmInsertClass", "cmdInsert_Click", [&] { cmdInsert_Click(); }); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmInsertClass::Layout()
{
    return {{&tsClasses, L"tsClasses", L"", 120, 120, 6240, 375},
            {&lblOptions, L"lblOptions", L"Class &template:", 120, 600, 3015, 255},
            {&lstOptions, L"lstOptions", L"", 120, 870, 3015, 2430},
            {&lblTip, L"lblTip", L"", 120, 3360, 6240, 735},
            {&lblClassName, L"lblClassName", L"&Class name:", 3285, 600, 3075, 255},
            {&txtClassName, L"txtClassName", L"", 3285, 870, 3075, 300},
            {&lblImplementation, L"lblImplementation", L"&Implementation:", 3285, 1290, 3075, 255},
            {&txtImplementation, L"txtImplementation", L"", 3285, 1560, 2595, 300},
            {&cmdChangeImplementation, L"cmdChangeImplementation", L"...", 5985, 1560, 375, 300},
            {&lblDefinition, L"lblDefinition", L"&Definition:", 3285, 1980, 3075, 255},
            {&txtDefinition, L"txtDefinition", L"", 3285, 2250, 2595, 300},
            {&cmdChangeDefinition, L"cmdChangeDefinition", L"...", 5985, 2250, 375, 300},
            {&chkDual, L"chkDual", L"Import &DUAL interfaces", 3285, 2670, 3075, 255},
            {&chkEarlyBind, L"chkEarlyBind", L"&Early bind IDispatch", 3285, 2985, 3075, 255},
            {&pbImport, L"pbImport", L"", 120, 4140, 6240, 255},
            {&cmdInsert, L"cmdInsert", L"Insert", 2520, 4560, 1215, 375},
            {&cmdClose, L"cmdClose", L"Close", 3840, 4560, 1215, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 5145, 4560, 1215, 375}};
}

void frmInsertClass::Form_Load()
{
    tsClasses.AddTab(L"Gallery", L"M\u00E8nu du jour").Tag = L"Standard C++ class";
    tsClasses.AddTab(L"ActiveX", L"ActiveX Control").Tag = L"Insert wrapper class for ActiveX control";
    tsClasses.AddTab(L"COM", L"COM object").Tag = L"Insert wrapper class for COM object";
    chkDual.SetValue(velkast::forms::vbChecked);
    chkEarlyBind.SetValue(velkast::forms::vbChecked);
    chkEarlyBind.SetEnabled(false);
    pbImport.SetVisible(false);
    txtImplementation.Tag = txtDefinition.Tag = L"0";
}

void frmInsertClass::Form_Activate()
{
    txtClassName.SetFocus();
}

LRESULT frmInsertClass::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && velkast::forms::AnswerTabToolTipFromTag(tsClasses, lParam))
        return 0;
    return Form::WindowProc(message, wParam, lParam);
}

void frmInsertClass::InitDialog(IDispatch* builder)
{
    Load();
    builder_ = builder;
    SetWindowLongPtrW(hWnd(), GWLP_HWNDPARENT, static_cast<LONG_PTR>(library_.documents->GetMainWindow()));
    velkast::forms::CentreOnScreen(*this);
    if (WhatIsSelected__() == galleryTab)
        tsClasses_Click();
    else
        tsClasses.SetSelectedItem(1);
}

int frmInsertClass::WhatIsSelected__()
{
    velkast::forms::Tab* tab = tsClasses.SelectedItem();
    return tab ? static_cast<int>(tab->Index()) - 1 : -1;
}

bool frmInsertClass::ClassExists(const std::string& className)
{
    return comexport::ClassExists(library_, className);
}

std::string frmInsertClass::MakeFileName__(const std::string& fileName)
{
    return comexport::MakeFileName__(fileName, library_.ProjectFolder());
}

void frmInsertClass::SetTipCaption(const std::string& text)
{
    if (!Visible())
        library_.documents->SetStatusText(text, 0);
    else
        lblTip.SetCaption(win::Wide(text));
}

bool frmInsertClass::LateBinding() const
{
    return chkEarlyBind.Value() != velkast::forms::vbChecked;
}

void frmInsertClass::tsClasses_Click()
{
    lstOptions.Clear();
    txtClassName.SetText(L"");
    txtImplementation.SetCaption(L"");
    txtDefinition.SetCaption(L"");
    lblTip.SetCaption(L"");
    lblTip.SetToolTipText(L"");
    switch (WhatIsSelected__()) {
    case galleryTab:
        FillGalleryTab();
        break;
    case controlTab:
        FillControlTab();
        break;
    case serverTab:
        FillServerTab();
        break;
    }
    if (lstOptions.ListCount() > 0)
        lstOptions.SetListIndex(0);
}

void frmInsertClass::FillGalleryTab()
{
    for (const std::string& name : ClassGalleryTemplates(library_))
        lstOptions.AddItem(win::Wide(name));
    lblClassName.SetCaption(L"&Class name:");
    lblOptions.SetCaption(L"Class &template:");
    ShowImportOptions(false);
}

void frmInsertClass::FillControlTab()
{
    const std::optional<std::vector<ActiveXControlEntry>> controls = library_.documents->GetActiveXList();
    if (!controls)
        return;
    for (std::size_t index = 0; index < controls->size(); ++index) {
        const long row = lstOptions.AddItem(win::Wide((*controls)[index].Name));
        lstOptions.SetItemData(row, static_cast<LONG_PTR>(index + 1));
    }
    lblOptions.SetCaption(L"C&omponent");
    lblClassName.SetCaption(L"&Class prefix:");
    ShowImportOptions(true);
}

void frmInsertClass::FillServerTab()
{
    lstOptions.AddItem(AddServerRow);
    lblOptions.SetCaption(L"C&omponent");
    lblClassName.SetCaption(L"&Class prefix:");
    ShowImportOptions(true);
}

void frmInsertClass::ShowImportOptions(bool shown)
{
    chkDual.SetVisible(shown);
    chkEarlyBind.SetVisible(shown);
}

void frmInsertClass::lstOptions_Click()
{
    const long row = lstOptions.ListIndex();
    if (row < 0)
        return;
    switch (WhatIsSelected__()) {
    case galleryTab:
        lblTip.SetCaption(win::Wide(ClassTemplateDescription(library_, win::Ansi(lstOptions.List(row)))));
        txtClassName.SetText(L"");
        txtImplementation.SetCaption(L"");
        txtDefinition.SetCaption(L"");
        break;
    case controlTab:
        ShowControlOfRow(row);
        break;
    }
    txtImplementation.Tag = txtDefinition.Tag = L"0";
}

void frmInsertClass::ShowControlOfRow(long row)
{
    const std::optional<std::vector<ActiveXControlEntry>> controls = library_.documents->GetActiveXList();
    const std::size_t index = static_cast<std::size_t>(lstOptions.ItemData(row));
    if (!controls || index < 1 || index > controls->size())
        return;
    const ActiveXControlEntry& control = (*controls)[index - 1];
    const std::wstring stem = win::Wide(ProgIDStem(control.ProgID));
    txtClassName.SetText(L"AX");
    txtImplementation.SetCaption(stem + L".cpp");
    txtDefinition.SetCaption(stem + L".h");
    lblTip.SetCaption(win::Wide(control.ServerPath));
    lblTip.SetToolTipText(win::Wide(control.ProgID));
}

void frmInsertClass::txtClassName_Change()
{
    const std::optional<ClassFileNames> names = FileNamesForClass(win::Ansi(txtClassName.Text()));
    if (!names)
        return;
    if (txtImplementation.Tag == L"0")
        txtImplementation.SetCaption(win::Wide(names->Implementation));
    if (txtDefinition.Tag == L"0")
        txtDefinition.SetCaption(win::Wide(names->Definition));
}

void frmInsertClass::ChangeFileName(int which)
{
    win::RunHandler(library_, "frmInsertClass", "ChangeFileName", [&] {
        codegen::frmChangeFileName dialog(library_);
        dialog.InitDialog(which == 0 ? txtImplementation : txtDefinition);
        dialog.Show(true);
        dialog.Unload();
    });
}

void frmInsertClass::chkDual_Click()
{
    chkEarlyBind.SetEnabled(chkDual.Value() != velkast::forms::vbChecked);
}

bool frmInsertClass::InsertVelkClass()
{
    const long row = lstOptions.ListIndex();
    const GalleryClassChoice choice{row < 0 ? "" : win::Ansi(lstOptions.List(row)), win::Ansi(txtClassName.Text()),
                                    win::Ansi(txtImplementation.Caption()), win::Ansi(txtDefinition.Caption())};
    switch (comexport::InsertVelkClass(library_, choice, win::AskYesNo)) {
    case GalleryInsertOutcome::inserted:
        return true;
    case GalleryInsertOutcome::noTemplate:
        lstOptions.SetFocus();
        return false;
    case GalleryInsertOutcome::illegalName:
        txtClassName.SetFocus();
        return false;
    case GalleryInsertOutcome::declined:
        return false;
    }
    return false;
}

void frmInsertClass::cmdInsert_Click()
{
    if (lstOptions.ListIndex() < 0)
        return;
    velkast::forms::Hourglass hourglass;
    velkast::forms::DoEvents();
    // The modal loop ends; the caller unloads the dialog.
    if (WhatIsSelected__() == galleryTab && InsertVelkClass())
        Hide();
}

void frmInsertClass::cmdClose_Click()
{
    Hide();
}

void frmInsertClass::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::comexport
