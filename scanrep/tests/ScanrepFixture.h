// The frame of Scanrep's client tests: scanrep.dll registered as an installer
// leaves it, a COM apartment for each test, and a folder for its files.
#pragma once

#include "ComApartment.h"
#include "DispatchDriver.h"

#include <gtest/gtest.h>

#include <string>

class ScanrepTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    // Creates an object by ProgID, failing the test when it cannot.
    static velkast::com::DispatchDriver Create(const wchar_t* progId);
    // A path in this test program's own temporary folder.
    static std::wstring TemporaryPath(const std::wstring& name);

    velkast::testing::ComApartment apartment_;
};

// The server under test, as a Windows path.
inline const std::wstring scanrepPath = SCANREP_DLL;
