// frmTabOrder, the tab order window of the current form. Until the form code
// generator is here there is no order to set: InitDialog answers false, and
// the caller shows nothing.
#pragma once

namespace cbuilder::codegen {

class frmTabOrder {
public:
    // False: the window is not to be shown.
    bool InitDialog() { return false; }
    void Show() {}
    void Unload() {}
};

} // namespace cbuilder::codegen
