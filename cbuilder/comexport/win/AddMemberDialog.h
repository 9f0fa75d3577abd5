// The frame the "Add function" and "Add variable" dialogs share: a type and a
// declaration typed into two boxes, the scope chosen in the group "Scope:",
// OK enabled by the dialog's own rule, and Cancel, the close box and Help.
// The caller sets the caption, calls InitDialog, shows the dialog modally and
// reads result and the dialog's answers; the dialog hides itself, so the
// answers can still be read.
#pragma once

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "TextControls.h"

#include <cstdint>
#include <string>

namespace cbuilder::comexport {

class AddMemberDialog : public velkast::forms::Form {
public:
    velkast::forms::Label lblType;
    velkast::forms::TextBox txtType;
    velkast::forms::Label lblDeclaration;
    velkast::forms::TextBox txtDeclaration;
    velkast::forms::Frame fraScope;
    velkast::forms::OptionButton optPublic;
    velkast::forms::OptionButton optProtected;
    velkast::forms::OptionButton optPrivate;
    velkast::forms::CommandButton cmdOK;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdHelp;

    // True once OK accepted the member.
    bool result = false;

    // Clears result, empties both boxes, selects "&Public" and centres the
    // dialog.
    void InitDialog();

    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    // typeLabel and declarationLabel are the captions over the two boxes.
    AddMemberDialog(const LibraryState& library, const wchar_t* name, const wchar_t* caption,
                    const wchar_t* typeLabel, const wchar_t* declarationLabel);

    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // Whether OK may be pressed with the boxes' texts.
    virtual bool OKEnabled() const = 0;
    virtual void cmdOK_Click() = 0;
    // The dialog's own state that InitDialog clears.
    virtual void ClearState() {}

    // 1 public, 2 protected, 3 private, as the class tree numbers scopes.
    std::int16_t ChosenScope() const;
    // OK's end: result set and the dialog hidden; or the refusal shown.
    void Accept();
    void Refuse(const std::string& message);
    void UpdateOK();

    const LibraryState& library_;

private:
    const wchar_t* typeLabel_;
    const wchar_t* declarationLabel_;
};

} // namespace cbuilder::comexport
