/*
 * Shows a project's build settings on tabbed pages and passes each edit on to
 * ProjectPropertiesModel, which calls back through the ProjectPropertiesView methods to fill the
 * controls. InitDialog builds the tabs, pages and path boxes first and opens the model last, since
 * opening it can already call for values to be shown. Filling a control can raise the same event
 * as a user's edit, so several handlers ask model_.Loading() or model_.Initialising() before they
 * hand a value back. Edits reach the model as they are made; OK has the model finish the work,
 * while Cancel unloads without that step. Work run through Guarded reports its exceptions instead
 * of letting them leave the event.
 */
#include "frmProjProps.h"

#include "CCompiler.h"
#include "LibraryState.h"
#include "UtilsEditor.h"

#include "Application.h"
#include "Bstr.h"
#include "FormPlacement.h"
#include "InputBox.h"
#include "Screen.h"


namespace cbuilder::dialogs {

using namespace velkast::forms;
using velkast::com::AnsiFromWide;
using velkast::com::WideFromAnsi;

namespace {

struct PageTab {
    const wchar_t* caption;
    // Ties tab and page together: AddTabs copies it into the page's Tag, and tbStrip_Click shows
    // the page whose Tag equals the selected tab's key.
    const wchar_t* key;
    // Kept as the tab's Tag, from which WindowProc answers tooltip requests.
    const wchar_t* toolTip;
    // Index into pctControls, which differs from the tab's position: Resources is the fourth tab
    // but page 5, and Debug the fifth tab but page 3.
    int page;
};

// The tabs in their order; each shows the page of its number.
constexpr PageTab pageTabs[] = {
    {L"General", L"tbGeneral", L"General options for the project", 0},
    {L"Compiler", L"tbCompiler", L"Settings how to compile", 1},
    {L"Linker", L"tbLinker", L"Settings how to link", 2},
    {L"Resources", L"tbResources", L"Settings for resource file", 5},
    {L"Debug", L"tbDebug", L"Options used when debuging", 3},
    {L"Include files", L"tbInclude", L"Which files NOT to include in stdafx.h", 4},
    {L"OLE and TLB files", L"tbOle", L"How to maintain TLB files", 6},
};

constexpr OLE_COLOR white = 0xFFFFFF;
constexpr OLE_COLOR grey = RGB(192, 192, 192);

std::string Ansi(const std::wstring& text)
{
    return AnsiFromWide(text);
}

std::wstring Wide(const std::string& text)
{
    return WideFromAnsi(text);
}

bool Checked(const CheckBox& box)
{
    // Any state other than vbChecked counts as off.
    return box.Value() == vbChecked;
}

void Check(CheckBox& box, bool checked)
{
    box.SetValue(checked ? vbChecked : vbUnchecked);
}

std::vector<std::string> ChosenItems(const controls::ListSelect& chooser)
{
    std::vector<std::string> items;
    // The chooser numbers its selected items from 1, hence the inclusive end; with nothing
    // selected the result is an empty vector.
    for (short index = 1; index <= chooser.SelectedItemsCount(); ++index)
        items.push_back(Ansi(chooser.SelectedItem(index)));
    return items;
}

// A text box's whole text selected when it takes the focus.
void SelectOnEntry(TextBox& box, long length)
{
    // The handler refers to the box that stores it, so the reference stays valid as long as the
    // handler can run. The length is a ceiling, not the current text length.
    box.GotFocus = [&box, length] { box.SetSelection(0, length); };
}

} // namespace

// The model receives this window as its view while the window is still being built. compilerLine_
// and linkerLine_ are declared ahead of model_, so they already exist by then; keep that order.
frmProjProps::frmProjProps(LibraryState& library)
    : Form(L"frmProjProps", {L"Project properties - ", 0, 0, 7755, 6255, vbFixedDialog}),
      library_(library), model_(library, *this)
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    tbStrip.ToolTips = true;
    // A name can be picked but not typed, so what cmbSettings_Click passes on comes from the list.
    cmbSettings.Style = vbComboDropdownList;
    BindEvents();
}

