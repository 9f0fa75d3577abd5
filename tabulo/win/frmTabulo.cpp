/*
 * Builds the wizard window, runs it and moves it from step to step. InitDialog loads it, opens the
 * template store and shows step 0; DoModalLoop then handles messages until Form_Unload sets
 * unloaded_. The current step is not stored: CurrentStep finds it from the visible frame,
 * cmdButton_Click asks NextStep or PreviousStep where to go, and ShowStep switches frames and
 * buttons. InitDialog has to come before DoModalLoop, because it hides the frames and picks the
 * first one.
 */
#include "frmTabulo.h"

#include "HelpFile.h"
#include "StepPictures.h"

#include "MListView.h"

#include "DispatchDriver.h"
#include "Variant.h"

#include "Application.h"
#include "FormPlacement.h"
#include "Hourglass.h"

#include <direct.h>

namespace tabulo {

namespace forms = velkast::forms;

namespace {

constexpr wchar_t kWizardTitle[] = L"Velkast Database Wizard";
constexpr wchar_t kStoreFile[] = L"tabuloData.txt";
constexpr wchar_t kNoEngine[] =
    L"Can not create database engine (DAO.DBEngine.35). Check if it is installed on your computer!";

// In twips. The step frames share this rectangle, so steps replace one another in place. It ends
// at 60 + 4620 = 4680, above the button row at 4860, and its right edge, 120 + 7560 = 7680, is
// also that of Cancel, 6660 + 1020.
constexpr double kFrameLeft = 120, kFrameTop = 60, kFrameWidth = 7560, kFrameHeight = 4620;

void SelectAllOnFocus(forms::TextBox& box)
{
    // The handler refers to the very box it is stored in, so the box must stay where it is
    // afterwards.
    box.GotFocus = [&box] { box.SetSelection(0, static_cast<long>(box.Text().size())); };
}

// The folder of the project file, made the current folder (and its drive
// the current drive); errors are of no concern.
void EnterProjectFolder(IDispatch* project)
{
    velkast::com::Variant name;
    // A null BSTR is a valid empty string, but a wstring must not be built from a null pointer,
    // hence the last test.
    if (FAILED(velkast::com::DispatchDriver(project).Get(L"FileName", name)) || V_VT(&name.Get()) != VT_BSTR ||
        !V_BSTR(&name.Get()))
        return;
    const std::wstring file = V_BSTR(&name.Get());
    const size_t slash = file.find_last_of(L'\\');
    if (slash == std::wstring::npos)
        return;
    const std::wstring folder = file.substr(0, slash + 1);
    // _chdrive counts drives from 1 for A, so c: gives 'C' - 'A' + 1 = 3. A network path has no
    // colon in second place and skips this.
    if (folder.size() >= 2 && folder[1] == L':')
        _chdrive(towupper(folder[0]) - L'A' + 1);
    SetCurrentDirectoryW(folder.c_str());
}

} // namespace

void WizardBox(const std::wstring& text)
{
    forms::MsgBox(text, forms::vbCritical, kWizardTitle);
}

std::wstring StoreText(const StoreValue& value)
{
    // A value of another type gives empty text. An empty string must leave here too, since
    // MultiByteToWideChar fails on a length of 0.
    const std::string* text = std::get_if<std::string>(&value);
    if (!text || text->empty())
        return {};
    // The first call measures, the second converts. As the size is passed in, no terminating zero
    // is counted; the wstring keeps its own.
    const int length = MultiByteToWideChar(CP_ACP, 0, text->data(), int(text->size()), nullptr, 0);
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text->data(), int(text->size()), wide.data(), length);
    return wide;
}

