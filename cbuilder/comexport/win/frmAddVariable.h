// frmAddVariable, the add-variable dialog. Until the class insertion is here
// it asks nothing and answers as a cancelled dialog (result false).
#pragma once

#include <string>

namespace cbuilder::comexport {

class frmAddVariable {
public:
    std::string Caption;
    bool result = false;
    std::string VariableType;
    std::string VariableDeclaration;
    short VariableScope = 1;  // 1 public, 2 protected, 3 private

    void InitDialog() { result = false; }
    void Show() {}
};

} // namespace cbuilder::comexport
