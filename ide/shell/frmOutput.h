// The output window: a dockable tool window with three panes of text rows,
// "Build" (what add-ins print while they build and run) and the two find
// panes that find in files fills. A double-clicked row opens the file and
// line it names; a Build row it does not understand goes to the current
// add-in. The window lives as long as the IDE: a user's close hides it.
#pragma once

#include "DockingForm.h"
#include "clsForm.h"

#include "Form.h"
#include "ListView.h"
#include "TabStrip.h"

#include <array>
#include <string>

namespace velkast::shell {

class frmOutput : public forms::Form {
public:
    frmOutput();

    DockingForm dckForm;
    forms::TabStrip tStrip;
    forms::ListView lstView;
    std::array<forms::ListView, 2> lvFind;
    forms::Menu mnuPopup, mnuCopy, mnuCopyAll, mnuClear;
    clsForm BaseClass;

    // The loaded output window, if any.
    static frmOutput* Instance();

    void ShowForm() { BaseClass.ShowWindow(true); }
    void HideForm() { BaseClass.ShowWindow(false); }
    // Empties the Build pane and gives the focus back to the document.
    void Clear();
    void SelectBuildPane();
    // Applies the "OUTPUT_WINDOW_DOCKABLE" setting.
    void DockablePropChanged();
    // Appends a printed line to the Build pane, which keeps the last 501.
    void Output(const std::wstring& szString);
    // Pane 1 or 2: empties that find pane, shows it, and adds msg as its first row.
    void StartSearh(int Pane, const std::wstring& msg);
    void FoundInFile(int Pane, const std::wstring& FileName, long FileLine, const std::wstring& FileLineText);
    void EndSearch(int Pane, const std::wstring& msg);
    // Opens the file a row names at its line.
    void JumpIntoFile(const std::wstring& szLine);

    // The double-click (or Enter) on the Build pane and on a find pane.
    void lstView_DblClick();
    void lvFind_DblClick(int Index);
    void mnuCopy_Click();
    void mnuCopyAll_Click();
    void mnuClear_Click() { Clear(); }

protected:
    std::vector<forms::ControlLayout> Layout() override;
    std::vector<forms::MenuLayout> Menus() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void tStrip_Click();
    void dckForm_Docked(const std::wstring& DockSide, short DockIndex);
    void dckForm_CloseButton() { BaseClass.ShowWindow(false); }
    void lstView_KeyPress(int& KeyAscii);
    forms::ListView* FindPane(int Pane);
    // Adds a row at the end, selects it and scrolls it into view.
    static void AddRow(forms::ListView& list, const std::wstring& text);
};

}
