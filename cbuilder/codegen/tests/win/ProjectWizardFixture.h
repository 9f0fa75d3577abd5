// The frame of the project wizards' tests under Wine: the builder's test
// frame with the MinGW back-end chosen and a project folder whose name holds
// a blank and a "#", and what a user does with a new project: build it with
// MinGW as the build command does, and run it.
#pragma once

#include "BuilderFixture.h"

#include "Programs.h"

#include <string>

namespace cbuilder::win::testing {

class ProjectWizardTest : public BuilderTest {
protected:
    void SetUp() override;

    // Builds the open project's first configuration through the tool bridge.
    velkast::testing::CapturedRun BuildProject();
    // Starts a form program, waits for its main window and answers its
    // caption; the program's Close button then ends it.
    std::wstring RunFormProgram(const std::string& program);

    std::string projectFolder_;  // ends in "\"
};

} // namespace cbuilder::win::testing