frmTabulo::frmTabulo()
    : Form(L"frmTabulo", {L"Velkast Database wizard", 0, 0, 7920, 5760, forms::vbFixedDialog, false, forms::vbTwips, true})
{
    // i is captured by value because the handler runs after the loop has ended; it equals the
    // button's WizardButton value.
    for (int i = 0; i < int(cmdButton.size()); ++i)
        cmdButton[i].Click = [this, i] { cmdButton_Click(i); };
    cmdButton[btnCancel].Cancel = true;
    for (int i = 0; i < int(optWhat.size()); ++i)
        optWhat[i].Click = [this, i] { optWhat_Click(i); };
    for (int i = 0; i < int(optLayout.size()); ++i)
        optLayout[i].Click = [this, i] { optLayout_Click(i); };
    cmdBrowseDatabase.Click = [this] { cmdBrowseDatabase_Click(); };
    cboRecordset.Style = forms::vbComboDropdownList;
    cboRecordset.Click = [this] { cboRecordset_Click(); };
    cmdFieldUp.Click = [this] { MoveField(-1); };
    cmdFieldDown.Click = [this] { MoveField(1); };
    cmdChangeMember.Click = [this] { cmdChangeMember_Click(); };
    lvMembers.DblClick = [this] { cmdChangeMember_Click(); };
    cmdChangeCombo.Click = [this] { cmdChangeCombo_Click(); };
    lvCombos.DblClick = [this] { cmdChangeCombo_Click(); };
    cmdBrowseImplementation.Click = [this] { cmdBrowseImplementation_Click(); };
    cmdBrowseDefinition.Click = [this] { cmdBrowseDefinition_Click(); };
    SelectAllOnFocus(txtName);
    SelectAllOnFocus(txtImplementation);
    SelectAllOnFocus(txtDefinition);
    picWhat[0].Paint = [](HDC dc) { DrawClassPicture(dc); };
    picWhat[1].Paint = [](HDC dc) { DrawFormPicture(dc); };
    picLayout[0].Paint = [](HDC dc) { DrawFormPicture(dc); };
    picLayout[1].Paint = [](HDC dc) { DrawGridPicture(dc); };
    picLayout[2].Paint = [](HDC dc) { DrawMasterChildPicture(dc); };
    picNames.Paint = [](HDC dc) { DrawFilesPicture(dc); };
}

frmTabulo::~frmTabulo()
{
    // Unloading here, while the object is still a frmTabulo, lets its own Form_Unload run; from
    // the base destructor the override would no longer be reached.
    if (Loaded())
        Unload();
}

