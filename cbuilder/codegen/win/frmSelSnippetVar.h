// frmSelSnippetVar, "Select snippet variable": a code snippet names its main
// variable; the user keeps that name or maps it onto a local variable of the
// function or a member variable of the form class. Variables of the type the
// snippet needs carry a check mark; one without it is cast to that type.
#pragma once

#include "LibraryState.h"

#include "SnippetVariables.h"

#include "Buttons.h"
#include "Form.h"
#include "ImageList.h"
#include "TextControls.h"
#include "TreeView.h"

#include <optional>
#include <string>
#include <vector>

namespace cbuilder::codegen {

// A variable the snippet's main variable may be mapped onto.
struct SnippetVariableChoice {
    std::string type;
    std::string name;
};

class frmSelSnippetVar : public velkast::forms::Form {
public:
    explicit frmSelSnippetVar(LibraryState& library);

    velkast::forms::Label lblType;
    velkast::forms::Label lblExplanation;
    velkast::forms::Label lblName;
    velkast::forms::TextBox txtName;
    velkast::forms::TreeView tvVars;
    velkast::forms::Label lblCast;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdHelp;

    bool result = false;

    // Asks which variable the snippet's main variable is. True without
    // asking when the snippet has no variables, no main variable or nothing
    // to choose from; false when the user cancels. After OK searchName is
    // the snippet's name of the variable, replacement what stands for it in
    // the code, and the main variable's declaration in variables declares
    // the chosen name.
    bool AskUserAboutVars(const std::string& snippetFolder, std::vector<std::string>& variables,
                          std::string& searchName, std::string& replacement,
                          const std::vector<SnippetVariableChoice>& memberVariables,
                          const std::vector<SnippetVariableChoice>& localVariables);

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void tvVars_NodeClick(velkast::forms::Node& node);
    void tvVars_DblClick();
    void txtName_GotFocus();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // The tree's variables under their group node; false when there are none.
    bool FillTree(const std::vector<SnippetVariableChoice>& localVariables,
                  const std::vector<SnippetVariableChoice>& memberVariables);
    void AddGroup(const std::wstring& key, const std::wstring& caption,
                  std::vector<SnippetVariableChoice> variables);
    void AddCheckMarkImage();

    LibraryState& library_;
    velkast::forms::ImageList images_;
    SnippetMainVar mainVar_;
    long nextVariableNumber_ = 0;
    std::optional<ClickedVariable> clicked_;
};

} // namespace cbuilder::codegen
