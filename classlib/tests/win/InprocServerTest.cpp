// The Abacus in-process server, built on the class library as the IDE's
// builder writes it, under Wine: registered by regsvr32, driven by a script
// and by name, its events, and whether it may unload.
#include "ComApartment.h"
#include "ComPtr.h"
#include "DispatchDriver.h"
#include "EventConnection.h"
#include "Programs.h"
#include "RecordingDispatch.h"
#include "RegistryReader.h"
#include "ServerModule.h"
#include "ServerProcess.h"
#include "VariantText.h"

#include <windows.h>
#include <ocidl.h>

#include <gtest/gtest.h>

#include <string>

namespace classlib_test {
namespace {

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;
using velkast::testing::ClassesRootKeyExists;
using velkast::testing::ReadClassesRootValue;

const CLSID CLSID_Counter = {0xaec468bf, 0x151d, 0x4ed5, {0xbf, 0x89, 0xca, 0xf2, 0x3b, 0x16, 0xe3, 0x95}};
const CLSID CLSID_Hidden = {0x49306176, 0xbaa4, 0x4bbb, {0x80, 0x2, 0x72, 0xea, 0xce, 0x28, 0xce, 0xa5}};
const CLSID CLSID_Token = {0xa3c58f13, 0x8b2f, 0x4e80, {0xaf, 0xa3, 0xb0, 0x36, 0x7d, 0x3d, 0x51, 0x0}};
const IID DIID_CounterEvents = {0x6e184e19, 0xcd82, 0x44d4, {0x98, 0xbf, 0xc6, 0xc5, 0x4a, 0x7, 0xe0, 0x15}};
// The same identifier as CLSID_Counter in the registry's spelling; the two have to stay in step.
const std::wstring CounterKey = L"CLSID\\{AEC468BF-151D-4ED5-BF89-CAF23B16E395}";

// regsvr32 registers the server anew before each test, so a test may remove the keys or point them
// at a copy of the DLL without disturbing the next one.
class InprocServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(velkast::testing::RegisterServer(ABACUS_DLL), 0); }

    velkast::testing::ComApartment apartment;
};

TEST_F(InprocServerTest, Regsvr32WritesTheKeysAndRemovesThem)
{
    EXPECT_EQ(ReadClassesRootValue(CounterKey), L"Counter");
    EXPECT_EQ(ReadClassesRootValue(CounterKey + L"\\InprocServer32"), WindowsPath(ABACUS_DLL));
    EXPECT_EQ(ReadClassesRootValue(CounterKey + L"\\ProgID"), L"Abacus.Counter");
    EXPECT_EQ(ReadClassesRootValue(CounterKey + L"\\TypeLib"), L"{2F6EC7F3-F9EE-431C-B9E0-8C325ECB43FA}");
    EXPECT_EQ(ReadClassesRootValue(L"Abacus.Counter\\CLSID"), L"{AEC468BF-151D-4ED5-BF89-CAF23B16E395}");
    // Classes that COM cannot create are entered too.
    EXPECT_EQ(ReadClassesRootValue(L"Abacus.Hidden\\CLSID"), L"{49306176-BAA4-4BBB-8002-72EACE28CEA5}");
    EXPECT_TRUE(ClassesRootKeyExists(L"TypeLib\\{2F6EC7F3-F9EE-431C-B9E0-8C325ECB43FA}"));

    // Unregistering has to remove both the class key and the ProgID keys, including that of a
    // class COM cannot create.
    ASSERT_EQ(velkast::testing::UnregisterServer(ABACUS_DLL), 0);
    EXPECT_FALSE(ClassesRootKeyExists(CounterKey));
    EXPECT_FALSE(ClassesRootKeyExists(L"Abacus.Counter"));
    EXPECT_FALSE(ClassesRootKeyExists(L"Abacus.Token"));
}

TEST_F(InprocServerTest, AScriptDrivesItByName)
{
    const std::wstring script = WindowsPath(std::wstring(CLASSLIB_TEST_DATA) + L"/abacus.js");
    // The script's exit code carries its verdict, and 0 means that it passed.
    EXPECT_EQ(velkast::testing::RunProgram(L"cscript.exe //nologo \"" + script + L"\""), 0);
}

TEST_F(InprocServerTest, ItMayUnloadOnlyWhileNoObjectLives)
{
    DispatchDriver counter;
    ASSERT_EQ(DispatchDriver::Create(L"Abacus.Counter", counter), S_OK);
    EXPECT_EQ(velkast::testing::LoadedServerCanUnloadNow(L"Abacus.dll"), S_FALSE);
    // Assigning an empty driver releases the only object, and the answer changes from S_FALSE to
    // S_OK while the DLL is still loaded.
    counter = DispatchDriver();
    EXPECT_EQ(velkast::testing::LoadedServerCanUnloadNow(L"Abacus.dll"), S_OK);
}

