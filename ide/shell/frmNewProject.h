// The New dialog ("New..."), as far as File > New needs it: a project page
// listing the add-ins that make projects, and a file page listing the six
// kinds of file, each with its name and folder. Its full form comes with the
// workspace's dialogs.
#pragma once

#include "Buttons.h"
#include "Form.h"
#include "ImageList.h"
#include "ListView.h"
#include "TabStrip.h"
#include "TextControls.h"

namespace velkast::shell {

class frmNewProject : public forms::Form {
public:
    frmNewProject();

    forms::TabStrip tsPages;
    // The project page: name, folder and the add-ins (key and text the
    // display name, Tag the add-in's id, pictures from lImages).
    forms::Label lblProjectName, lblLocation;
    forms::TextBox txtProjectName, txtLocation;
    forms::ListView lView;
    forms::ImageList lImages{32, 32};
    // The file page: name, folder, kind (Tag the kind's number) and whether
    // the file joins the open project.
    forms::Label lblFileName, lblFileLocation;
    forms::TextBox txtFileName, txtFileLocation;
    forms::ListView lViewFileType;
    forms::CheckBox cbAddToProject;
    forms::CommandButton cmdOK, cmdCancel;

    // True once OK closed the dialog.
    bool result = false;
    // The page OK was pressed on: 1 the file page, 2 the project page.
    int SelectionType = 2;

    // Fills the file page with its six kinds and both folders from the
    // setting "Dirs"/"LastCreatedProject".
    void InitDialog();

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;

private:
    void ShowPage();
    void cmdOK_Click();
    void cmdCancel_Click();
};

}
