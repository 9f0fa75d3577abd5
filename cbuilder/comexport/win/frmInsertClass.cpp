// The "Insert new class" dialog.
#include "frmInsertClass.h"

#include "HelpContexts.h"

#include "ImporterEventSink.h"
#include "frmInsertAXInterfaces.h"

#include "ClassGallery.h"
#include "ClassListReader.h"
#include "ImportedServerTag.h"
#include "InsertClassNames.h"
#include "ProgIDStem.h"

#include "frmChangeFileName.h"

#include "DialogHandler.h"
#include "LateBound.h"
#include "RecentFileDialog.h"
#include "UtilsEditor.h"
#include "UtilsProjectFiles.h"
#include "mdlBuild.h"

#include "Application.h"
#include "FormPlacement.h"
#include "Hourglass.h"
#include "Screen.h"

#include "RuntimeError.h"
#include "SafeArray.h"

namespace cbuilder::comexport {

namespace {

// Drives a dialog that adds a class to the project in one of three ways, chosen by tab: from a
// gallery template, from a listed ActiveX control, or from a server file the programmer picks. A
// tab fills the list, a row fills the name and file fields, and Insert passes them to the gallery
// code or to the importer object. Both import routes end in RunImport; while it waits, the
// importer's XMLCreated event comes back into the dialog and leaves its verdict in continue_.
// InitDialog has to run before anything else. These values are one less than the tab's own index.
enum InsertTab { galleryTab = 0, controlTab = 1, serverTab = 2 };

using win::AnsiArgument;
using win::AnsiOf;
using win::Variant;

constexpr char ServerFilter[] =
    "COM Files (*.olb;*.tlb;*.dll;*.exe;*.ocx)|*.olb;*.tlb;*.dll;*.exe;*.ocx|All files (*.*)|*.*";

// The texts as one array of strings from 1, as the importer's file lists take them.
Variant TextArray(const std::vector<std::string>& texts)
{
    // The first number is the element count, the second the lower bound: three texts give the
    // positions 1 to 3.
    SAFEARRAYBOUND bounds = {static_cast<ULONG>(texts.size()), 1};
    velkast::com::SafeArray array = velkast::com::SafeArray::Attach(SafeArrayCreate(VT_BSTR, 1, &bounds));
    for (std::size_t index = 0; index < texts.size(); ++index) {
        LONG position = static_cast<LONG>(index + 1);
        velkast::com::Bstr text(velkast::com::WideFromAnsi(texts[index]));
        // SafeArrayPutElement stores a copy of the string, so the one held by text can go at the
        // end of each pass.
        SafeArrayPutElement(array.Get(), &position, text.Get());
    }
    Variant result;
    VARIANT* value = result.Receive();
    // The type and the pointer are written by hand, and Detach gives the array up, so the Variant
    // is left as the one owner that destroys it.
    V_VT(value) = VT_ARRAY | VT_BSTR;
    V_ARRAY(value) = array.Detach();
    return result;
}

// Keeps the order of the sheets, which must match the order of the output files: the header's
// sheet first, then the implementation's. The names are joined without a separator, so the folder
// has to end with one.
std::vector<std::string> StylePaths(const LibraryState& library, std::initializer_list<const char*> sheets)
{
    std::vector<std::string> paths;
    for (const char* sheet : sheets)
        paths.push_back(ComStylesFolder(library) + sheet);
    return paths;
}

// Cuts every character of code 32 or lower from the end, so blanks, line ends and null characters
// go. The unsigned cast keeps letters above 127, which a signed char would hold as negative
// numbers. A text of nothing else becomes empty, which AddCOMServer takes as a failed name lookup.
std::string WithoutTrailingControls(std::string text)
{
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.pop_back();
    return text;
}

} // namespace

frmInsertClass::frmInsertClass(LibraryState& library)
    : Form(L"frmInsertClass", velkast::forms::FormDesign{L"Insert new class", 0, 0, 6480, 5520,
                                                         velkast::forms::vbFixedDialog, false, velkast::forms::vbTwips,
                                                         false}),
      library_(library)
{
    // A failure here is not reported: the dialog still opens and the gallery tab works without the
    // importer. MayImportInto raises the error once an import is asked for.
    if (SUCCEEDED(velkast::com::DispatchDriver::Create(L"Libsift.Importer", importer_))) {
        // The event comes in while RunImport is still inside its call to the importer, so the
        // handler can settle continue_ before that call returns.
        importerEvents_ = velkast::com::ComPtr<ImporterEventSink>(new ImporterEventSink([this](const std::string& xml) {
            win::RunHandler(library_, "frmInsertClass", "m_importer_XMLCreated", [&] { m_importer_XMLCreated(xml); });
        }));
        importerEvents_->Connect(importer_.Object());
    }
    HelpContextID = ClassWizHelpContext;
    tsClasses.ToolTips = true;
    // Sorting means a row number says nothing about the place in the control list; FillControlTab
    // stores that place with the row.
    lstOptions.Sorted = true;
    cmdInsert.Default = true;
    cmdClose.Cancel = true;
    tsClasses.Click = [this] { win::RunHandler(library_, "frmInsertClass", "tsClasses_Click", [&] { tsClasses_Click(); }); };
    lstOptions.Click = [this] { win::RunHandler(library_, "frmInsertClass", "lstOptions_Click", [&] { lstOptions_Click(); }); };
    lstOptions.DblClick = [this] {
        win::RunHandler(library_, "frmInsertClass", "lstOptions_DblClick", [&] { lstOptions_DblClick(); });
    };
    txtClassName.Change = [this] { txtClassName_Change(); };
    txtClassName.GotFocus = [this] { txtClassName.SetSelection(0, 1024); };
    cmdChangeImplementation.Click = [this] { ChangeFileName(0); };
    cmdChangeDefinition.Click = [this] { ChangeFileName(1); };
    chkDual.Click = [this] { chkDual_Click(); };
    cmdInsert.Click = [this] { win::RunHandler(library_, "frmInsertClass", "cmdInsert_Click", [&] { cmdInsert_Click(); }); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

// The event sink holds a lambda with this dialog's pointer, so the connection must end before the
// members are destroyed. The sink is null when the importer could not be created.
frmInsertClass::~frmInsertClass()
{
    if (importerEvents_)
        importerEvents_->Disconnect();
}

// Each entry gives left, top, width and height in twips. The right edge is 6360 throughout,
// leaving a margin of 120 in the width of 6480: a file name field ends at 3285 + 2595 = 5880, and
// its button runs from 5985 to 5985 + 375 = 6360.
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
    // The tabs must be added in the order of InsertTab, since WhatIsSelected__ works out the kind
    // from the position alone. The Tag is the text that WindowProc offers as the tab's tooltip.
    tsClasses.AddTab(L"Gallery", L"M\u00E8nu du jour").Tag = L"Standard C++ class";
    tsClasses.AddTab(L"ActiveX", L"ActiveX Control").Tag = L"Insert wrapper class for ActiveX control";
    tsClasses.AddTab(L"COM", L"COM object").Tag = L"Insert wrapper class for COM object";
    chkDual.SetValue(velkast::forms::vbChecked);
    chkEarlyBind.SetValue(velkast::forms::vbChecked);
    // Matches the ticked DUAL box above, by the same rule chkDual_Click applies later: early
    // binding can be changed only while DUAL is off.
    chkEarlyBind.SetEnabled(false);
    pbImport.SetVisible(false);
    // The tag "0" means that the file name still follows the class name; txtClassName_Change
    // leaves a field with any other tag alone.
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
    // Loading comes first because the steps below need the window handle and the tabs that
    // Form_Load adds.
    Load();
    builder_ = builder;
    // For a top-level window this sets the owner, not a parent, so the dialog stays in front of
    // the main window.
    SetWindowLongPtrW(hWnd(), GWLP_HWNDPARENT, static_cast<LONG_PTR>(library_.documents->GetMainWindow()));
    velkast::forms::CentreOnScreen(*this);
    // When the gallery tab is already the selected one, choosing it again need not raise a click,
    // so the list is filled directly. Otherwise the selection, counted from 1, is left to raise
    // the click.
    if (WhatIsSelected__() == galleryTab)
        tsClasses_Click();
    else
        tsClasses.SetSelectedItem(1);
}

int frmInsertClass::WhatIsSelected__()
{
    velkast::forms::Tab* tab = tsClasses.SelectedItem();
    // Tabs count from 1 and InsertTab from 0, so the second tab gives 2 - 1 = 1, controlTab. With
    // no tab selected the result is -1, which fits no case in the callers' switches.
    return tab ? static_cast<int>(tab->Index()) - 1 : -1;
}

bool frmInsertClass::ClassExists(const std::string& className)
{
    // The qualified name is needed: without it, lookup would stop at this member, which takes one
    // argument.
    return comexport::ClassExists(library_, className);
}

std::string frmInsertClass::MakeFileName__(const std::string& fileName)
{
    return comexport::MakeFileName__(fileName, library_.ProjectFolder());
}

void frmInsertClass::SetTipCaption(const std::string& text)
{
    // AutoInsertAX runs an import without showing this form, so progress then goes to the main
    // window's status bar, where it can be seen.
    if (!Visible())
        library_.documents->SetStatusText(text, 0);
    else
        lblTip.SetCaption(win::Wide(text));
}

bool frmInsertClass::LateBinding() const
{
    // The box asks for the opposite of what the importer's LateBinding property expects. Its value
    // counts even while the box is disabled.
    return chkEarlyBind.Value() != velkast::forms::vbChecked;
}

// Empties everything the previous tab left before filling the list, so no name or tip of another
// kind of class can be inserted by mistake.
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
    // Selecting the first row is meant to run lstOptions_Click, which fills in the fields for that
    // row.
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
        // Stores the place in the control list counted from 1, so that 0 can mean no control. The
        // third control gets 3 whatever row sorting gives it, and is read back as element 3 - 1 =
        // 2.
        lstOptions.SetItemData(row, static_cast<LONG_PTR>(index + 1));
    }
    lblOptions.SetCaption(L"C&omponent");
    lblClassName.SetCaption(L"&Class prefix:");
    ShowImportOptions(true);
}