std::vector<forms::ControlLayout> frmTabulo::Layout()
{
    const double l = kFrameLeft, t = kFrameTop, w = kFrameWidth, h = kFrameHeight;
    // A frame is listed ahead of the controls that name it as parent, and their positions count
    // from that frame. The pictures of one group share a rectangle, as one shows at a time. Steps
    // 6 to 9 have no entry here. The buttons stand in screen order, while the number in each name
    // is the index in cmdButton.
    std::vector<forms::ControlLayout> layout = {
        {&fraStep[0], L"fraStep0", L"What to make", l, t, w, h},
        {&fraWhat, L"fraWhat", L"What access to data you want in your project:", 240, 300, 4800, 1800, &fraStep[0]},
        {&optWhat[0], L"optWhat0", L"I would like to insert a &class representing a recordset", 120, 300, 4560, 300, &fraWhat},
        {&optWhat[1], L"optWhat1", L"I would like to insert a &FORM representing a recordset", 120, 660, 4560, 300, &fraWhat},
        {&optWhat[2], L"optWhat2", L"I would like to insert a &DIALOG representing a recordset", 120, 1020, 4560, 300, &fraWhat},
        {&optWhat[3], L"optWhat3", L"I would like to insert a &MDI FORM representing a recordset", 120, 1380, 4560, 300, &fraWhat},
        {&fraWrapper, L"fraWrapper", L"How to access the database:", 240, 2280, 4800, 1140, &fraStep[0]},
        {&optWrapper[0], L"optWrapper0", L"Use Velkast wrapper of &ADO", 120, 300, 4560, 300, &fraWrapper},
        {&optWrapper[1], L"optWrapper1", L"Use Velkast &wrapper of DAO 3.5", 120, 660, 4560, 300, &fraWrapper},
        {&picWhat[0], L"picWhat0", L"", 5280, 420, 2040, 2040, &fraStep[0]},
        {&picWhat[1], L"picWhat1", L"", 5280, 420, 2040, 2040, &fraStep[0]},

        {&fraStep[1], L"fraStep1", L"What kind of layout you would like on your form / dialog ?", l, t, w, h},
        {&optLayout[0], L"optLayout0", L"&Simple form", 360, 480, 3000, 300, &fraStep[1]},
        {&optLayout[1], L"optLayout1", L"&Data grid", 360, 900, 3000, 300, &fraStep[1]},
        {&optLayout[2], L"optLayout2", L"&Master form / child form", 360, 1320, 3000, 300, &fraStep[1]},
        {&picLayout[0], L"picLayout0", L"", 4200, 420, 3000, 3000, &fraStep[1]},
        {&picLayout[1], L"picLayout1", L"", 4200, 420, 3000, 3000, &fraStep[1]},
        {&picLayout[2], L"picLayout2", L"", 4200, 420, 3000, 3000, &fraStep[1]},

        {&fraStep[2], L"fraStep2", L"Database", l, t, w, h},
        {&lblDatabase, L"lblDatabase", L"&Database name:", 240, 420, 6000, 255, &fraStep[2]},
        {&txtDatabase, L"txtDatabase", L"", 240, 720, 5760, 315, &fraStep[2]},
        {&cmdBrowseDatabase, L"cmdBrowseDatabase", L"&Browse", 6120, 705, 1200, 345, &fraStep[2]},
        {&fraAccess, L"fraAccess", L"What you would like to access:", 240, 1320, 4200, 1260, &fraStep[2]},
        {&chkTables, L"chkTables", L"&Tables", 240, 360, 3000, 300, &fraAccess},
        {&chkQueries, L"chkQueries", L"&Queries", 240, 780, 3000, 300, &fraAccess},

        {&fraStep[3], L"fraStep3", L"Recordset and fields", l, t, w, h},
        {&lblRecordset, L"lblRecordset", L"&Recordset:", 240, 360, 3000, 255, &fraStep[3]},
        {&cboRecordset, L"cboRecordset", L"", 240, 660, 5280, 2400, &fraStep[3]},
        {&lblFields, L"lblFields", L"&Fields:", 240, 1140, 3000, 255, &fraStep[3]},
        {&lstFields, L"lstFields", L"", 240, 1440, 5280, 3000, &fraStep[3]},
        {&cmdFieldUp, L"cmdFieldUp", L"Move field up", 5700, 1440, 1680, 375, &fraStep[3]},
        {&cmdFieldDown, L"cmdFieldDown", L"Move field down", 5700, 1920, 1680, 375, &fraStep[3]},

        {&fraStep[4], L"fraStep4", L"Members", l, t, w, h},
        {&lblMembers, L"lblMembers", L"&Members:", 240, 300, 3000, 255, &fraStep[4]},
        {&lvMembers, L"lvMembers", L"", 240, 600, 5760, 3180, &fraStep[4]},
        {&cmdChangeMember, L"cmdChangeMember", L"&Change", 6120, 600, 1200, 375, &fraStep[4]},
        {&lblTip, L"lblTip", L"Tip: When you are using VelkComboBox for the numeric field, value will become an index in the combo box!",
         240, 3900, 7080, 540, &fraStep[4]},

        {&fraStep[5], L"fraStep5", L"Combo boxes", l, t, w, h},
        {&lblCombos, L"lblCombos", L"How the combo boxes are filled:", 240, 300, 5760, 255, &fraStep[5]},
        {&lvCombos, L"lvCombos", L"", 240, 600, 5760, 3780, &fraStep[5]},
        {&cmdChangeCombo, L"cmdChangeCombo", L"&Change", 6120, 600, 1200, 375, &fraStep[5]},

        {&fraStep[10], L"fraStep10", L"Names", l, t, w, h},
        {&lblName, L"lblName", L"&Class name:", 240, 420, 3000, 255, &fraStep[10]},
        {&txtName, L"txtName", L"", 240, 720, 4800, 315, &fraStep[10]},
        {&lblImplementation, L"lblImplementation", L"&Implementation file:", 240, 1260, 3000, 255, &fraStep[10]},
        {&txtImplementation, L"txtImplementation", L"", 240, 1560, 4800, 315, &fraStep[10]},
        {&cmdBrowseImplementation, L"cmdBrowseImplementation", L"&Browse", 5160, 1545, 1080, 345, &fraStep[10]},
        {&lblDefinition, L"lblDefinition", L"&Definition file:", 240, 2100, 3000, 255, &fraStep[10]},
        {&txtDefinition, L"txtDefinition", L"", 240, 2400, 4800, 315, &fraStep[10]},
        {&cmdBrowseDefinition, L"cmdBrowseDefinition", L"Bro&wse", 5160, 2385, 1080, 345, &fraStep[10]},
        {&picNames, L"picNames", L"", 6360, 420, 1020, 1020, &fraStep[10]},

        {&cmdButton[btnHelp], L"cmdButton4", L"&Help", 120, 4860, 1215, 375},
        {&cmdButton[btnPrev], L"cmdButton1", L"&<< Prev", 3000, 4860, 1215, 375},
        {&cmdButton[btnNext], L"cmdButton0", L"Next &>>", 4260, 4860, 1215, 375},
        {&cmdButton[btnFinish], L"cmdButton3", L"&Finish", 5520, 4860, 1095, 375},
        {&cmdButton[btnCancel], L"cmdButton2", L"Cancel", 6660, 4860, 1020, 375},
    };
    return layout;
}

