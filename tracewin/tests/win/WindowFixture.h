// The console window in the test program itself, as Main makes it for a
// start by the user, with Tracehook beside the test program and Scanrep
// registered for the recent-programs dialog; the console's settings are
// cleared before each test.
#pragma once

#include "FixturePrograms.h"
#include "mdlMain.h"

#include "ComApartment.h"

#include <gtest/gtest.h>

#include <string>

namespace tracewin::testing {

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Starts a run of the fixture program with the window's options and
    // waits for its exit line; false when it did not come.
    bool RunToExit(const std::wstring& program, const std::wstring& exitLine);
    // Lets the window's messages (and its timer) run until the condition holds.
    static bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds = 30000);
    fMainForm& Window() { return MainForm(); }

    static std::wstring folder_;
    velkast::testing::ComApartment apartment_;
};

} // namespace tracewin::testing
