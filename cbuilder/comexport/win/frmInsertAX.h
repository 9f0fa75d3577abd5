// frmInsertAX, the small dialog that proposes a new class and its two files:
// "Insert ActiveX Control Wrapper Class" asks whether to create the wrapper
// of a control that has none, and the builder's "Insert OLE Exported class"
// asks for a new COM-exportable class. The file names follow the class name
// until the programmer chooses one through the file name dialog. The caller
// shows it modally and reads result, the class name and the two file names.
#pragma once

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "TextControls.h"

#include <functional>
#include <string>

namespace cbuilder::comexport {

// A read-only field that shows a file name, its Tag the file name dialog's
// mark ("1" once the programmer chose the name).
class FileNameField : public velkast::forms::Label {
protected:
    DWORD WindowStyle() const override { return SS_LEFTNOWORDWRAP | SS_NOTIFY | SS_CENTERIMAGE; }
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
};

class frmInsertAX : public velkast::forms::Form {
public:
    static constexpr wchar_t WrapperCaption[] = L"Insert ActiveX Control Wrapper Class";

    explicit frmInsertAX(const LibraryState& library);

    velkast::forms::Label lblExplanation;
    velkast::forms::Label lblClassName;
    velkast::forms::TextBox txtClassName;
    velkast::forms::Label lblImplementation;
    FileNameField txtImplementation;
    velkast::forms::CommandButton cmdChangeImplementation;
    velkast::forms::Label lblDefinition;
    FileNameField txtDefinition;
    velkast::forms::CommandButton cmdChangeDefinition;
    velkast::forms::CommandButton cmdYes;
    velkast::forms::CommandButton cmdNo;
    velkast::forms::CommandButton cmdHelp;

    // Asked before "Yes, create" accepts, when set; false keeps the dialog
    // open (the check has told the programmer why).
    std::function<bool()> CanCreate;

    // Fills the three fields, keeps their values and centres the dialog
    // under the caption; any caption but the wrapper's labels the class name
    // "&Clas name:".
    void InitDialog(const std::string& className, const std::string& implementation, const std::string& definition,
                    const std::string& caption);
    // Replaces the explanation and labels the buttons "OK" and "Cancel".
    void SetHelpText(const std::string& text);
    // True once "Yes, create" accepted the fields.
    bool result() const { return result_; }

    void txtClassName_Change();
    // 0 the implementation's field, 1 the definition's.
    void ChangeFileName(int which);
    void cmdYes_Click();
    void cmdNo_Click();
    void cmdHelp_Click();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    const LibraryState& library_;
    bool initialising_ = false;
    bool result_ = false;
    std::string className_;
    std::string implementation_;
    std::string definition_;
};

} // namespace cbuilder::comexport