void frmTabulo::Form_Load()
{
    lvMembers.AddColumn(L"Field", 1800);
    lvMembers.AddColumn(L"Member name", 2100);
    lvMembers.AddColumn(L"Data type", 1800);
    lvCombos.AddColumn(L"Combo box", 1500);
    lvCombos.AddColumn(L"Filling source", 1500);
    lvCombos.AddColumn(L"Bind to", 1300);
    lvCombos.AddColumn(L"Display", 1300);
    optWhat[1].SetValue(true);
    optWrapper[0].SetValue(true);
    chkTables.SetValue(forms::vbChecked);
    chkQueries.SetValue(forms::vbChecked);
    // Hides the master and child choice, so the user picks from the first two layouts.
    optLayout[2].SetVisible(false);
}

void frmTabulo::Form_Unload(int&)
{
    // DoModalLoop tests this flag, so it is set before the message below wakes the loop.
    unloaded_ = true;
    // The user's database goes with the window, while the template store stays open as long as the
    // object lives.
    database_.reset();
    // A message sent from another thread or process is handled inside the
    // wait for the next one: DoModalLoop's wait is woken to see the flag.
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

bool frmTabulo::InitDialog(IDispatch* documents, IDispatch* project)
{
    Load();
    documents_ = velkast::com::ComPtr<IDispatch>(documents);
    project_ = velkast::com::ComPtr<IDispatch>(project);
    try {
        templates_ = engine_.OpenTemplateStore(forms::App().Path + L"\\" + kStoreFile);
    } catch (const dao::DaoError&) {
        WizardBox(kNoEngine);
        return false;
    }
    forms::CentreOnScreen(*this);
    for (forms::Frame& frame : fraStep)
        frame.SetVisible(false);
    optLayout[0].SetValue(true);
    velkast::shell::LVSetStyleEx(lvMembers, velkast::shell::LVS_EX_FULLROWSELECT_STYLE, true);
    velkast::shell::LVSetStyleEx(lvCombos, velkast::shell::LVS_EX_FULLROWSELECT_STYLE, true);
    ShowStep(0);
    // Relative file names resolve against the project's folder from here on.
    if (project_)
        EnterProjectFolder(project_.Get());
    combos_.Clear();
    return true;
}

void frmTabulo::DoModalLoop()
{
    Show();
    // The predicate says whether to go on, so the loop ends once Form_Unload has run, whatever
    // caused the unloading.
    forms::RunMessageLoop([this] { return !unloaded_; });
}

int frmTabulo::CurrentStep() const
{
    for (int n = int(fraStep.size()) - 1; n >= 0; --n) {
        // Steps 6 to 9 have no window and are passed over before Visible is asked.
        if (fraStep[n].hWnd() && fraStep[n].Visible())
            return n;
    }
    return -1;
}

void frmTabulo::ShowStep(int n)
{
    // The range test does not ask whether step n has a frame. Showing one without would hide the
    // others and make CurrentStep answer -1, so callers must pass a step that exists.
    if (n < 0 || n > kLastStep)
        return;
    for (int i = 0; i < int(fraStep.size()); ++i) {
        if (fraStep[i].hWnd())
            fraStep[i].SetVisible(i == n);
    }
    // Next and Finish are enabled in turn: Finish on the last step, Next on those before it. Step
    // 0 has nothing to go back to.
    cmdButton[btnNext].SetEnabled(n != kLastStep);
    cmdButton[btnFinish].SetEnabled(n == kLastStep);
    cmdButton[btnPrev].SetEnabled(n != 0);
}

void frmTabulo::cmdButton_Click(int index)
{
    const int current = CurrentStep();
    switch (index) {
    case btnNext:
        // A negative answer means that the present step stays. NextStep is not const, so it is
        // asked once for each click and its answer kept.
        if (const int next = NextStep(current); next >= 0)
            ShowStep(next);
        break;
    case btnPrev:
        if (const int previous = PreviousStep(current); previous >= 0)
            ShowStep(previous);
        break;
    case btnCancel:
        Unload();
        break;
    case btnHelp:
        ShowHelp();
        break;
    default:
        Finish();
        break;
    }
}

void frmTabulo::optWhat_Click(int index)
{
    // Choice 0 has the class picture; form, dialog and MDI form share the other one.
    picWhat[0].SetVisible(index == 0);
    picWhat[1].SetVisible(index != 0);
}

void frmTabulo::optLayout_Click(int index)
{
    for (int i = 0; i < int(picLayout.size()); ++i)
        picLayout[i].SetVisible(i == index);
}

WhatToMake frmTabulo::Making() const
{
    for (int i = 0; i < int(optWhat.size()); ++i) {
        // The index is cast straight to the enum, so optWhat and WhatToMake must keep the same
        // order: the third button, index 2, gives the enumerator with the value 2.
        if (optWhat[i].Value())
            return static_cast<WhatToMake>(i);
    }
    return WhatToMake::Form;
}

FormLayout frmTabulo::LayoutChosen() const
{
    for (int i = 0; i < int(optLayout.size()); ++i) {
        // As in Making, the order of optLayout has to follow that of FormLayout. SimpleForm is the
        // answer while no option is set.
        if (optLayout[i].Value())
            return static_cast<FormLayout>(i);
    }
    return FormLayout::SimpleForm;
}

StepChoices frmTabulo::Choices() const
{
    return {Making(), LayoutChosen(), HasComboMember(members_)};
}

void frmTabulo::ShowHelp()
{
    const std::wstring file = HelpFilePath(forms::App().Path);
    // Without the help file the button does nothing, and the hourglass does not appear.
    if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES)
        return;
    forms::Hourglass hourglass;
    using HtmlHelpFunction = HWND(WINAPI*)(HWND, const wchar_t*, UINT, DWORD_PTR);
    constexpr UINT kDisplayContents = 1;
    // Loaded at run time, so the wizard itself runs without the viewer. The library is not freed,
    // since the help window goes on running its code after this call.
    if (HMODULE viewer = LoadLibraryW(L"hhctrl.ocx")) {
        // The desktop is made the owner because a help window stays in front of the window that
        // owns it. A viewer without this function is passed over.
        if (auto htmlHelp = reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void*>(GetProcAddress(viewer, "HtmlHelpW"))))
            htmlHelp(GetDesktopWindow(), file.c_str(), kDisplayContents, 0);
    }
}

} // namespace tabulo
