// The find and replace window: loaded hidden at start-up; its search
// fields and commands come with the search windows.
#pragma once

#include "Form.h"

namespace velkast::shell {

class frmSearch : public forms::Form {
public:
    frmSearch() : Form(L"frmSearch", forms::FormDesign{L"Find", 0, 0, 6000, 2400, forms::vbFixedToolWindow}) {}
};

}
