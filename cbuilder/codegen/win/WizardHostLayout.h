// The layout of a dialog that hosts the wizard engine: the engine above a
// row of the five wizard buttons Help, Prev, Next, Cancel and Finish.
#pragma once

#include "Buttons.h"
#include "Control.h"

#include <vector>

namespace cbuilder::codegen {

struct WizardHostControls {
    velkast::forms::Control& engine;
    const wchar_t* engineName;
    velkast::forms::CommandButton& cmdHelp;
    velkast::forms::CommandButton& cmdPrev;
    velkast::forms::CommandButton& cmdNext;
    velkast::forms::CommandButton& cmdCancel;
    velkast::forms::CommandButton& cmdFinish;
};

std::vector<velkast::forms::ControlLayout> WizardHostLayout(const WizardHostControls& controls);

} // namespace cbuilder::codegen
