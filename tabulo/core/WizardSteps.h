// The wizard's way through its steps as a function of the choices made:
// which step follows and which one comes before, once a step's own checks
// (a database chosen, a recordset chosen, the combo boxes filled in) have
// passed. The window makes the checks and shows the step.
#pragma once

namespace tabulo {

// Step 0's first choice, in the order of its option buttons.
enum class WhatToMake { Class = 0, Form = 1, Dialog = 2, MdiForm = 3 };
// Step 1's layout, in the order of its option buttons.
enum class FormLayout { SimpleForm = 0, DataGrid = 1, MasterChild = 2 };

// The steps that have frames.
inline constexpr int kLastStep = 10;

struct StepChoices {
    WhatToMake make = WhatToMake::Form;
    FormLayout layout = FormLayout::SimpleForm;
    // A member of the member list has the type "VelkComboBox".
    bool comboMember = false;

    bool MakesForm() const { return make != WhatToMake::Class; }
};

// The step after current, -1 to stay.
int NextStepOf(int current, const StepChoices& choices);
// The step before current, -1 to stay.
int PreviousStepOf(int current, const StepChoices& choices);

} // namespace tabulo
