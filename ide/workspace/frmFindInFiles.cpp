// The find-in-files dialog: its controls, InitDialog and the rules of its
// boxes. The search itself is in frmFindInFilesSearch.cpp.
#include "frmFindInFiles.h"

#include "ExtensionPatterns.h"
#include "SearchRules.h"

#include "EditorControl.h"
#include "ProjectModel.h"
#include "frmDocument.h"

#include "BrowseFolder.h"
#include "PathHelpers.h"
#include "clsIHelp.h"
#include "frmMain.h"

#include "Bstr.h"
#include "FormPlacement.h"
#include "Procedure.h"

namespace velkast::workspace {

namespace {

// Sets up the find-in-files dialog and keeps its controls in step with what is entered. The
// constructor wires the events, Form_Load fills the extension list and attaches the histories, and
// InitDialog then proposes a folder and a find text. Two rules govern what is enabled: the
// extension decides about the folder controls, the find text about the Search button. Both run
// from the boxes' events and again at the end of their InitDialog steps, so the state is right
// before the user touches anything.
constexpr wchar_t kModule[] = L"frmFindInFiles.frm";
constexpr long kWholeText = 16300;

std::wstring CurrentFolder()
{
    wchar_t current[MAX_PATH] = {};
    // A result of 0 means the call failed. The empty text then lets ProposedWhere fall back to its
    // default folder.
    return GetCurrentDirectoryW(MAX_PATH, current) > 0 ? current : L"";
}

std::wstring ProjectFolder()
{
    // ExtractPath works on ANSI text, so the project name is converted for the call and its result
    // converted back.
    return com::WideFromAnsi(shell::ExtractPath(com::AnsiFromWide(documents::ProjectFileName())));
}

// The selection of the active window when it is a code window.
std::wstring ActiveCodeSelection()
{
    // The cast gives null when there is no main form of this type. Like the other early exits
    // here, that yields an empty text, which InitDialog takes as no proposal.
    auto* main = dynamic_cast<shell::frmMain*>(forms::MDIForm::Instance());
    forms::Form* active = main ? main->GetActiveForm() : nullptr;
    if (!active || active->Tag != L"doc")
        return {};
    auto* code = documents::CodeWindowOf(active);
    // Without a dispatch pointer there is no editor control to ask for its selection.
    if (!code || !code->tBox.Dispatch())
        return {};
    return code->Editor().SelText();
}

}

frmFindInFiles::frmFindInFiles()
    : Form(L"frmFindInFiles",
           forms::FormDesign{L"Find in files", 0, 0, 7005, 1785, forms::vbFixedDialog, false, forms::vbTwips, false})
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmbExtension.Change = [this] { cmbExtension_Change(); };
    // Click reports a pick from the list and Change reports typing. The pick has to read the list
    // entry, because the edit field is not up to date yet.
    cmbExtension.Click = [this] { ApplyExtensionRule(ChosenText(cmbExtension, true)); };
    txtFind.Change = [this] { txtFind_Change(); };
    txtFind.Click = [this] { ApplyFindTextRule(ChosenText(txtFind, true)); };
    txtWhere.GotFocus = [this] { txtWhere_GotFocus(); };
}

std::vector<forms::ControlLayout> frmFindInFiles::Layout()
{
    // The numbers are left, top, width and height in twips. The browse button ends at 4950 + 420 =
    // 5370, level with the right edge of the find box at 1680 + 3690, so moving one means
    // adjusting the other.
    return {{&lblFind, L"lblFind", L"&Find:", 120, 90, 1500, 255},
            {&txtFind, L"txtFind", L"", 1680, 60, 3690, 315},
            {&lblWhere, L"lblWhere", L"&Where:", 120, 450, 1500, 255},
            {&txtWhere, L"txtWhere", L"", 1680, 420, 3210, 315},
            {&cmdSelect, L"cmdSelect", L"...", 4950, 420, 420, 315},
            {&lblExtension, L"lblExtension", L"Files with e&xtension:", 120, 810, 1560, 255},
            {&cmbExtension, L"cmbExtension", L"", 1680, 780, 3690, 315},
            {&cbFindWhat[kWholeWord], L"cbFindWhat(0)", L"Find Whole Word &Only", 120, 1140, 1980, 240},
            {&cbFindWhat[kMatchCase], L"cbFindWhat(1)", L"Match Ca&se", 2160, 1140, 1260, 240},
            {&cbFindWhat[kSubdirs], L"cbFindWhat(2)", L"&Look in subdirs", 3480, 1140, 1620, 240},
            {&cbFindWhat[kPane2], L"cbFindWhat(3)", L"O&utput to pane 2", 5160, 1140, 1740, 240},
            {&cmdOK, L"cmdOK", L"Search", 5520, 60, 1335, 330},
            {&cmdCancel, L"cmdCancel", L"Cancel", 5520, 420, 1335, 330},
            {&cmdHelp, L"cmdHelp", L"&Help", 5520, 780, 1335, 330}};
}

