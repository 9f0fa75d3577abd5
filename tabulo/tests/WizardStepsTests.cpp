/*
 * Walks the wizard's step order in both directions for each kind of output. ForwardPath and
 * BackwardPath follow the step functions from one end to the other and return the steps visited,
 * so a test can compare whole routes. Going back must give the forward route reversed, or the user
 * would land on a step that was skipped.
 */
#include "WizardSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tabulo::FormLayout;
using tabulo::StepChoices;
using tabulo::WhatToMake;

std::vector<int> ForwardPath(const StepChoices& choices)
{
    std::vector<int> path{0};
    // The cap of 20 steps ends the walk if the step functions ever form a circle; the test then
    // fails on the path instead of hanging.
    while (path.size() < 20) {
        const int next = tabulo::NextStepOf(path.back(), choices);
        if (next < 0)
            break;
        path.push_back(next);
        if (next == tabulo::kLastStep)
            break;
    }
    return path;
}

std::vector<int> BackwardPath(const StepChoices& choices)
{
    std::vector<int> path{tabulo::kLastStep};
    while (path.size() < 20) {
        const int previous = tabulo::PreviousStepOf(path.back(), choices);
        // A negative step means there is nothing before this one, which is how the walk ends at
        // step 0.
        if (previous < 0)
            break;
        path.push_back(previous);
    }
    return path;
}

TEST(WizardSteps, ClassSkipsLayoutAndCombos)
{
    // The combo flag is set on purpose: a class must skip steps 1 and 5 even so.
    StepChoices choices{WhatToMake::Class, FormLayout::SimpleForm, true};
    EXPECT_EQ(ForwardPath(choices), (std::vector<int>{0, 2, 3, 4, 10}));
    EXPECT_EQ(BackwardPath(choices), (std::vector<int>{10, 4, 3, 2, 0}));
}

TEST(WizardSteps, FormsGoThroughLayoutAndCombosWhenThereAreCombos)
{
    for (WhatToMake make : {WhatToMake::Form, WhatToMake::Dialog, WhatToMake::MdiForm}) {
        StepChoices withCombo{make, FormLayout::SimpleForm, true};
        EXPECT_EQ(ForwardPath(withCombo), (std::vector<int>{0, 1, 2, 3, 4, 5, 10}));
        EXPECT_EQ(BackwardPath(withCombo), (std::vector<int>{10, 5, 4, 3, 2, 1, 0}));
        // Only the combo flag removes step 5 here; the grid layout keeps step 1.
        StepChoices without{make, FormLayout::DataGrid, false};
        EXPECT_EQ(ForwardPath(without), (std::vector<int>{0, 1, 2, 3, 4, 10}));
        EXPECT_EQ(BackwardPath(without), (std::vector<int>{10, 4, 3, 2, 1, 0}));
    }
}

// Master-child goes back from 10 to 9, unlike the other layouts, and step 6 leads on to 0. Numbers
// outside the route, including -1 and 11, must give -1 instead of a step.
TEST(WizardSteps, OddStepsAndMasterChild)
{
    StepChoices form{WhatToMake::Form, FormLayout::MasterChild, true};
    EXPECT_EQ(tabulo::PreviousStepOf(10, form), 9);
    EXPECT_EQ(tabulo::NextStepOf(6, form), 0);
    for (int step : {-1, 7, 8, 9, 10, 11})
        EXPECT_EQ(tabulo::NextStepOf(step, form), -1) << step;
    for (int step : {-1, 0, 6, 7, 11})
        EXPECT_EQ(tabulo::PreviousStepOf(step, form), -1) << step;
}

} // namespace