frmProjProps::~frmProjProps() = default;

void frmProjProps::BindEvents()
{
    cmbSettings.Click = [this] { cmbSettings_Click(); };
    cmdAddSettings.Click = [this] { cmdAddSettings_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    tbStrip.Click = [this] { tbStrip_Click(); };
    // Each handler captures its own index by value; a captured reference to the loop variable
    // would dangle once the loop ends.
    for (int index = 0; index < 4; ++index)
        rbProjType[index].Click = [this, index] { rbProjType_Click(index); };
    for (int index = 0; index < 3; ++index)
        cbStdafx[index].Click = [this, index] { cbStdafx_Click(index); };
    for (int index = 0; index < 2; ++index)
        cbTracewin[index].Click = [this, index] { cbTracewin_Click(index); };
    cbCreateRes.Click = [this] { cbCreateRes_Click(); };
    cbSkipTLB.Click = [this] { cbSkipTLB_Click(); };

    // Plain text boxes such as this one hand over at each change. The folder boxes wait until the
    // focus leaves, so the model gets a finished path and not every partly typed one.
    txtBuildCommand.Change = [this] { model_.HandOverMakeCommand(Ansi(txtBuildCommand.Text())); };
    txtOutFilename.Change = [this] { model_.HandOverOutputName(Ansi(txtOutFilename.Text())); };
    // Leaving the box hands the name over once more, even when no change came just before. This is
    // a copy: replacing Change later would not replace LostFocus.
    txtOutFilename.LostFocus = txtOutFilename.Change;
    txtTempFiles.LostFocus = [this] { model_.HandOverTempDir(Ansi(txtTempFiles.Text())); };
    txtOutputDir.LostFocus = [this] { model_.HandOverOutDir(Ansi(txtOutputDir.Text())); };
    txtDebugExec.LostFocus = [this] { txtDebugExec_LostFocus(); };
    txtDebugDir.LostFocus = [this] { model_.HandOverDebugStartDir(Ansi(txtDebugDir.Text())); };
    txtDebugArgs.LostFocus = [this] { model_.HandOverDebugArgs(Ansi(txtDebugArgs.Text())); };
    txtTLB.Change = [this] { model_.HandOverTLBFile(Ansi(txtTLB.Text())); };
    txtProgID.Change = [this] { txtProgID_Change(); };
    lstResList.Change = [this] { model_.HandOverResourceIncludes(ChosenItems(lstResList)); };
    selList.Change = [this] { model_.HandOverExcludeFiles(ChosenItems(selList)); };

    // The box passes the picked folder by reference before taking it, so writing to it here makes
    // the box hold the project-relative form.
    auto relativeFolder = [this](std::wstring& FullFolder) {
        FullFolder = Wide(model_.ProjectRelativeFolder(Ansi(FullFolder)));
    };
    txtTempFiles.BeforeSetFolder = relativeFolder;
    txtOutputDir.BeforeSetFolder = relativeFolder;
    txtTLB.BeforeSetFile = [this](std::wstring& FullFile) {
        FullFile = Wide(model_.ProjectRelativeFile(Ansi(FullFile)));
    };

    SelectOnEntry(txtOutFilename, 16384);
    SelectOnEntry(txtDebugArgs, 16384);
    SelectOnEntry(txtProgID, 16384);
    SelectOnEntry(txtBuildCommand, 1023);
}

std::vector<ControlLayout> frmProjProps::Layout()
{
    // These indexes have to agree with the page numbers in pageTabs, or a tab would show another
    // page's controls.
    Control* general = &pctControls[0];
    Control* compiler = &pctControls[1];
    Control* linker = &pctControls[2];
    Control* debug = &pctControls[3];
    Control* include = &pctControls[4];
    Control* resources = &pctControls[5];
    Control* ole = &pctControls[6];
    std::vector<ControlLayout> layout = {
        {&lblSettings, L"lblSettings", L"&Settings for:", 120, 165, 1215, 255},
        {&cmbSettings, L"cmbSettings", nullptr, 1380, 120, 3855, 315},
        {&cmdAddSettings, L"cmdAddSettings", L"&Add config.", 5400, 90, 1455, 375},
        {&tbStrip, L"tbStrip", nullptr, 120, 600, 7395, 4560},
    };
    // The page boxes are listed ahead of the controls that name them as their container. Rows
    // without a container, such as these, sit on the form itself.
    for (size_t page = 0; page < pctControls.size(); ++page)
        layout.push_back({&pctControls[page], L"pctControls", nullptr, 180, 960, 7275, 4140});

    // Positions count from the page's corner, not the form's. The project type buttons lie inside
    // fraProjType to the eye, yet their container is the page, as it is for the frame.
    const std::vector<ControlLayout> pages = {
        {&fraProjType, L"fraProjType", L"Project type:", 60, 0, 3480, 1560, general},
        {&rbProjType[0], L"rbProjType", L"&EXE", 180, 270, 3240, 255, general},
        {&rbProjType[1], L"rbProjType", L"&DLL", 180, 570, 3240, 255, general},
        {&rbProjType[2], L"rbProjType", L"&Console application (EXE)", 180, 870, 3240, 255, general},
        {&rbProjType[3], L"rbProjType", L"&Static Library (LIB)", 180, 1170, 3240, 255, general},
        {&fraBuild, L"fraBuild", L"Build:", 3660, 0, 3540, 1560, general},
        {&lblBuildCommand, L"lblBuildCommand", L"&Use command:", 3780, 300, 3300, 255, general},
        {&txtBuildCommand, L"txtBuildCommand", L"", 3780, 600, 3300, 315, general},
        {&fraOutput, L"fraOutput", L"Output files", 60, 1680, 7140, 780, general},
        {&lblOutFilename, L"lblOutFilename", L"Output &filename:", 180, 2010, 1620, 255, general},
        {&txtOutFilename, L"txtOutFilename", L"", 1860, 1950, 5220, 315, general},
        {&fraOutputDirs, L"fraOutputDirs", L"Output directories:", 60, 2580, 7140, 1260, general},
        {&lblTempFiles, L"lblTempFiles", L"&Intermediate files:", 180, 2910, 1620, 255, general},
        {&txtTempFiles, L"txtTempFiles", nullptr, 1860, 2850, 5220, 315, general},
        {&lblOutputDir, L"lblOutputDir", L"O&utput files:", 180, 3330, 1620, 255, general},
        {&txtOutputDir, L"txtOutputDir", nullptr, 1860, 3270, 5220, 315, general},

        {&compilerOptions, L"compilerOptions", nullptr, 0, 0, 7275, 4140, compiler},
        {&linkerOptions, L"linkerOptions", nullptr, 0, 0, 7275, 4140, linker},

        {&lblDebugExec, L"lblDebugExec", L"&Executable for debug session:", 120, 120, 7020, 255, debug},
        {&txtDebugExec, L"txtDebugExec", nullptr, 120, 390, 7020, 315, debug},
        {&lblDebugDir, L"lblDebugDir", L"&Working directory:", 120, 840, 7020, 255, debug},
        {&txtDebugDir, L"txtDebugDir", nullptr, 120, 1110, 7020, 315, debug},
        {&lblDebugArgs, L"lblDebugArgs", L"&Program args:", 120, 1560, 7020, 255, debug},
        {&txtDebugArgs, L"txtDebugArgs", L"", 120, 1830, 7020, 315, debug},
        {&cbTracewin[0], L"cbTracewin", L"&Start with Tracewin", 120, 2400, 4500, 285, debug},
        {&cbTracewin[1], L"cbTracewin", L"S&tart with system debugger", 120, 2760, 4500, 285, debug},

        {&cbStdafx[0], L"cbStdafx", L"Automatically create STDAFX.H file", 120, 60, 7020, 285, include},
        {&cbStdafx[1], L"cbStdafx", L"Include all .H files from the projext in the STDAFX.H", 360, 390, 6780, 285,
         include},
        {&selList, L"selList", nullptr, 120, 720, 7020, 2820, include},
        {&cbStdafx[2], L"cbStdafx", L"Include MFC headers in the STDAFX.H", 120, 3660, 7020, 285, include},

        {&cbCreateRes, L"cbCreateRes", L"Automatically create RESOURCE.RC file", 120, 60, 7020, 285, resources},
        {&lblResTitle, L"lblResTitle", L"Include following files in RESOURCE.RC:", 120, 450, 7020, 255, resources},
        {&lstResList, L"lstResList", nullptr, 120, 750, 7020, 3180, resources},

        {&cbSkipTLB, L"cbSkipTLB", L"&Do not create TLB file", 120, 60, 7020, 285, ole},
        {&lblSkipTLBText, L"lblSkipTLBText",
         L"Here you can tel VELKAST not to create TLB file used for OLE servers. In case that you have your own "
         L"TLB file created (or you have IDL sources), specify them here and VELKAST will include them in the "
         L"type library of the COM server",
         120, 420, 7020, 855, ole},
        {&lblTLBFile, L"lblTLBFile", L"&Instead, use this TLB file:", 120, 1350, 7020, 255, ole},
        {&txtTLB, L"txtTLB", nullptr, 120, 1620, 7020, 315, ole},
        {&lblProgID, L"lblProgID", L"ProgID name of application:", 120, 2190, 2400, 255, ole},
        {&txtProgID, L"txtProgID", L"", 2580, 2130, 2700, 315, ole},
        {&lblProgIDText, L"lblProgIDText",
         L"This is first part of ProgID (human-readable identifier of ActiveX server) for your application. By "
         L"default, this is the same as project name. If your server is called Hello.World, enter here 'Hello'",
         120, 2610, 7020, 855, ole},

        {&cmdOK, L"cmdOK", L"OK", 3840, 5310, 1155, 375},
        {&cmdCancel, L"cmdCancel", L"Cancel", 5070, 5310, 1155, 375},
        {&cmdHelp, L"cmdHelp", L"&Help", 6300, 5310, 1155, 375},
    };
    layout.insert(layout.end(), pages.begin(), pages.end());
    return layout;
}

void frmProjProps::InitDialog()
{
    Guarded("InitDialog", [&] {
        Load();
        CentreOnScreen(*this);
        SetCaption(Wide(model_.Caption()));
        // The tabs come first because PlacePages reads the Tags that AddTabs gives the pages and
        // fits the pages to the strip.
        AddTabs();
        PlacePages();
        PreparePathBoxes();
        // Opening the model comes last, when the tabs, pages and choosers that it may fill are
        // ready.
        model_.Open();
    });
}

void frmProjProps::AddTabs()
{
    for (const PageTab& tab : pageTabs) {
        tbStrip.AddTab(tab.key, tab.caption).Tag = tab.toolTip;
        pctControls[tab.page].Tag = tab.key;
    }
    // Starts from the stock interface font and changes only the weight, so face and size stay
    // those of the other text.
    LOGFONTW bold{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof bold, &bold);
    bold.lfWeight = FW_BOLD;
    // A window given a font by WM_SETFONT does not own it, so the handle is kept in a member for
    // as long as the check boxes may draw with it.
    boldFont_.reset(CreateFontIndirectW(&bold));
    for (Control* box : {static_cast<Control*>(&cbCreateRes), static_cast<Control*>(&cbStdafx[0])})
        SendMessageW(box->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_.get()), TRUE);
}