void frmFindInFiles::Form_Load()
{
    errors::Procedure proc(kModule, L"Form_Load");
    proc.Step(1, [this] {
        for (const std::wstring& entry : ExtensionEntries())
            cmbExtension.AddItem(entry);
        // The find box has no text yet, so Search starts disabled until ApplyFindTextRule sees
        // some.
        cmdOK.SetEnabled(false);
    });
    proc.Step(2, [this] {
        findHistory_.Init(txtFind, L"FindInFiles");
        whereHistory_.Init(txtWhere, L"FindInFilesDir");
    });
}

// Empties the patterns, the pending folders and both histories, so nothing from this use is
// carried into the next load.
void frmFindInFiles::Form_Unload(int&)
{
    ExtensionPatterns.clear();
    PendingFolders.clear();
    findHistory_ = {};
    whereHistory_ = {};
}

void frmFindInFiles::InitDialog()
{
    errors::Procedure proc(kModule, L"InitDialog");
    proc.Step(1, [this] {
        // Loading comes first because the later steps need the controls, and selecting entry 0
        // needs the extension list to be filled.
        Load();
        forms::CentreOnScreen(*this);
    });
    proc.Step(2, [this] { txtWhere.SetText(ProposedWhere(ProjectFolder(), CurrentFolder())); });
    proc.Step(3, [this] {
        cmbExtension.SetListIndex(0);
        cbFindWhat[kSubdirs].SetValue(forms::vbChecked);
        // The rule is applied directly, so the folder controls match the chosen entry whether or
        // not setting the index raised an event.
        ApplyExtensionRule(cmbExtension.Text());
    });
    proc.Step(4, [this] {
        // Without a selection the box keeps the text it has. The rule below runs in either case,
        // so a text left there still enables Search.
        if (const std::wstring selection = FindTextFromSelection(ActiveCodeSelection()); !selection.empty())
            txtFind.SetText(selection);
        ApplyFindTextRule(txtFind.Text());
    });
}

bool frmFindInFiles::Ticked(FindWhat box) const
{
    // Only the checked value counts; a box in the third, greyed state is not ticked.
    return cbFindWhat[box].Value() == forms::vbChecked;
}

std::wstring frmFindInFiles::ChosenText(const forms::ComboBox& box, bool picked)
{
    // While a pick is reported the edit field still shows the old text.
    if (picked && box.ListIndex() >= 0)
        return box.List(box.ListIndex());
    return box.Text();
}

void frmFindInFiles::ApplyExtensionRule(const std::wstring& ext)
{
    // The project files entry takes its files from the project, so a folder and its subfolders
    // have no meaning there. Any other text, typed patterns included, searches a folder.
    const bool folders = ext != kProjectFilesEntry;
    lblWhere.SetEnabled(folders);
    txtWhere.SetEnabled(folders);
    cmdSelect.SetEnabled(folders);
    cbFindWhat[kSubdirs].SetEnabled(folders);
}

void frmFindInFiles::ApplyFindTextRule(const std::wstring& text)
{
    cmdOK.SetEnabled(!text.empty());
}

void frmFindInFiles::cmbExtension_Change()
{
    ApplyExtensionRule(cmbExtension.Text());
}

void frmFindInFiles::txtFind_Change()
{
    ApplyFindTextRule(txtFind.Text());
}

void frmFindInFiles::txtWhere_GotFocus()
{
    // Selecting from the start lets typing replace the proposed folder at once.
    txtWhere.SetSelection(0, kWholeText);
}

void frmFindInFiles::cmdSelect_Click()
{
    errors::Procedure proc(kModule, L"cmdSelect_Click");
    proc.Step(1, [this] {
        const std::wstring folder = shell::BrowseFolder().GetFolder(L"Select dir...", txtWhere.Text());
        // An empty result means no folder was chosen. Returning here keeps the present text and
        // adds nothing to the history.
        if (folder.empty())
            return;
        txtWhere.SetText(folder);
        whereHistory_.AddItem(folder);
    });
}

void frmFindInFiles::cmdHelp_Click()
{
    errors::Procedure proc(kModule, L"cmdHelp_Click");
    proc.Step(1, [this] { workspace::IHelp().CallHelp(this, L""); });
}

}
