// The layout of a dialog that hosts the wizard engine.
#include "WizardHostLayout.h"

namespace cbuilder::codegen {

// Each button is 1035 wide and starts 1140 after the one before, leaving gaps of 105; the last
// ends at 5580 + 1035 = 6615, the engine's width. The entries point at the controls, which must
// outlive them.
std::vector<velkast::forms::ControlLayout> WizardHostLayout(const WizardHostControls& controls)
{
    return {{&controls.engine, controls.engineName, L"", 0, 0, 6615, 3435},
            {&controls.cmdHelp, L"cmdHelp", L"&Help", 1020, 3540, 1035, 375},
            {&controls.cmdPrev, L"cmdPrev", L"<< &Prev", 2160, 3540, 1035, 375},
            {&controls.cmdNext, L"cmdNext", L"&Next >>", 3300, 3540, 1035, 375},
            {&controls.cmdCancel, L"cmdCancel", L"Cancel", 4440, 3540, 1035, 375},
            {&controls.cmdFinish, L"cmdFinish", L"&Finish", 5580, 3540, 1035, 375}};
}

} // namespace cbuilder::codegen
