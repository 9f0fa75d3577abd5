// The add-in host's test frame with the builder registered and listed as the
// one add-in, the main window and the workspace window loaded.
#pragma once

#include "AddInFixture.h"

#include "Programs.h"

namespace velkast::shell::testing {

class BuilderIdeTest : public AddInTest {
protected:
    static void SetUpTestSuite()
    {
        AddInTest::SetUpTestSuite();
        ASSERT_EQ(velkast::testing::RegisterServer(VELKCBUILDER_DLL), 0);
    }

    // Other tests of the prefix expect no builder.
    static void TearDownTestSuite() { velkast::testing::UnregisterServer(VELKCBUILDER_DLL); }

    void SetUp() override
    {
        AddInTest::SetUp();
        WriteList({L"VelkCBuilder.Builder"});
        LoadIde();
    }
};

} // namespace velkast::shell::testing
