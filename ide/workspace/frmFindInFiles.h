// Find in files: searches a text in the project's implementation and
// definition files, or in the files of a folder (and its subfolders) whose
// names match a list of wildcard patterns, and writes one row per line with a
// hit into a find pane of the output window. Each file's hits are taken from
// its bytes by the code editor's own loading and find rules, so they are the
// ones a code window finds, without loading the file into an editor.
#pragma once

#include "FolderWalk.h"
#include "PacedMessagePump.h"

#include "clsHistoryCombo.h"

#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "TextControls.h"

#include <array>
#include <string>
#include <vector>

namespace velkast::workspace {

class frmFindInFiles : public forms::Form {
public:
    frmFindInFiles();

    forms::Label lblFind, lblWhere, lblExtension;
    forms::ComboBox txtFind, txtWhere, cmbExtension;
    forms::CommandButton cmdSelect;
    std::array<forms::CheckBox, 4> cbFindWhat;
    forms::CommandButton cmdOK, cmdCancel, cmdHelp;

    // Loads and centres the dialog and proposes the Where folder, project
    // mode with subfolders, and the active code window's selection as the
    // text; the caller then shows it modally.
    void InitDialog();

    // The buttons and boxes, as a user's clicks and typing reach them.
    void cmdOK_Click();
    void cmdCancel_Click() { Unload(); }
    void cmdHelp_Click();
    void cmdSelect_Click();
    void cmbExtension_Change();
    void txtFind_Change();
    void txtWhere_GotFocus();

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    // The check boxes by their place in cbFindWhat.
    enum FindWhat { kWholeWord = 0, kMatchCase = 1, kSubdirs = 2, kPane2 = 3 };
    bool Ticked(FindWhat box) const;
    // The text of a combo box, or of the entry just picked in it.
    static std::wstring ChosenText(const forms::ComboBox& box, bool picked);
    void ApplyExtensionRule(const std::wstring& ext);
    void ApplyFindTextRule(const std::wstring& text);

    void RunSearch();
    void SearchProject(PacedMessagePump& pump);
    void SearchFolders(PacedMessagePump& pump);
    void SearchFile(const std::wstring& file);
    void ShowSearchedFile();

    // Search state: lives while the dialog is loaded.
    std::vector<std::wstring> ExtensionPatterns;
    std::vector<PendingFolder> PendingFolders;
    std::wstring SearchText;
    bool MatchWhole = false, MatchCase = false;
    long HitCount = 0;
    int Pane = 1;
    // The text as the files hold it, and one file's bytes at a time, in one
    // buffer kept for the whole search.
    std::string searchBytes_;
    std::string fileBytes_;
    // The last file that may hold the text, not yet named on the status bar.
    std::wstring fileToShow_;

    shell::clsHistoryCombo findHistory_, whereHistory_;
};

}
