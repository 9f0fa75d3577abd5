// regsvr32 writes the keys by which a catalogue of installed controls finds
// the probe, and unregistering removes them.
#include "ProbeFixture.h"

#include "Programs.h"
#include "RegistryReader.h"
#include "Registration.h"
#include "probe.h"
#include "probe_dual.h"

using velkast::testing::ClassesRootKeyExists;
using velkast::testing::ReadClassesRootValue;

namespace {

// The server's path as the registry holds it: with backslashes.
std::wstring RegisteredPath()
{
    // Works on a copy because probePath is a shared constant: C:/out/probe.dll becomes
    // C:\out\probe.dll, and a path that already has backslashes comes back unchanged.
    std::wstring path = probePath;
    for (wchar_t& character : path)
        if (character == L'/')
            character = L'\\';
    return path;
}

} // namespace

// The body expects the probe to be registered when it starts. It reads the keys first, then
// unregisters the server, and registers it again at the end because other tests create the control
// through the same registry keys.
TEST_F(ProbeTest, RegistrationWritesTheControlKeysAndUnregistrationRemovesThem)
{
    const std::wstring classKey = L"CLSID\\" + velkast::com::GuidText(CLSID_ProbeCtrl);
    EXPECT_EQ(ReadClassesRootValue(classKey), L"Velkast probe control");
    EXPECT_TRUE(ClassesRootKeyExists(classKey + L"\\Control"));
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\InprocServer32"), RegisteredPath());
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    // The number after the comma is the resource id of the toolbox bitmap inside the DLL.
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\ToolboxBitmap32"), RegisteredPath() + L", 1");
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\TypeLib"), velkast::com::GuidText(LIBID_VelkastProbeLib));
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\Version"), L"1.0");
    // The value on MiscStatus itself covers the aspects without a subkey of their own; subkey 1 is
    // for DVASPECT_CONTENT.
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\MiscStatus"), L"0");
    // The registry holds the combined flags as decimal text: 1 + 16 + 128 + 256 + 131072 gives
    // 131473.
    const DWORD miscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                             OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST;
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\MiscStatus\\1"), std::to_wstring(miscStatus));
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\ProgID"), L"VelkastTest.ProbeCtrl.1");
    EXPECT_EQ(ReadClassesRootValue(L"VelkastTest.ProbeCtrl\\CurVer"), L"VelkastTest.ProbeCtrl.1");
    // The public type library is registered; the hidden one is not.
    EXPECT_TRUE(ClassesRootKeyExists(L"TypeLib\\" + velkast::com::GuidText(LIBID_VelkastProbeLib)));
    EXPECT_FALSE(ClassesRootKeyExists(L"TypeLib\\" + velkast::com::GuidText(LIBID_VelkastProbeDualLib)));

    ASSERT_EQ(velkast::testing::UnregisterServer(probePath), 0);
    EXPECT_FALSE(ClassesRootKeyExists(classKey));
    EXPECT_FALSE(ClassesRootKeyExists(L"VelkastTest.ProbeCtrl"));
    EXPECT_FALSE(ClassesRootKeyExists(L"VelkastTest.ProbeCtrl.1"));

    // Puts back the registration that tests creating the probe by ProgID or CLSID depend on.
    ASSERT_EQ(velkast::testing::RegisterServer(probePath), 0);
    EXPECT_TRUE(ClassesRootKeyExists(classKey + L"\\Control"));
}
