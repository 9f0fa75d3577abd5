// frmPropSetWiz, the property connection wizard of the current form. Until
// the form code generator is here it has no connections to offer and shows
// nothing.
#pragma once

namespace cbuilder::codegen {

class frmPropSetWiz {
public:
    void InitDialog() {}
};

} // namespace cbuilder::codegen
