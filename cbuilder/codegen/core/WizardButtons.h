// Which of the project wizard's Prev, Next and Finish buttons a step
// enables. While the type is chosen only Next leads on; in the chosen type's
// wizard Finish takes the place of Next from the last step on.
#pragma once

namespace velkast::codegen {

struct WizardButtons {
    bool prev = false;
    bool next = false;
    bool finish = false;
};

WizardButtons ButtonsForStep(bool typeWizardMode, long stepNumber, long totalSteps);

} // namespace velkast::codegen
