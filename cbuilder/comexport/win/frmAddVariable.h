// frmAddVariable, "Add variable": a member variable's type, declaration (its
// name, with an array's bounds) and scope. The builder inserts what it
// answers.
#pragma once

#include "AddMemberDialog.h"

namespace cbuilder::comexport {

class frmAddVariable : public AddMemberDialog {
public:
    explicit frmAddVariable(const LibraryState& library);

    // The answers, read after the modal loop.
    std::string VariableType;
    std::string VariableDeclaration;
    std::int16_t VariableScope = 1;  // 1 public, 2 protected, 3 private

protected:
    bool OKEnabled() const override;
    void cmdOK_Click() override;
};

} // namespace cbuilder::comexport
