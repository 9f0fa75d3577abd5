// frmAddForm, "Add new form...": the user picks a form template of the
// gallery and names the new form's class; the three file names follow the
// class name until the user changes one through the file name dialog. The
// caller shows it modally and reads ResultOK and the results afterwards.
#pragma once

#include "FormGallery.h"
#include "LibraryState.h"
#include "NewFormFiles.h"

#include "Buttons.h"
#include "Form.h"
#include "ImageList.h"
#include "ListView.h"
#include "TextControls.h"

#include <string>
#include <vector>

namespace cbuilder::codegen {

class frmAddForm : public velkast::forms::Form {
public:
    explicit frmAddForm(LibraryState& library);

    velkast::forms::Label lblSelect;
    velkast::forms::ListView lstForms;
    velkast::forms::Label lblName;
    velkast::forms::TextBox txtName;
    velkast::forms::Label lblImplementation;
    velkast::forms::Label lblImplementationFile;
    velkast::forms::CommandButton cmdChangeImplementation;
    velkast::forms::Label lblDefinition;
    velkast::forms::Label lblDefinitionFile;
    velkast::forms::CommandButton cmdChangeDefinition;
    velkast::forms::Label lblForm;
    velkast::forms::Label lblFormFile;
    velkast::forms::CommandButton cmdChangeForm;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdHelp;

    // The results, valid when ResultOK is set: the template's sources (full
    // paths), the class name and the new files' names (without folder).
    bool ResultOK = false;
    std::string m_srcForm;
    std::string m_srcImplementation;
    std::string m_srcDefinition;
    std::string m_formClass;
    std::string m_formFile;
    std::string m_formImplementation;
    std::string m_formDefinition;

    // Fills the template list from the gallery, centres the dialog and
    // clears the results.
    void InitDialog();
    // The results as the new form's files take them.
    NewFormChoice Choice() const;

    void txtName_Change();
    // Opens the file name dialog on one of the file labels: 0 the
    // implementation, 1 the definition, 2 the form file.
    void ChangeFileName(int which);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // The gallery's forms folder, complete.
    std::string GalleryFolder() const;
    void FillTemplateList();
    // Reduces the file labels to names in the project folder; false (after
    // telling the user) when one is refused.
    bool AcceptFileNames();
    void TellUser(const std::string& text);

    LibraryState& library_;
    velkast::forms::ImageList icons_{32, 32};
    std::vector<FormTemplate> gallery_;
};

} // namespace cbuilder::codegen
