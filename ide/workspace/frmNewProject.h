// The New dialog ("New..."): a file page offering six kinds of new file and a
// project page offering the project kinds of the builder add-ins. It only
// collects and checks what File > New is to create; the main window reads it
// back and creates the file or the project.
#pragma once

#include "NewDialogRules.h"

#include "Buttons.h"
#include "Form.h"
#include "ImageList.h"
#include "ListView.h"
#include "PictureBox.h"
#include "TabStrip.h"
#include "TextControls.h"

#include <array>

namespace velkast::workspace {

class frmNewProject : public forms::Form {
public:
    frmNewProject();

    // Tabs "File..." (key "file") and "Project..." (key "project").
    forms::TabStrip tbStrip;
    // The file page (0) and the project page (1).
    std::array<forms::PictureBox, 2> pctTab;
    // The file page: kind (Tag the kind's number), name, folder, and whether
    // the file joins the open project.
    forms::Label lblFileType, lblFileName, lblFileLocation;
    forms::ListView lViewFileType;
    forms::ImageList iListTypes;
    forms::TextBox txtFileName, txtFileLocation;
    forms::CommandButton cmdSelectFile;
    forms::CheckBox cbAddToProject;
    // The project page: kind (key and text the add-in's long name, Tag its
    // id, pictures from lImages, filled by the caller), name and folder.
    forms::Label lblType, lblProjectName, lblLocation;
    forms::ListView lView;
    forms::ImageList lImages{32, 32};
    forms::TextBox txtProjectName, txtLocation;
    forms::CommandButton cmdSelectDir;
    std::array<forms::Label, 2> Label7;
    forms::CommandButton cmdOK, cmdCancel, cmdHelp;

    // True once OK hid the dialog.
    bool result = false;
    // The page in use: 1 the file page, 2 the project page.
    long SelectionType = 1;

    // Loads and prepares the dialog; the caller then adds the project kinds
    // and shows it modally.
    void InitDialog();

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void PlacePages();
    void AddFileKinds();
    void tbStrip_Click();
    void ApplyOkRule();
    void txtProjectName_Change();
    void cmdSelectDir_Click();
    void cmdSelectFile_Click();
    void ChooseFolder(forms::TextBox& folderBox, forms::TextBox& nameBox);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void FocusOnPageName();

    ProjectLocationFollower locationFollower_;
};

}
