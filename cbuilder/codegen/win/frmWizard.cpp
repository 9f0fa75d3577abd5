// The project wizard.
#include "frmWizard.h"

#include "WizardHostLayout.h"

#include "LegalCppName.h"
#include "WizardButtons.h"
#include "WrittenFileKind.h"

#include "CFindFiles.h"
#include "LateBound.h"
#include "UtilsEditor.h"
#include "UtilsProjectFiles.h"
#include "mdlBuild.h"
#include "mdlINIFile.h"

#include "Bstr.h"
#include "FormPlacement.h"
#include "RuntimeError.h"

namespace cbuilder::codegen {

using velkast::com::AnsiFromWide;
using velkast::com::WideFromAnsi;
using win::AnsiArgument;
using win::CallMember;
using win::DispatchDriver;
using win::Variant;

namespace {

// The colours and the title font the wizard shows its engine with.
constexpr OLE_COLOR kWindowBackground = 0x80000005;
// The high bit marks a system colour, with its index in the low byte, so this follows the user's
// colour scheme. The yellow below is a plain colour value, with red in the lowest byte.
constexpr OLE_COLOR kHighlight = 0x8000000D;
constexpr OLE_COLOR kYellow = 0xFFFF;

velkast::com::ComPtr<IFont> TitleFont()
{
    FONTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.lpstrName = const_cast<LPOLESTR>(L"Arial");
    // The size is a currency value, counted in ten-thousandths: 14.25 times 10000 is 142500.
    description.cySize.int64 = 142500;  // 14.25 points
    description.sWeight = FW_BOLD;
    velkast::com::ComPtr<IFont> font;
    OleCreateFontIndirect(&description, IID_IFont, font.ReceiveVoid());
    return font;
}

} // namespace

frmWizard::frmWizard(LibraryState& library, IDispatch* projectTree)
    : Form(L"frmWizard", velkast::forms::FormDesign{L"C++ App Wizard", 0, 0, 6705, 4470, velkast::forms::vbFixedDialog,
                                                    false, velkast::forms::vbTwips, false}),
      library_(library),
      projectTree_(projectTree)
{
    // Enter presses Finish and Escape presses Cancel.
    cmdFinish.Default = true;
    cmdCancel.Cancel = true;
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    cmdPrev.Click = [this] { cmdPrev_Click(); };
    cmdNext.Click = [this] { cmdNext_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdFinish.Click = [this] { cmdFinish_Click(); };
    wzWizard.NewStep = [this](long step, long total) { wzWizard_NewStep(step, total); };
    wzWizard.FileSaved = [this](const std::wstring& fileName) { wzWizard_FileSaved(fileName); };
}

std::vector<velkast::forms::ControlLayout> frmWizard::Layout()
{
    return WizardHostLayout({wzWizard, L"wzWizard", cmdHelp, cmdPrev, cmdNext, cmdCancel, cmdFinish});
}

void frmWizard::Form_Load()
{
    // There is nothing to go back to or finish yet; from the first step on, wzWizard_NewStep sets
    // the buttons.
    cmdPrev.SetEnabled(false);
    cmdFinish.SetEnabled(false);
    wzWizard.SetBackColor(kWindowBackground);
    wzWizard.SetForeColor(kHighlight);
    wzWizard.SetTitleForeColor(kYellow);
    wzWizard.SetTitleFont(TitleFont().Get());
}

// The dialog's own background is white, as the engine's.
LRESULT frmWizard::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND) {
        RECT client;
        GetClientRect(hWnd(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_WINDOW));
        // A nonzero answer tells Windows that the background is erased, so the default erasing
        // does not paint over it. The system brush is shared and must not be deleted.
        return 1;
    }
    return Form::WindowProc(message, wParam, lParam);
}

void frmWizard::InitDialog(const std::string& appName, const std::string& appDir)
{
    appName_ = appName;
    appDir_ = appDir;
    result = 0;
    // Load runs Form_Load, so the colours, font and buttons are set before the first description
    // is shown. The result is reset before that, as a failure further down sets it to 1.
    Load();
    velkast::forms::CentreOnScreen(*this);
    // The types write the name into class names, includes and, through the
    // makefile, shell commands: only a name C++ takes as it stands will do.
    if (!velkast::codegen::IsLegalCppName(appName)) {
        library_.ShowMessage("The project name '" + appName + "' is not a legal C++ name!");
        EndCancelled();
        return;
    }
    if (!Load_Wizards())
        EndCancelled();
}

