// frmCodeToolbox, "Code snippet wizard": runs a UI snippet's wizard
// description in the wizard engine over the member variables of the form
// class, and answers the code its style sheets generate.
#pragma once

#include "LibraryState.h"
#include "VelkControlAccess.h"
#include "wzControl.h"

#include "Buttons.h"
#include "Form.h"

#include <oaidl.h>

#include <string>

namespace cbuilder::codegen {

class frmCodeToolbox : public velkast::forms::Form {
public:
    // projectTree: the class-tree control that holds the open project.
    frmCodeToolbox(LibraryState& library, IDispatch* projectTree);

    wzControl wz;
    velkast::forms::CommandButton cmdHelp;
    velkast::forms::CommandButton cmdPrev;
    velkast::forms::CommandButton cmdNext;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdFinish;

    // Shows the wizard of the description for the form class (a class of
    // the project model) and answers the generated code; empty when the
    // user cancels or nothing was generated.
    std::string GetCode(IDispatch* formClass, const std::string& wizardDescription);

    // The access to the value of a member of that type, when it is one of
    // the class library's input controls.
    static bool IsVelkControl(const std::string& type, std::string& get, std::string& set, bool& isText);

    void cmdHelp_Click();
    void cmdPrev_Click();
    void cmdNext_Click();
    void cmdCancel_Click();
    void cmdFinish_Click();
    void wz_NewStep(long StepNumber, long TotalSteps);
    void wz_DataGenerated(const std::wstring& Data, const std::wstring& SourceName);

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // "CONTROLS" with one "LIST" + i per member variable of the class.
    void AddControlsVariable(IDispatch* formClass);
    void AddMemberVariable(long number, const std::string& name, const std::string& type);

    LibraryState& library_;
    IDispatch* projectTree_;
    std::string code_;
    bool valid_ = false;
};

} // namespace cbuilder::codegen
