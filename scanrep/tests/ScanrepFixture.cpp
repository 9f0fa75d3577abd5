/*
 * Registers the server before a suite's first test, so that objects can be created by ProgID, and
 * makes one temporary folder on first use for the whole run.
 */
#include "ScanrepFixture.h"

#include "Programs.h"

using velkast::com::DispatchDriver;

void ScanrepTest::SetUpTestSuite()
{
    ASSERT_EQ(velkast::testing::RegisterServer(scanrepPath), 0);
}

DispatchDriver ScanrepTest::Create(const wchar_t* progId)
{
    DispatchDriver driver;
    EXPECT_EQ(DispatchDriver::Create(progId, driver), S_OK) << "creating " << progId;
    return driver;
}

std::wstring ScanrepTest::TemporaryPath(const std::wstring& name)
{
    static const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"scanrep");
    return folder + L"\\" + name;
}
