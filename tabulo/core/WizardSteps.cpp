/*
 * Maps a step number and the choices to the next or previous step, keeping no state. A simple form
 * with a combo member goes 0, 1, 2, 3, 4, 5, 10; a class goes 0, 2, 3, 4, 10.
 */
#include "WizardSteps.h"

namespace tabulo {

int NextStepOf(int current, const StepChoices& choices)
{
    switch (current) {
    case 0:
        return choices.MakesForm() ? 1 : 2;
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return choices.MakesForm() && choices.comboMember ? 5 : 10;
    case 5:
        return 10;
    case 6:
        return 0;
    default:
        return -1;
    }
}

int PreviousStepOf(int current, const StepChoices& choices)
{
    switch (current) {
    case 1:
        return 0;
    case 2:
        return choices.MakesForm() ? 1 : 0;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    case 10:
        if (choices.MakesForm() && choices.layout == FormLayout::MasterChild)
            return 9;
        // Mirrors the condition under which step 4 leads to 5, so the two must change together.
        if (choices.MakesForm() && choices.comboMember)
            return 5;
        return 4;
    default:
        return -1;
    }
}

} // namespace tabulo