void frmProjProps::PlacePages()
{
    for (PictureBox& page : pctControls) {
        // Replaces the position from Layout with the strip's real display area.
        PlaceOnDisplayArea(tbStrip, page);
        // The literal has to match the key of the General tab in pageTabs; otherwise no page would
        // show at first.
        page.SetVisible(page.Tag == L"tbGeneral");
        // The pages are siblings of the tab strip, not its children, so they must be brought in
        // front of it to be seen.
        page.ZOrder(0);
    }
}

void frmProjProps::PreparePathBoxes()
{
    // These three pick folders; txtDebugExec and txtTLB below pick files and so get a filter too.
    for (LeavablePathBox* folderBox : {&txtTempFiles, &txtOutputDir, &txtDebugDir})
        folderBox->SetSelectFile(false);
    txtTempFiles.SetToolTipText(L"Select where temp. files will go");
    txtOutputDir.SetToolTipText(L"Select where output files will go");
    txtDebugExec.SetSelectFile(true);
    txtDebugExec.SetFilter(L"EXE files (*.exe)|*.exe|All files (*.*)|*.*");
    txtTLB.SetSelectFile(true);
    txtTLB.SetFilter(L"TLB files (*.tlb)|*.tlb");
    txtTLB.SetCaption(L"Select existing TLB file");
    lstResList.SetCaption1(L"Available files:");
    lstResList.SetCaption2(L"Included files:");
    selList.SetCaption1(L"Files in the project:");
    selList.SetCaption2(L"These DO NOT include in stdafx.h:");
    Check(cbCreateRes, true);
    // This starting state matters beyond its looks: ShowConfiguration passes the boxes' present
    // state to StdafxBoxesFor along with the stored setting.
    Check(cbStdafx[0], true);
}

