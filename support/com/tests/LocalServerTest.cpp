// The local-server side of the COM layer: its registry entries, its class
// objects registered with COM while it runs, and how long it runs.
#include "LocalServer.h"
#include "ComPtr.h"
#include "LateBoundObject.h"
#include "Module.h"
#include "RegistryReader.h"

#include <gtest/gtest.h>

using namespace velkast::com;
using velkast::testing::ClassesRootKeyExists;
using velkast::testing::ReadClassesRootValue;

namespace {

// {3C0E5A21-7D4B-4F6E-8A19-2B6C4D8E0F31}: a class that exists only in this test.
const CLSID localClass = {0x3c0e5a21, 0x7d4b, 0x4f6e, {0x8a, 0x19, 0x2b, 0x6c, 0x4d, 0x8e, 0x0f, 0x31}};

// The least that can be served: it knows no names and no members, but locks the module for as long
// as it lives, which the lifetime test below relies on.
class Thing final : public LateBoundObject {
public:
    Thing() { LockModule(); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    // Gives back the constructor's lock; without it the server would seem busy after its last
    // object has gone. Being private, it keeps code outside the class from deleting a Thing
    // directly.
    ~Thing() override { UnlockModule(); }
};

HRESULT CreateThing(REFIID riid, void** object)
{
    // The local pointer holds the object during the query, so a refused interface does not leak
    // it.
    ComPtr<Thing> made(new Thing());
    return made->QueryInterface(riid, object);
}

const ServerClass kClasses[] = {{CreateThing, {.clsid = &localClass, .progIdStem = L"VelkastTest.LocalThing",
                                               .description = L"Local thing"}}};

} // namespace

TEST(LocalServer, AClassIsRegisteredUnderTheQuotedPathOfItsProgram)
{
    const RegistryScript script = LocalClassScript(kClasses[0].registration, L"C:\\My Programs\\thing.exe");
    const std::wstring classKey = L"CLSID\\{3C0E5A21-7D4B-4F6E-8A19-2B6C4D8E0F31}";
    ASSERT_EQ(WriteRegistryScript(script), S_OK);
    // COM runs this value as a command line; without the quotes, the blank could make it look for
    // a program "C:\\My" first.
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\LocalServer32"), L"\"C:\\My Programs\\thing.exe\"");
    // An InprocServer32 entry would offer the program to COM as a DLL.
    EXPECT_FALSE(ClassesRootKeyExists(classKey + L"\\InprocServer32"));
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\ProgID"), L"VelkastTest.LocalThing.1");
    EXPECT_EQ(ReadClassesRootValue(L"VelkastTest.LocalThing.1\\CLSID"), L"{3C0E5A21-7D4B-4F6E-8A19-2B6C4D8E0F31}");
    ASSERT_EQ(RemoveRegistryScript(script), S_OK);
    EXPECT_FALSE(ClassesRootKeyExists(classKey));
    EXPECT_FALSE(ClassesRootKeyExists(L"VelkastTest.LocalThing"));
}

TEST(LocalServer, ClassObjectsServeWhileRegisteredAndObjectsHoldTheProgram)
{
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        LocalServerLifetime automation(StartMode::Automation);
        LocalServerLifetime normal(StartMode::Normal);
        // Started by COM, a server waits for its first client.
        EXPECT_TRUE(automation.KeepsRunning(false));
        // With no object alive, a normal start goes on only while the argument is true.
        EXPECT_FALSE(normal.KeepsRunning(false));
        EXPECT_TRUE(normal.KeepsRunning(true));

        LocalClassObjects classObjects;
        ASSERT_EQ(classObjects.Register(kClasses), S_OK);
        ComPtr<IDispatch> thing;
        // This test writes no registry entries: COM finds the class through the class object that
        // this same process has just registered.
        ASSERT_EQ(CoCreateInstance(localClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, thing.ReceiveVoid()), S_OK);
        // The living object holds the program in both modes, even with a false argument.
        EXPECT_TRUE(automation.KeepsRunning(false));
        EXPECT_TRUE(normal.KeepsRunning(false));
        thing.Reset();
        // The same call was true at the start: once a client has come and gone, the automation
        // server no longer waits.
        EXPECT_FALSE(automation.KeepsRunning(false));
        EXPECT_TRUE(automation.KeepsRunning(true));

        classObjects.Revoke();
        // With the class object revoked and no LocalServer32 entry, COM has neither a running
        // server nor a program to start.
        EXPECT_TRUE(FAILED(CoCreateInstance(localClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, thing.ReceiveVoid())));
    }
    // The block above has ended, so its COM pointers and class objects are gone before COM is shut
    // down.
    CoUninitialize();
}

TEST(LocalServer, OnlyTheRegistrationSwitchesEndTheProgramAtOnce)
{
    // An empty answer lets the program go on; a number means the switch was carried out, 0 for
    // success and 1 for failure.
    EXPECT_EQ(RunRegistrationSwitch(StartMode::Normal, kClasses), std::nullopt);
    EXPECT_EQ(RunRegistrationSwitch(StartMode::Automation, kClasses), std::nullopt);
    // The test program carries no type library: its registration fails.
    EXPECT_EQ(RunRegistrationSwitch(StartMode::Register, kClasses), 1);
    // Unregistering succeeds even though the registration just before it failed.
    EXPECT_EQ(RunRegistrationSwitch(StartMode::Unregister, kClasses), 0);
}
