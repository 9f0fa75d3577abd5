// The registration table writes exactly the entries a class declares and
// removes exactly the keys it marks.
#include "Registration.h"
#include "RegistryReader.h"

#include <gtest/gtest.h>

using namespace velkast::com;
using velkast::testing::ClassesRootKeyExists;
using velkast::testing::ReadClassesRootValue;

namespace {

// {6A1F2C90-4B7D-4E1A-9C3B-0D5E6F708192}: a class that exists only in this test.
const CLSID testClass = {0x6a1f2c90, 0x4b7d, 0x4e1a, {0x9c, 0x3b, 0x0d, 0x5e, 0x6f, 0x70, 0x81, 0x92}};

} // namespace

// One script serves both writing and removing, so the test also shows that the removal marks cover
// the keys written.
TEST(Registration, WritesAndRemovesAnInprocClass)
{
    ClassRegistration registration;
    registration.clsid = &testClass;
    registration.progIdStem = L"VelkastTest.Thing";
    registration.description = L"Thing Class";
    // Adds the CLSID key under the ProgID without a version, checked below.
    registration.clsidUnderVersionIndependentProgId = true;
    const RegistryScript script = InprocClassScript(registration, L"C:\\test\\thing.dll");
    const std::wstring classKey = L"CLSID\\{6A1F2C90-4B7D-4E1A-9C3B-0D5E6F708192}";

    ASSERT_EQ(WriteRegistryScript(script), S_OK);
    EXPECT_EQ(ReadClassesRootValue(L"VelkastTest.Thing.1"), L"Thing Class");
    EXPECT_EQ(ReadClassesRootValue(L"VelkastTest.Thing.1\\CLSID"), L"{6A1F2C90-4B7D-4E1A-9C3B-0D5E6F708192}");
    // CurVer leads from the name without a version to the current one, here from
    // "VelkastTest.Thing" to "VelkastTest.Thing.1".
    EXPECT_EQ(ReadClassesRootValue(L"VelkastTest.Thing\\CurVer"), L"VelkastTest.Thing.1");
    EXPECT_EQ(ReadClassesRootValue(L"VelkastTest.Thing\\CLSID"), L"{6A1F2C90-4B7D-4E1A-9C3B-0D5E6F708192}");
    EXPECT_EQ(ReadClassesRootValue(classKey), L"Thing Class");
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\ProgID"), L"VelkastTest.Thing.1");
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\VersionIndependentProgID"), L"VelkastTest.Thing");
    // Programmable is a bare marker, so its existence is all there is to check.
    EXPECT_TRUE(ClassesRootKeyExists(classKey + L"\\Programmable"));
    // Unlike LocalServer32, this is the path of a DLL to load and not a command line, so it has no
    // quotes.
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\InprocServer32"), L"C:\\test\\thing.dll");
    // Without this value COM would create the objects in the process's main single-threaded
    // apartment.
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    // The registration names no type library, so no TypeLib key may appear.
    EXPECT_FALSE(ClassesRootKeyExists(classKey + L"\\TypeLib"));

    ASSERT_EQ(RemoveRegistryScript(script), S_OK);
    EXPECT_FALSE(ClassesRootKeyExists(L"VelkastTest.Thing.1"));
    EXPECT_FALSE(ClassesRootKeyExists(L"VelkastTest.Thing"));
    EXPECT_FALSE(ClassesRootKeyExists(classKey));
    // The parent key holds the classes of every other program, so removal must stop at this
    // class's own key.
    EXPECT_TRUE(ClassesRootKeyExists(L"CLSID"));
    // Removing what is already gone is not an error.
    EXPECT_EQ(RemoveRegistryScript(script), S_OK);
}