// The total makes a full circle: Put sets 4, Touch fires the event with a reference to it, the
// sink records 4 and writes 99, and Get then reads 99.
TEST_F(InprocServerTest, ItsEventsCarryTheirArguments)
{
    RecordingDispatch sink;
    // The sink sees the total by reference and changes it.
    sink.onInvoke = [](DISPPARAMS& parameters) { *V_I4REF(&parameters.rgvarg[1]) = 99; };
    DispatchDriver counter;
    ASSERT_EQ(DispatchDriver::Create(L"Abacus.Counter", counter), S_OK);
    ComPtr<IConnectionPoint> point = EventConnectionPoint(counter.Object(), DIID_CounterEvents);
    ASSERT_NE(point.Get(), nullptr);
    DWORD cookie = 0;
    // The cookie identifies this connection and is needed to end it with Unadvise while the sink
    // still exists.
    ASSERT_EQ(point->Advise(sink.Unknown(), &cookie), S_OK);

    ASSERT_EQ(counter.Put(L"Total", 4), S_OK);
    ASSERT_EQ(counter.Call(L"Touch", {L"hello"}), S_OK);
    ASSERT_EQ(sink.Calls().size(), 1u);
    EXPECT_EQ(sink.Calls()[0].dispID, 6);
    // The types are in call order, total first, whereas the sink's own access above uses index 1
    // because the raw array runs last first.
    EXPECT_EQ(sink.Calls()[0].types, (std::vector<VARTYPE>{VT_BYREF | VT_I4, VT_BSTR}));
    EXPECT_EQ(sink.Calls()[0].texts, (std::vector<std::wstring>{L"4", L"hello"}));
    Variant total;
    ASSERT_EQ(counter.Get(L"Total", total), S_OK);
    EXPECT_EQ(velkast::testing::TextOf(total.Get()), L"99");
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
}

TEST_F(InprocServerTest, PrivateAndDispatchClassesMakeNoObject)
{
    ComPtr<IUnknown> object;
    // The private class is refused by the class factory lookup, while the dispatch class fails
    // with E_UNEXPECTED. The Counter comes last as the counterpart, showing that the same server
    // does create objects.
    EXPECT_EQ(CoCreateInstance(CLSID_Hidden, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.ReceiveVoid()),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(CoCreateInstance(CLSID_Token, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.ReceiveVoid()),
              E_UNEXPECTED);
    EXPECT_EQ(CoCreateInstance(CLSID_Counter, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.ReceiveVoid()),
              S_OK);
}

// Works on a copy of the DLL so that the path in the registry tells which file wrote it.
TEST_F(InprocServerTest, LoadingAloneStartsNothingTheFirstExportCallStartsTheServer)
{
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"abacus-loaded");
    const std::wstring copy = folder + L"\\Abacus.dll";
    ASSERT_TRUE(CopyFileW(ABACUS_DLL, copy.c_str(), FALSE));
    // SetUp has registered the original, so its keys must go first; otherwise the check after
    // LoadLibraryW would find them and prove nothing.
    ASSERT_EQ(velkast::testing::UnregisterServer(ABACUS_DLL), 0);

    HMODULE server = LoadLibraryW(copy.c_str());
    ASSERT_NE(server, nullptr);
    // Loading has run the DLL's entry point, yet the key is still missing, so the start was put
    // off.
    EXPECT_FALSE(ClassesRootKeyExists(CounterKey));
    using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();
    const auto canUnloadNow =
        reinterpret_cast<CanUnloadNow>(reinterpret_cast<void*>(GetProcAddress(server, "DllCanUnloadNow")));
    ASSERT_NE(canUnloadNow, nullptr);
    // This first call to an export starts the server, and with no object alive the answer is S_OK.
    EXPECT_EQ(canUnloadNow(), S_OK);
    // The attach work has run: every start of the server registers it.
    EXPECT_EQ(ReadClassesRootValue(CounterKey + L"\\InprocServer32"), copy);
    // A DLL file cannot be deleted while it is loaded, so it is freed before the cleanup.
    EXPECT_TRUE(FreeLibrary(server));
    DeleteFileW(copy.c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST_F(InprocServerTest, ALongModulePathIsWrittenWhole)
{
    // The 150 letters alone push the path past 127 characters; the ASSERT_GT below keeps that
    // premise true if the folder changes.
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"abacus " + std::wstring(150, L'l'));
    const std::wstring copy = folder + L"\\Abacus.dll";
    ASSERT_GT(copy.size(), 127u);
    ASSERT_TRUE(CopyFileW(ABACUS_DLL, copy.c_str(), FALSE));
    ASSERT_EQ(velkast::testing::RegisterServer(copy), 0);
    EXPECT_EQ(ReadClassesRootValue(CounterKey + L"\\InprocServer32"), copy);
    // regsvr32 has to load the copy to unregister it, so this comes before the file is deleted.
    EXPECT_EQ(velkast::testing::UnregisterServer(copy), 0);
    DeleteFileW(copy.c_str());
    RemoveDirectoryW(folder.c_str());
}

} // namespace
} // namespace classlib_test
