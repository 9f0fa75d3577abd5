// The version texts of the settings and the about box.
#include "ProgramVersion.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

TEST(ProgramVersion, Texts)
{
    EXPECT_EQ(VersionText(), L"3.02.0000");
    EXPECT_EQ(AboutTitleText(), L"Velkast for C++ 3.2");
    EXPECT_EQ(AboutVersionText(), L"Version 3.2.0");
}
