// The tip-of-the-day window: loaded hidden at start-up, where it serves as the
// hidden owner of the common dialogs. Its tips and their setting come with
// the tips and about box.
#pragma once

#include "Form.h"

namespace velkast::shell {

class frmTip : public forms::Form {
public:
    frmTip() : Form(L"frmTip", forms::FormDesign{L"Tip of the Day", 0, 0, 6000, 3600, forms::vbFixedDialog}) {}
};

}