void frmInsertClass::FillServerTab()
{
    // The tab starts with this one row; double-clicking it asks for a file, which AddCOMServer
    // then puts below it.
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
    // The server tab has no case here, so the names AddCOMServer filled in survive a click on a
    // row.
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
    // A newly chosen row starts afresh: both file names follow the class name again, even if they
    // had been detached from it for the row before.
    txtImplementation.Tag = txtDefinition.Tag = L"0";
}

void frmInsertClass::ShowControlOfRow(long row)
{
    // The list is fetched again on each click rather than kept, so the stored place is checked
    // against its present size before use.
    const std::optional<std::vector<ActiveXControlEntry>> controls = library_.documents->GetActiveXList();
    const std::size_t index = static_cast<std::size_t>(lstOptions.ItemData(row));
    if (!controls || index < 1 || index > controls->size())
        return;
    const ActiveXControlEntry& control = (*controls)[index - 1];
    const std::wstring stem = win::Wide(ProgIDStem(control.ProgID));
    // The prefix goes in before the file names. With both tags at "0", a change of the class name
    // may write its own file names, and these captions have to win.
    txtClassName.SetText(L"AX");
    txtImplementation.SetCaption(stem + L".cpp");
    txtDefinition.SetCaption(stem + L".h");
    lblTip.SetCaption(win::Wide(control.ServerPath));
    lblTip.SetToolTipText(win::Wide(control.ProgID));
}

