// The project wizard's buttons after a step change.
#include "WizardButtons.h"

namespace velkast::codegen {

WizardButtons ButtonsForStep(bool typeWizardMode, long stepNumber, long totalSteps)
{
    if (!typeWizardMode)
        return {false, true, false};
    const bool last = stepNumber >= totalSteps;
    return {true, !last, last};
}

} // namespace velkast::codegen
