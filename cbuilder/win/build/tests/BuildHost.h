// The frame of the build console's and the build commands' tests: the
// builder's state as in the other tests under Wine, the hidden console
// window loaded with its runners on the build tree's Runwrap, a stand-in
// document manager with a Build pane, and the build commands on both.
#pragma once

#include "BuildPane.h"
#include "frmConsole.h"
#include "mdlBuildCommands.h"

#include "BuilderFixture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cbuilder::win::testing {

class BuildHostTest : public BuilderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the window messages until done() holds or two minutes went by
    // (a real build may take a while); answers done().
    static bool WaitFor(const std::function<bool()>& done);
    // Waits for the end of console's run.
    bool WaitForFinish() { return WaitFor([this] { return console_->Finished; }); }

    // Copies the recording program to a name in the test's folder; its full name.
    std::string InstallRecorder(const std::string& name);
    // What the recording program at that full name wrote: its current
    // folder and its command line; nothing when it did not run.
    struct Record {
        std::string folder, commandLine;
    };
    std::optional<Record> RecordOf(const std::string& program, bool waitForIt = true);

    BuildPane pane_;
    std::unique_ptr<frmConsole> console_;
    std::unique_ptr<mdlBuild> build_;
};

} // namespace cbuilder::win::testing
