// The workspace window: a dockable tool window holding the class-tree
// control tView and the help list liHelp, whose entries name the add-ins'
// help files. Its tabs come later.
#pragma once

#include "DockingForm.h"
#include "HostedControl.h"
#include "clsForm.h"

#include "Form.h"
#include "ImageList.h"
#include "ListView.h"

namespace velkast::shell {

class frmProjectEx : public forms::Form {
public:
    frmProjectEx();

    DockingForm dckForm;
    HostedControl tView;
    // The pictures of the window's pages: classes, files, toolbox, snippets,
    // help (5), properties.
    forms::ImageList imgPages;
    // One entry per help file the add-ins offer: text, picture 5, Tag the file.
    forms::ListView liHelp;

    // The loaded workspace window, if any.
    static frmProjectEx* Instance();

    clsForm BaseClass;

    // Shows and enables the window and ticks its View-menu item.
    void Init();
    // Applies the "PROJECT_EXPLORER_DOCKABLE" setting.
    void DockablePropChanged();
    // Loads the project file into the tree; on success its folder becomes the
    // current folder. False when the tree refused the file.
    bool LoadProject(const std::wstring& FileName);
    // The open project's file, "" while none is open.
    std::wstring ProjectFileName() const;
    // The builder id the open project stores (0 while none is open).
    long ProjectId() const;
    // The open project's name, "" while none is open.
    std::wstring ProjectName() const;
    // Writes the project file; false when it could not.
    bool SaveProject();
    void CloseProject();
    // The file selected in the tree's file view, "" when none is.
    std::wstring SelectedFileName() const;
    // The contents, and the keyword index, of the help file of the entry
    // selected in the help list; nothing without a selection or a file.
    void PresentHelpContext();
    void PresentIndexSearch();

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int&) override;

private:
    // The user closed the window: it hides, and the main window forgets it.
    void HideByUser();
    // The Tag of the help list's selected entry, "" when none is selected.
    std::wstring SelectedHelpFile();
};

}
