// clsPaintForm, the frame painter of form designer windows: it draws the
// frame of the window a form becomes and reserves its height. Until the form
// code generator is here it draws no frame and reserves nothing.
#pragma once

#include <oaidl.h>

namespace cbuilder::codegen {

class clsPaintForm {
public:
    // Forgets what it cached of the project's forms.
    void Init() {}
    // True when it drew the frame.
    bool Draw(long, long, IDispatch*) { return false; }
    // The height reserved for the frame.
    long CalcSize(long, long, IDispatch*) { return 0; }
};

} // namespace cbuilder::codegen
