// frmAddFunction, "Add function": a member function's type, declaration and
// scope, with the modifier boxes "&Static", "&Virtual" and "C&OM method"
// that put their word at the front of the type (at most one box stays
// ticked). The builder inserts what it answers.
#pragma once

#include "AddMemberDialog.h"

#include <array>

namespace cbuilder::comexport {

class frmAddFunction : public AddMemberDialog {
public:
    explicit frmAddFunction(const LibraryState& library);

    velkast::forms::CheckBox chkStatic;
    velkast::forms::CheckBox chkVirtual;
    velkast::forms::CheckBox chkCOMMethod;

    // The answers, read after the modal loop.
    std::string FnType;
    std::string FnDeclaration;
    std::int16_t FnScope = 1;  // 1 public, 2 protected, 3 private

    // The modifier box of that index (0 static, 1 virtual, 2 COM method).
    velkast::forms::CheckBox& chkModifier(std::size_t index) { return *modifiers_.at(index); }
    void chkModifier_Click(std::size_t index);

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    bool OKEnabled() const override;
    void cmdOK_Click() override;
    void ClearState() override { busy_ = false; }

private:
    std::array<velkast::forms::CheckBox*, 3> modifiers_{&chkStatic, &chkVirtual, &chkCOMMethod};
    // Set while the dialog itself unticks boxes, whose clicks then do nothing.
    bool busy_ = false;
};

} // namespace cbuilder::comexport