std::string frmWizard::GalleryFolder() const
{
    return library_.builderFolder + "\\Galery\\Project wizards";
}

std::string frmWizard::CompilerOption() const
{
    return GetTextOption(library_, OPTION_COMPILER);
}

// The type choice: one list item per type folder of the gallery, then the
// gallery's own description.
bool frmWizard::Load_Wizards()
{
    // Each type's folder name becomes one choice, numbered by its index in types: the entry at
    // index 1 becomes LIST1. The choices are added before the description is loaded, so they are
    // there when its first page is shown.
    const std::vector<std::string> types = CFindFiles(*library_.os).FindDir(GalleryFolder());
    wzWizard.AddVariable(L"", L"_SELECTED_PROJECT", L"");
    for (std::size_t number = 1; number < types.size(); ++number)
        AddProjectType(static_cast<long>(number), types[number]);
    return StartDescription(GalleryFolder() + "\\wizard.xml");
}

void frmWizard::AddProjectType(long number, const std::string& typeName)
{
    const std::wstring item = L"LIST" + std::to_wstring(number);
    const std::wstring parent = L"_SELECTED_PROJECT/" + item;
    const std::string description =
        library_.os->ReadFile(GalleryFolder() + "\\" + typeName + "\\description.txt").value_or(std::string());
    // The item must exist before its three values can go under it. For number 2 they are
    // _SELECTED_PROJECT/LIST2/VALUE, PICTURE and EXPLANATION. A description file that cannot be
    // read gives an empty explanation, and the type is still offered.
    wzWizard.AddVariable(L"_SELECTED_PROJECT", item, L"");
    wzWizard.AddVariable(parent, L"VALUE", WideFromAnsi(typeName));
    wzWizard.AddVariable(parent, L"PICTURE", WideFromAnsi(typeName + "\\picture.bmp"));
    wzWizard.AddVariable(parent, L"EXPLANATION", WideFromAnsi(description));
}

bool frmWizard::StartDescription(const std::string& path)
{
    try {
        wzWizard.SetXMLDefintion(WideFromAnsi(path));
    } catch (const velkast::errors::RuntimeError&) {
        // Only the runtime's own error type counts as a failed load; other exceptions go on to the
        // caller. The default values are set only for a description that loaded.
        return false;
    }
    wzWizard.InitDefaultValues();
    return true;
}

void frmWizard::EndCancelled()
{
    // Set before hiding, because the caller reads the result once the window is gone.
    result = 1;
    Hide();
}

void frmWizard::cmdNext_Click()
{
    // The Tag decides what Next means: a step within the type's wizard, or the change from the
    // type choice to that wizard.
    if (wzWizard.Tag == typeWizardMode) {
        wzWizard.GotoNextStep();
        return;
    }
    // Read before Clear empties the engine. With no type chosen the page simply stays.
    const std::wstring type = wzWizard.GetVariableValue(L"_PROJ_TYPE");
    if (type.empty())
        return;
    // Changed before the new description starts, because showing its first step calls
    // wzWizard_NewStep, which reads the Tag to set the buttons.
    wzWizard.Tag = typeWizardMode;
    wzWizard.Clear();
    wzWizard.AddVariable(L"", L"PROJ_NAME", WideFromAnsi(appName_));
    wzWizard.AddVariable(L"", L"PROJ_DIR", WideFromAnsi(appDir_));
    wzWizard.AddVariable(L"", L"_COMPILER", WideFromAnsi(CompilerOption()));
    // The folder is the one GalleryFolder names, written out again here; the different case does
    // not matter to Windows, but a move of the gallery must change both. A failed load closes the
    // whole dialog rather than returning to the type choice.
    if (!StartDescription(library_.builderFolder + "\\galery\\Project wizards\\" + AnsiFromWide(type) + "\\wizdata.xml"))
        EndCancelled();
}

