// regsvr32 writes the keys by which a catalogue of installed controls finds
// the editor, and unregistering removes them.
#include "HilitorFixture.h"

#include "Programs.h"
#include "Registration.h"
#include "RegistryReader.h"
#include "hilitor.h"

using velkast::testing::ClassesRootKeyExists;
using velkast::testing::ReadClassesRootValue;

namespace {

// The build may spell the path with forward slashes, while the registry values use backslashes, so
// the two compare equal only after this conversion.
std::wstring RegisteredPath()
{
    std::wstring path = hilitorPath;
    for (wchar_t& character : path)
        if (character == L'/')
            character = L'\\';
    return path;
}

} // namespace

TEST_F(HilitorTest, RegistrationWritesTheControlKeysAndUnregistrationRemovesThem)
{
    const std::wstring classKey = L"CLSID\\{0AC4C323-4D73-11D1-B44D-080000344394}";
    // Ties the key spelled out above to the class id in the generated header: if the id changed,
    // this would stop the test before the registry checks.
    ASSERT_EQ(velkast::com::GuidText(CLSID_Hilitor), L"{0AC4C323-4D73-11D1-B44D-080000344394}");
    EXPECT_TRUE(ClassesRootKeyExists(classKey + L"\\Control"));
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\InprocServer32"), RegisteredPath());
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    // The number after the comma picks the bitmap inside the module, and matches the one in the
    // server's control table.
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\ToolboxBitmap32"), RegisteredPath() + L", 1");
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\TypeLib"), L"{0AC4C320-4D73-11D1-B44D-080000344394}");
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\Version"), L"1.0");
    // The bits are stored as decimal text: 0x1 + 0x10 + 0x80 + 0x100 + 0x20000 is 0x20191, so the
    // value reads 131473. The subkey 1 is the content aspect.
    const DWORD miscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                             OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST;
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\MiscStatus\\1"), std::to_wstring(miscStatus));
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\ProgID"), L"HILITOR.HilitorCtrl.1");
    EXPECT_EQ(ReadClassesRootValue(L"HILITOR.HilitorCtrl.1\\CLSID"), velkast::com::GuidText(CLSID_Hilitor));
    EXPECT_TRUE(ClassesRootKeyExists(L"TypeLib\\{0AC4C320-4D73-11D1-B44D-080000344394}\\1.0"));

    ASSERT_EQ(velkast::testing::UnregisterServer(hilitorPath), 0);
    EXPECT_FALSE(ClassesRootKeyExists(classKey));
    EXPECT_FALSE(ClassesRootKeyExists(L"HILITOR.HilitorCtrl.1"));

    // The suite registers the server once, before its first test, so it must be put back here or
    // later tests could not create the editor. The checks above are EXPECTs, which let the test
    // reach this line even when they fail.
    ASSERT_EQ(velkast::testing::RegisterServer(hilitorPath), 0);
    EXPECT_TRUE(ClassesRootKeyExists(classKey + L"\\Control"));
}