// The tab strip's tooltips are its tabs' Tags.
LRESULT frmProjProps::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tooltip control asks its parent for text by WM_NOTIFY. A request answered here ends with
    // 0; everything else goes on to the form's own handling.
    if (message == WM_NOTIFY && AnswerTabToolTipFromTag(tbStrip, lParam))
        return 0;
    return Form::WindowProc(message, wParam, lParam);
}

void frmProjProps::Guarded(const char* procedure, const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        // cmdOK_Click sets the hourglass before its work, so a failure has to take it off before
        // the message appears. The rest of the failed work is skipped: if model_.OK() throws,
        // Unload is not reached and the dialog stays open.
        SetBusy(false);
        library_.messages->ReportUnexpectedError("frmProjProps", procedure, std::current_exception());
    }
}

bool frmProjProps::AskYesNo(const std::string& question)
{
    return MessageBoxA(hWnd(), question.c_str(), LibraryState::Title, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::string frmProjProps::InputBox(const std::string& prompt)
{
    // The full qualification is needed because this member hides the library function of the same
    // name.
    return Ansi(velkast::forms::InputBox(Wide(prompt), Wide(LibraryState::Title)));
}

void frmProjProps::ShowConfigurationList(const std::vector<std::string>& names, const std::string& selected)
{
    // The handler is set aside while the list is refilled, so that selecting a row here does not
    // reach cmbSettings_Click and make the model choose a configuration again.
    const auto click = std::move(cmbSettings.Click);
    cmbSettings.Clear();
    for (const std::string& name : names) {
        const long row = cmbSettings.AddItem(Wide(name));
        // Without a matching name no row is selected here.
        if (name == selected)
            cmbSettings.SetListIndex(row);
    }
    cmbSettings.Click = click;
}

void frmProjProps::ShowConfiguration()
{
    CCompiler& backEnd = model_.BackEnd();
    // A negative number means that no button stands for the stored project type; that case is
    // handled after the loop.
    const int typeButton = ProjectTypeButton(backEnd.ProjectType);
    for (int button = 0; button < 4; ++button) {
        if (button == typeButton)
            rbProjType[button].SetValue(true);
    }
    // Without this the buttons would still show the previous configuration's type. BM_SETCHECK
    // sends the parent no click notification, so clearing them does not look like the user's
    // choice.
    if (typeButton < 0) {
        for (OptionButton& button : rbProjType)
            SendMessageW(button.hWnd(), BM_SETCHECK, BST_UNCHECKED, 0);
    }
    txtBuildCommand.SetText(Wide(backEnd.MakeCommand));
    txtOutFilename.SetText(Wide(backEnd.OutputName));
    txtTempFiles.SetText(Wide(backEnd.TempDir));
    txtOutputDir.SetText(Wide(backEnd.OutDir));
    txtDebugExec.SetText(Wide(backEnd.DebugExecName));
    txtDebugDir.SetText(Wide(backEnd.DebugStartDir));
    txtDebugArgs.SetText(Wide(backEnd.DebugArgs));
    // The two boxes are never both ticked here: if both flags are stored as true, the console flag
    // wins and the result is {true, false}.
    const std::array<bool, 2> debugBoxes{backEnd.DebugStartConsole,
                                         !backEnd.DebugStartConsole && backEnd.DebugStartSystemDebugger};
    for (int box = 0; box < 2; ++box)
        Check(cbTracewin[box], debugBoxes[box]);
    selList.SetCompleteList(Wide(model_.ExclusionCompleteList()));
    selList.SetSelectedItems(Wide(model_.ExclusionSelectedItems()));
    const std::array<bool, 3> stdafxBoxes = StdafxBoxesFor(
        backEnd.HowToCreateSTDAFX, {Checked(cbStdafx[0]), Checked(cbStdafx[1]), Checked(cbStdafx[2])});
    // Box 0 goes last because its click handler governs the other two boxes and selList. If box 1
    // is ticked and box 0 cleared, box 1's handler enables selList and box 0's then disables it;
    // the reverse order would leave it enabled.
    for (int box : {1, 2, 0})
        Check(cbStdafx[box], stdafxBoxes[box]);
    Check(cbCreateRes, backEnd.CreateRESOURCE);
    lstResList.SetCompleteList(Wide(model_.ResourceCompleteList()));
    lstResList.SetSelectedItems(Wide(model_.ResourceSelectedItems()));
    Check(cbSkipTLB, backEnd.TLBDontTouch);
    txtTLB.SetText(Wide(backEnd.TLBFile));
    // Applied directly, so the enabling is right even when the box already had this state and
    // setting it raises no click.
    ApplySkipTLBEnabling();
    txtProgID.SetText(Wide(backEnd.AppProgID()));
}

void frmProjProps::ShowOutputName(const std::string& text)
{
    txtOutFilename.SetText(Wide(text));
}

void frmProjProps::SetBusy(bool busy)
{
    Screen::SetMousePointer(busy ? vbHourglass : vbDefault);
}

void frmProjProps::cmbSettings_Click()
{
    Guarded("cmbSettings_Click", [&] { model_.ChooseConfiguration(Ansi(cmbSettings.Text())); });
}

void frmProjProps::cmdAddSettings_Click()
{
    Guarded("cmdAddSettings_Click", [&] { model_.AddConfiguration(); });
}

void frmProjProps::cmdOK_Click()
{
    Guarded("cmdOK_Click", [&] {
        SetBusy(true);
        // Lets waiting messages, such as repaints, be handled before the model's work holds up the
        // window.
        DoEvents();
        model_.OK();
        // Reached only when model_.OK() returns without throwing.
        Unload();
    });
}

void frmProjProps::cmdCancel_Click()
{
    // The edits have already gone to the model; what Cancel leaves out is the call to model_.OK().
    Unload();
}

void frmProjProps::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

void frmProjProps::Form_Unload(int&)
{
    // Done here because OK and Cancel both end in Unload, so either way out releases both option
    // helpers.
    compilerOptions.ReleaseAll();
    linkerOptions.ReleaseAll();
}

void frmProjProps::tbStrip_Click()
{
    const Tab* selected = tbStrip.SelectedItem();
    // With no tab selected the key is empty and matches no page, as AddTabs gives each page a key;
    // all pages are then hidden.
    const std::wstring key = selected ? selected->Key() : std::wstring();
    for (PictureBox& page : pctControls) {
        page.SetVisible(page.Tag == key);
        if (page.Tag == key)
            page.ZOrder(0);
    }
}

void frmProjProps::rbProjType_Click(int Index)
{
    Guarded("rbProjType_Click", [&] { model_.ProjectTypeClicked(Index); });
}

void frmProjProps::ApplyCreateResEnabling()
{
    lblResTitle.SetEnabled(Checked(cbCreateRes));
    lstResList.SetEnabled(Checked(cbCreateRes));
}

void frmProjProps::cbCreateRes_Click()
{
    ApplyCreateResEnabling();
    // The enabling above always follows the box, but the value goes to the model only outside
    // loading; otherwise showing a configuration would write its own values back. cbSkipTLB_Click
    // and cbStdafx_Click work the same way.
    if (!model_.Loading())
        Guarded("cbCreateRes_Click", [&] { model_.HandOverCreateResource(Checked(cbCreateRes)); });
}

void frmProjProps::ApplySkipTLBEnabling()
{
    const bool checked = Checked(cbSkipTLB);
    lblTLBFile.SetEnabled(checked);
    txtTLB.SetEnabled(checked);
    // A disabled box does not turn grey by itself here, so the background is set along with the
    // enabling.
    txtTLB.SetBackColor(checked ? white : grey);
}

void frmProjProps::cbSkipTLB_Click()
{
    ApplySkipTLBEnabling();
    if (!model_.Loading())
        Guarded("cbSkipTLB_Click", [&] { model_.HandOverSkipTLB(Checked(cbSkipTLB)); });
}

void frmProjProps::cbStdafx_Click(int Index)
{
    if (Index == 0) {
        cbStdafx[1].SetEnabled(Checked(cbStdafx[0]));
        cbStdafx[2].SetEnabled(Checked(cbStdafx[0]));
        selList.SetEnabled(Checked(cbStdafx[0]));
    } else if (Index == 1) {
        selList.SetEnabled(Checked(cbStdafx[1]));
    }
    if (!model_.Loading()) {
        Guarded("cbStdafx_Click", [&] {
            // The three states go over together because they stand for one stored setting:
            // ShowConfiguration derives all three from HowToCreateSTDAFX.
            model_.HandOverStdafxBoxes({Checked(cbStdafx[0]), Checked(cbStdafx[1]), Checked(cbStdafx[2])});
        });
    }
}

void frmProjProps::cbTracewin_Click(int Index)
{
    // Setting the other box below can raise this same event for it; the flag stops that nested
    // call from undoing or repeating the hand-over.
    if (inTracewinClick_)
        return;
    inTracewinClick_ = true;
    const std::array<bool, 2> boxes =
        DebugBoxesAfterClick(Index, {Checked(cbTracewin[0]), Checked(cbTracewin[1])});
    // Only the box that was not clicked is written, as the clicked one already shows the user's
    // choice: a click on box 0 sets box 1, and the reverse.
    Check(cbTracewin[Index == 0 ? 1 : 0], boxes[Index == 0 ? 1 : 0]);
    // Guarded catches whatever the hand-over throws, so the flag is still cleared afterwards.
    Guarded("cbTracewin_Click", [&] { model_.HandOverDebugBoxes(boxes[0], boxes[1]); });
    inTracewinClick_ = false;
}

void frmProjProps::txtDebugExec_LostFocus()
{
    Guarded("txtDebugExec_LostFocus", [&] {
        // Focus can move while the model is still being set up; handing over then would pass on a
        // value that the user did not enter.
        if (model_.Initialising())
            return;
        // The box is rewritten first and then read again, so that it and the model hold the same
        // relative path.
        txtDebugExec.SetText(Wide(model_.ProjectRelativeFile(Ansi(txtDebugExec.Text()))));
        model_.HandOverDebugExecName(Ansi(txtDebugExec.Text()));
    });
}

void frmProjProps::txtProgID_Change()
{
    Guarded("txtProgID_Change", [&] {
        const std::string shown = model_.HandOverProgID(Ansi(txtProgID.Text()));
        // The model may answer with a different text from the one typed. Writing only on a
        // difference matters because SetText can raise Change again: the handler ends once the
        // model returns the text as shown, where an unconditional write could go on without end.
        if (Wide(shown) != txtProgID.Text())
            txtProgID.SetText(Wide(shown));
    });
}

} // namespace cbuilder::dialogs