void frmWizard::cmdPrev_Click()
{
    if (wzWizard.Tag != typeWizardMode)
        return;
    // From step 3 this goes to step 2; from step 1 it leaves the type's wizard, and the values
    // entered there are dropped.
    if (wzWizard.Step() > 1) {
        wzWizard.GotoPrevStep();
        return;
    }
    // Back to the type choice, which starts again from its defaults.
    wzWizard.Tag = typeChoiceMode;
    wzWizard.Clear();
    if (!Load_Wizards())
        EndCancelled();
}

void frmWizard::wzWizard_NewStep(long StepNumber, long TotalSteps)
{
    const velkast::codegen::WizardButtons buttons =
        velkast::codegen::ButtonsForStep(wzWizard.Tag == typeWizardMode, StepNumber, TotalSteps);
    cmdPrev.SetEnabled(buttons.prev);
    cmdNext.SetEnabled(buttons.next);
    cmdFinish.SetEnabled(buttons.finish);
}

void frmWizard::cmdFinish_Click()
{
    try {
        // The project must exist before the engine writes files, as wzWizard_FileSaved adds each
        // one to it.
        MakeProject();
        // Cleared before Finish, during which wzWizard_FileSaved sets them; a second try thus does
        // not count files from the first.
        makefileWritten_ = false;
        resourceScriptWritten_ = false;
        wzWizard.AddVariable(L"", L"SYSTEM", L"");
        wzWizard.AddVariable(L"SYSTEM", L"COMPILER", WideFromAnsi(CompilerOption()));
        // On failure the dialog stays open with result 0, and the project file made above remains.
        if (!wzWizard.Finish()) {
            SetStatusText("Errors while creating the project!");
            return;
        }
        CompleteProject();
        result = 2;
        Hide();
        SetStatusText("Ready");
    } catch (...) {
        library_.messages->ReportUnexpectedError("frmWizard", "cmdFinish_Click", std::current_exception());
    }
}

// The new project's file, empty, in the project tree.
void frmWizard::MakeProject()
{
    DispatchDriver tree(projectTree_);
    CallMember(tree, L"NewProject", {AnsiArgument(appDir_ + appName_ + ".vkp"), Variant(0L), Variant(0L)});
    CallMember(tree, L"Save");
}

// What the type's wizard did not write, the builder does; the precompiled
// header always lists every header of the project. A type whose program is
// not a windowed one (a console program, a library) names its project type
// in the variable PROJECT_TYPE, which its configurations get before the
// makefile is written from them.
void frmWizard::CompleteProject()
{
    // Stores the files added during Finish before the builder's own steps; the save at the end
    // stores what those steps changed.
    library_.projectTree->Save();
    // Without the variable the node is empty and the project type is left as it is.
    if (const XmlNode type = wzWizard.VariablesDocument().SelectSingle(L"/VARIABLES/PROJECT_TYPE"))
        SetProjectType(library_, AnsiFromWide(type.Text()));
    if (!makefileWritten_)
        MakeMakefile(library_);
    if (!resourceScriptWritten_)
        CreateRESOURCEFile(library_);
    CreateSTDAFXFile(library_, *library_.projectTree);
    library_.projectTree->Save();
}

void frmWizard::wzWizard_FileSaved(const std::wstring& FileName)
{
    const std::string path = AnsiFromWide(FileName);
    const velkast::codegen::WrittenFileKind kind = velkast::codegen::KindOfWrittenFile(path);
    // A file whose kind has no project file type is not added, but it can still count as the
    // makefile or resource script below.
    if (kind.fileType)
        library_.projectTree->files().Add(path, kind.fileType);
    // Once set, the flag stays set: a source file saved after the makefile must not clear it.
    makefileWritten_ = makefileWritten_ || kind.isMakefile;
    resourceScriptWritten_ = resourceScriptWritten_ || kind.isResourceScript;
    SetStatusText(path + " created");
}

void frmWizard::SetStatusText(const std::string& text)
{
    library_.documents->SetStatusText(text, 0);
}

void frmWizard::cmdCancel_Click()
{
    EndCancelled();
}

// The close box counts as Cancel; the dialog is hidden, not unloaded, so
// its caller still reads the result.
void frmWizard::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Other ways of unloading go through, so the caller can still unload the form itself.
    if (UnloadMode != velkast::forms::vbFormControlMenu)
        return;
    Cancel = 1;
    EndCancelled();
}

void frmWizard::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::codegen