void frmInsertClass::txtClassName_Change()
{
    // A class name that yields no file names leaves the captions as they are.
    const std::optional<ClassFileNames> names = FileNamesForClass(win::Ansi(txtClassName.Text()));
    if (!names)
        return;
    // Each field has its own tag, so one file name can stay fixed while the other goes on
    // following the class name.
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
    // Only the enabled state changes; the tick of the early binding box stays as the programmer
    // left it.
    chkEarlyBind.SetEnabled(chkDual.Value() != velkast::forms::vbChecked);
}

bool frmInsertClass::InsertVelkClass()
{
    const long row = lstOptions.ListIndex();
    // With no row selected, the template name is passed as empty.
    const GalleryClassChoice choice{row < 0 ? "" : win::Ansi(lstOptions.List(row)), win::Ansi(txtClassName.Text()),
                                    win::Ansi(txtImplementation.Caption()), win::Ansi(txtDefinition.Caption())};
    switch (comexport::InsertVelkClass(library_, choice, win::AskYesNo)) {
    case GalleryInsertOutcome::inserted:
        return true;
    // Where a field is at fault, the focus moves to it. After a declined question nothing is wrong
    // with the input, so the focus stays where it was.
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
    // Lets waiting messages such as repaints through before the long work starts.
    velkast::forms::DoEvents();
    // The modal loop ends; the caller unloads the dialog.
    switch (WhatIsSelected__()) {
    case galleryTab:
        if (InsertVelkClass())
            Hide();
        break;
    case controlTab:
    case serverTab:
        // The precompiled header and the makefile are written only after a successful import, when
        // the project holds the new files. After a failure or a cancel the dialog stays open for
        // another try.
        if (WhatIsSelected__() == controlTab ? InsertControl_New() : InsertCOMServer_New()) {
            CreateSTDAFXFile(library_, *library_.projectTree);
            MakeMakefile(library_);
            Hide();
        }
        break;
    }
}

void frmInsertClass::cmdClose_Click()
{
    Hide();
}

void frmInsertClass::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

void frmInsertClass::lstOptions_DblClick()
{
    // Only the first row of the server tab opens the file choice; a double-click on the server
    // added below it does nothing.
    if (WhatIsSelected__() != serverTab || lstOptions.ListIndex() != 0 || lstOptions.List(0) != AddServerRow)
        return;
    const std::string file = win::AskForRecentFile(
        {ServerFilter, library_.builderFolder + "\\recent_files.ini", "ActiveXImportServer", "Select ActiveX server"},
        library_.documents->GetMainWindow());
    // An empty name means no file was chosen, and the server already listed stays.
    if (!file.empty())
        AddCOMServer(file);
}

void frmInsertClass::AddCOMServer(const std::string& fileName)
{
    // Clears everything below the first row, so that at most one server is listed and
    // InsertCOMServer_New can rely on finding it in row 1. The index stays 1 because the rows
    // below move up.
    while (lstOptions.ListCount() > 1)
        lstOptions.RemoveItem(1);
    // A second importer, so that the dialog's own keeps its lists.
    velkast::com::DispatchDriver namer;
    const HRESULT created = velkast::com::DispatchDriver::Create(L"Libsift.Importer", namer);
    if (FAILED(created))
        throw velkast::errors::RuntimeError(static_cast<long>(created), "Can not create Libsift.Importer");
    const std::string name =
        WithoutTrailingControls(AnsiOf(win::CallMember(namer, L"GetLibraryName", {AnsiArgument(fileName)})));
    if (name.empty())
        library_.ShowMessage(AnsiOf(win::GetMember(namer, L"LastError")));
    lstOptions.AddItem(win::Wide(fileName), 1);
    // As in ShowControlOfRow, the prefix is set before the file names so that its change event
    // cannot overwrite them.
    txtClassName.SetText(L"AX");
    txtImplementation.SetCaption(win::Wide(name + ".cpp"));
    txtDefinition.SetCaption(win::Wide(name + ".h"));
}

// Makes every check that can refuse an import, before the importer gets its file lists or the
// progress bar appears. The callers give no message of their own on false, because the programmer
// has been told or asked here.
bool frmInsertClass::MayImportInto(const std::vector<std::string>& outputs)
{
    if (!IsLegalClassPrefix(win::Ansi(txtClassName.Text()))) {
        library_.ShowMessage("Enter valid C++ name for the class!");
        txtClassName.SetFocus();
        return false;
    }
    // 429 is the Visual Basic error for a component that cannot create its object.
    if (!importer_.Object())
        throw velkast::errors::RuntimeError(429, "Can not create Libsift.Importer");
    // The files of an earlier import of the project are its own; any other
    // file of the name is the user's.
    std::vector<std::string> foreign;
    for (const std::string& output : outputs)
        if (!library_.projectTree->files().FindFile(output))
            foreign.push_back(output);
    // Only files outside the project are put to the programmer; importing the same server again
    // into the same files does not ask about them.
    return MayReplaceFiles(library_, foreign, win::AskYesNo);
}

// The importer answers with the number of files it accepted, so a list of two must give 2; any
// other count is a failure.
bool frmInsertClass::ImporterKeeps(const wchar_t* listMember, const std::vector<std::string>& files)
{
    return win::NumberOf(win::CallMember(importer_, listMember, {TextArray(files)})) ==
           static_cast<long>(files.size());
}

// Runs the import common to both tabs: hands over the options, makes the call, then adds the
// results to the project. The call is made before this method returns, so the callers' lambdas may
// hold their local variables by reference. False means either a failure, already reported, or a
// cancelled interface choice.
bool frmInsertClass::RunImport(const std::function<Variant()>& importCall, const std::vector<std::string>& outputs,
                               const std::string& serverFile)
{
    win::PutMember(importer_, L"ImportDualInterfaces", Variant(chkDual.Value() == velkast::forms::vbChecked));
    win::PutMember(importer_, L"LateBinding", Variant(LateBinding()));
    pbImport.SetMin(0);
    // The bar has two steps: 1 while the importer works, 2 while the files are saved.
    pbImport.SetMax(2);
    ShowImportProgress(1, "Importing server, please wait (this can take some time)...");
    // Must be set before the call, since the event handler may turn it to false during the call.
    // If the event does not come, the import counts as wanted.
    continue_ = true;
    if (!win::BooleanOf(importCall()))
        return ImportFailed();
    // The programmer cancelled the interface choice: the importer still
    // wrote its files, the project takes none of them.
    if (!continue_)
        return false;
    ShowImportProgress(2, "Saving files....");
    // The library name can be asked for only now, after the import has read the type library.
    SaveImportedFiles__(outputs, AnsiOf(win::GetMember(importer_, L"LibName")), serverFile);
    return true;
}

void frmInsertClass::ShowImportProgress(long value, const std::string& tip)
{
    pbImport.SetValue(value);
    SetTipCaption(tip);
    // Paints at once, because the import call that follows keeps this thread from handling its
    // paint messages.
    UpdateWindow(hWnd());
}

bool frmInsertClass::ImportFailed()
{
    library_.ShowMessage(AnsiOf(win::GetMember(importer_, L"LastError")));
    return false;
}

void frmInsertClass::EndImport(const std::string& finishedTip)
{
    pbImport.SetVisible(false);
    // Tells a cancelled interface choice from a finished run by continue_, so it has to come after
    // RunImport.
    SetTipCaption(continue_ ? finishedTip : "Import process canceled");
}

bool frmInsertClass::InsertCOMServer_New()
{
    // Row 0 is the invitation to add a server; fewer than two rows means that none has been
    // chosen.
    if (lstOptions.ListCount() < 2) {
        library_.ShowMessage("Select OLE (COM) server by double-clicking on the list!");
        return false;
    }
    // The definition comes first and the implementation second. The style sheets below and the
    // indexes in SaveImportedFiles__ depend on this order.
    const std::vector<std::string> outputs{MakeFileName__(win::Ansi(txtDefinition.Caption())),
                                           MakeFileName__(win::Ansi(txtImplementation.Caption()))};
    if (!MayImportInto(outputs))
        return false;
    pbImport.SetVisible(true);
    const std::string server = win::Ansi(lstOptions.List(1));
    // The import has not started on this path, so EndImport is not reached and the bar is hidden
    // here.
    if (!ImporterKeeps(L"SetTransformFiles", StylePaths(library_, {"HTlb.xsl", "CPPTlb.xsl"})) ||
        !ImporterKeeps(L"SetOutputFiles", outputs)) {
        pbImport.SetVisible(false);
        return ImportFailed();
    }
    const bool result = RunImport(
        [&] {
            return win::CallMember(importer_, L"ImportCompleteServer",
                                   {AnsiArgument(server), AnsiArgument(win::Ansi(txtClassName.Text()))});
        },
        outputs, server);
    EndImport("Finished importing server");
    return result;
}

bool frmInsertClass::InsertControl_New()
{
    const long row = lstOptions.ListIndex();
    if (row < 0) {
        library_.ShowMessage("Choose ActiveX control you want to insert!");
        return false;
    }
    const std::optional<std::vector<ActiveXControlEntry>> controls = library_.documents->GetActiveXList();
    const std::size_t index = static_cast<std::size_t>(lstOptions.ItemData(row));
    // The place was stored when the list was filled, while the control list has just been fetched
    // again, so 0 or a place past the end is refused.
    if (!controls || index < 1 || index > controls->size()) {
        library_.ShowMessage("Unexpected error");
        return false;
    }
    const ActiveXControlEntry& control = (*controls)[index - 1];
    const std::vector<std::string> outputs{MakeFileName__(win::Ansi(txtDefinition.Caption())),
                                           MakeFileName__(win::Ansi(txtImplementation.Caption())),
                                           library_.ProjectFolder() + "class_data.temp"};
    // The third output is a working file that is deleted just below, so the programmer is not
    // asked about it.
    if (!MayImportInto({outputs[0], outputs[1]}))
        return false;
    pbImport.SetVisible(true);
    // A class list of an earlier import would name the classes of another control.
    library_.os->RemoveFile(outputs[2]);
    if (!ImporterKeeps(L"SetOutputFiles", outputs) ||
        !ImporterKeeps(L"SetTransformFiles",
                       StylePaths(library_, {"VelkCtrl_Def_Tlb.xsl", "CPPTlb.xsl", "GeneratedCOCLASS.xsl"}))) {
        pbImport.SetVisible(false);
        return ImportFailed();
    }
    const bool result = RunImport(
        [&] {
            // The class id narrows the import to the chosen control, where the server tab imports
            // the whole library.
            return win::CallMember(importer_, L"ImportOnlyOneServer",
                                   {AnsiArgument(control.ServerPath), AnsiArgument(win::Ansi(txtClassName.Text())),
                                    AnsiArgument(control.ClsId)});
        },
        outputs, control.ServerPath);
    // Has to follow a successful RunImport, which has added the files to the project; only then
    // can their classes be looked up and marked.
    if (result)
        MarkControlClass(outputs[2], control);
    EndImport("Finished importing control");
    return result;
}

// The control's wrapper class, named by the class list, carries the
// control's ProgID: the form code generator finds it by it.
void frmInsertClass::MarkControlClass(const std::string& classListFile, const ActiveXControlEntry& control)
{
    const std::optional<std::string> classList = library_.os->ReadFile(classListFile);
    // A missing class list does not undo the import: the files stay in the project and the classes
    // simply go without the ProgID.
    if (!classList) {
        library_.ShowMessage("No file is generated - check TLB of the control!", MessageIcon::information);
        return;
    }
    const std::string className = WrapperClassOf(*classList, control.ClsId);
    if (className.empty())
        return;
    ProjectFiles& files = library_.projectTree->files();
    // The class is looked up once in the implementation and once in the definition, and each entry
    // found gets the ProgID, so either one leads back to the control.
    for (const std::int16_t kind : {FILETYPE_IMPLEMENTATION, FILETYPE_DEFINITION})
        if (std::unique_ptr<ClassObject> found = files.FindClass(className, kind))
            found->SetUserData(control.ProgID);
    library_.projectTree->Save();
}

void frmInsertClass::SaveImportedFiles__(const std::vector<std::string>& files, const std::string& libraryName,
                                         const std::string& serverFile)
{
    // Both files carry the same tag, made from the server's path and the library name, which ties
    // them to the import they came from.
    const std::string tag = MakeImportedServerTag(serverFile, libraryName);
    ProjectFiles& projectFiles = library_.projectTree->files();
    // Pairs each place in the output list with its file type. The class list of a control import,
    // at place 2, is left out and does not become part of the project.
    const std::pair<std::size_t, std::int16_t> added[] = {{0, FILETYPE_DEFINITION}, {1, FILETYPE_IMPLEMENTATION}};
    for (const auto& [index, kind] : added) {
        projectFiles.Add(files[index], kind);
        if (std::shared_ptr<ProjectFile> file = projectFiles.FindFile(files[index])) {
            file->UpdateFile();
            file->SetUserData(tag);
        }
    }
    library_.projectTree->Save();
}

void frmInsertClass::m_importer_XMLCreated(const std::string& xmlFile)
{
    SetTipCaption("Transforming type library - please wait (this can take time)....");
    velkast::forms::DoEvents();
    frmInsertAXInterfaces interfaces(library_);
    // The result is only stored here; the importer goes on and writes its files, and RunImport
    // reads the flag once its call has returned.
    continue_ = interfaces.ManageActiveX_XMLFile(xmlFile);
    interfaces.Unload();
}

// Offers to import the control with the given ProgID without showing this dialog: it fills the
// fields as a programmer would, lets the smaller offer dialog change them, and then presses
// Insert. Without a control list or a matching control it ends silently.
void frmInsertClass::AutoInsertAX(const std::string& progID, IDispatch* builder)
{
    InitDialog(builder);
    const std::optional<std::vector<ActiveXControlEntry>> controls = library_.documents->GetActiveXList();
    if (!controls)
        return;
    // Tabs count from 1 here, so 2 is the ActiveX tab. Its click must fill the list before the
    // rows are searched.
    tsClasses.SetSelectedItem(2);
    long found = -1;
    // Stops at the first match; the comparison is exact, including upper and lower case.
    for (long row = 0; row < lstOptions.ListCount() && found < 0; ++row) {
        const std::size_t index = static_cast<std::size_t>(lstOptions.ItemData(row));
        if (index >= 1 && index <= controls->size() && (*controls)[index - 1].ProgID == progID)
            found = row;
    }
    if (found < 0)
        return;
    // Selecting the row fills in the prefix and both file names, which are handed to the offer as
    // its starting values.
    lstOptions.SetListIndex(found);
    frmInsertAX offer(library_);
    offer.InitDialog(win::Ansi(txtClassName.Text()), win::Ansi(txtImplementation.Caption()),
                     win::Ansi(txtDefinition.Caption()), win::Ansi(frmInsertAX::WrapperCaption));
    {
        // A caller may have set a busy pointer; the normal one is shown while the offer waits for
        // an answer, then the old one is put back.
        const velkast::forms::MousePointerConstants saved = velkast::forms::Screen::MousePointer();
        velkast::forms::Screen::SetMousePointer(velkast::forms::vbDefault);
        offer.Show(true);
        velkast::forms::Screen::SetMousePointer(saved);
    }
    // The answers are read before Unload, while the offer's fields still hold them.
    const bool accepted = offer.result();
    const std::wstring prefix = offer.txtClassName.Text();
    const std::wstring implementation = offer.txtImplementation.Caption();
    const std::wstring definition = offer.txtDefinition.Caption();
    offer.Unload();
    if (!accepted)
        return;
    velkast::forms::Screen::SetMousePointer(velkast::forms::vbHourglass);
    // The prefix again comes before the file names, so the names accepted in the offer are the
    // ones that remain.
    txtClassName.SetText(prefix);
    txtImplementation.SetCaption(implementation);
    txtDefinition.SetCaption(definition);
    velkast::forms::DoEvents();
    cmdInsert_Click();
}

} // namespace cbuilder::comexport
