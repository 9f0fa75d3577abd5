// The frame of the project wizards' tests under Wine: the builder's test
// frame with the MinGW back-end chosen and a project folder whose name holds
// a blank and a "#", and what a user does with a new project: build it with
// MinGW as the build command does, and run it.
#pragma once

#include "BuilderFixture.h"

#include "Programs.h"

#include <string>
#include <vector>

namespace cbuilder::win::testing {

class ProjectWizardTest : public BuilderTest {
protected:
    void SetUp() override;

    // Runs every FILE record of the type's description on the fixture's
    // variables, PROJ_DIR set to the project's folder; the targets in order.
    std::vector<std::string> Generate(const std::string& type, const std::string& fixture);
    // A new project of the written files, added by their kinds and
    // completed by the builder as the wizard's Finish does, built with MinGW.
    velkast::testing::CapturedRun Build(const std::string& projectName, const std::vector<std::string>& written);
    // The same project, opened and completed but not built.
    void OpenWrittenProject(const std::string& projectName, const std::vector<std::string>& written);
    // Builds the open project's first configuration through the tool bridge.
    velkast::testing::CapturedRun BuildProject();
    // Starts a form program, waits for its main window and answers its
    // caption; the program's Close button then ends it.
    std::wstring RunFormProgram(const std::string& program);

    std::string projectFolder_;  // ends in "\"
};

} // namespace cbuilder::win::testing
