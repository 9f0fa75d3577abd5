// The ledger project built by the build step and MinGW make into a server
// that clients drive by name: as a DLL registered by regsvr32, driven by a
// script and by a C++ client with its by-reference and out parameters and
// its events on the first build; as a program started by COM.
#include "LedgerInIde.h"

#include "EventConnection.h"
#include "RecordingDispatch.h"
#include "ServerProcess.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "DispatchDriver.h"
#include "RegistryReader.h"
#include "TypeDescriptions.h"
#include "VariantText.h"

#include <windows.h>
#include <ocidl.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace cbuilder::comexport::testing {
namespace {

namespace fs = std::filesystem;
using classlib_test::RecordingDispatch;
using classlib_test::ServerProcess;
using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;
using velkast::testing::ClassesRootKeyExists;
using velkast::testing::ReadClassesRootValue;

// Builds the ledger as a COM server and checks it from outside, through the registry, a script and
// late-bound calls. BuildServer runs the whole chain once for each server file and keeps the
// result in a folder shared by the suite, so later tests reuse it. The registry is shared too:
// each test registers the server it needs before creating objects, and the program's test first
// takes out the DLL's entries. The suite's teardown unregisters whichever servers were built.
const CLSID CLSID_Account = {0x9514b9c8, 0xca60, 0x4f36, {0x90, 0x50, 0xa6, 0x74, 0xe4, 0x53, 0xe8, 0xe7}};
const IID DIID_AccountEvents = {0x17376fb9, 0xd4c4, 0x4019, {0x8a, 0xc9, 0x5c, 0x5a, 0x72, 0xa0, 0x60, 0x17}};
const std::wstring libraryId = L"{F9ACA4BF-C863-44FD-B654-A089F268DA82}";

// The class id is kept as text in braces, the form in which it names a registry key.
struct ExportedClass {
    const wchar_t* name;
    const wchar_t* clsid;
};
// Account's text here and CLSID_Account above are the same id in two forms, so a change to one
// needs the other.
const ExportedClass exported[] = {{L"Account", L"{9514B9C8-CA60-4F36-9050-A674E453E8E7}"},
                                  {L"Clerk", L"{44AE12FC-864A-4F6F-AA71-27F583B68046}"},
                                  {L"Token", L"{7CB7FDE7-446F-4CB0-BD68-9E59CBCB37A9}"},
                                  {L"Vault", L"{2E6E13D1-D0D7-4DAB-9657-93EA0D1E44BD}"}};

// Changes only the first match and fails the test when there is none, so a fixture that no longer
// holds the expected text is noticed at once.
void Replace(std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

class LedgerServer : public LedgerInIdeTest {
protected:
    // The folder may hold the servers of an earlier run of a program of the
    // same process number.
    static void SetUpTestSuite()
    {
        LedgerInIdeTest::SetUpTestSuite();
        std::error_code ignored;
        // The error code overload keeps a folder that can't be removed from throwing here.
        fs::remove_all(Built(L"ledger.dll").parent_path(), ignored);
    }
    static void TearDownTestSuite()
    {
        // Runs after the last test, so a test that stopped early leaves no registration behind; a
        // server that was never built is passed over.
        for (const fs::path& server : {Built(L"ledger.dll"), Built(L"ledger.exe")})
            if (fs::exists(server))
                velkast::testing::UnregisterServer(server.wstring());
    }

    // The servers built once for the test program, in a folder of their own.
    static fs::path Built(const std::wstring& name)
    {
        // The static makes one folder for the whole run, so both servers lie side by side and
        // outlive the test that built them.
        static const fs::path folder = velkast::testing::MakeTemporaryFolder(L"ledger-servers");
        return folder / name;
    }

    // The ledger built as the DLL it is configured as, or as changed after
    // it was copied; a test failure when make failed.
    void BuildServer(const std::wstring& name, const std::function<void()>& change = {})
    {
        // The file itself marks a finished build. It is copied as the last step, so a failed make
        // leaves nothing here and the next test builds again. When it exists, the current test's
        // own folder gets no project.
        if (fs::exists(Built(name)))
            return;
        CopyLedger();
        // The change comes between the copy and the making of the project, so the project, the
        // makefile and the build all start from the altered files.
        if (change)
            change();
        MakeLedgerProject();
        // The build step goes before make, so that make compiles what the step wrote.
        RunPass();
        const velkast::testing::CapturedRun build = Make();
        ASSERT_EQ(build.exitCode, 0) << build.output;
        fs::create_directories(Built(name).parent_path());
        fs::copy_file(folder / L"Debug" / name, Built(name), fs::copy_options::overwrite_existing);
    }

    // The same project as a program: its application starts by WinMain and
    // its configuration links a Windows program.
    void BuildProgram()
    {
        BuildServer(L"ledger.exe", [this] { MakeProgram(); });
    }
    void MakeProgram()
    {
        std::string application = FileText(folder / "Ledger.cpp");
        Replace(application, "IMPLEMENT_DLLMAIN(Ledger)", "IMPLEMENT_WINMAIN(Ledger)");
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the project is made; binary mode keeps its line ends.
        std::ofstream(folder / "Ledger.cpp", std::ios::binary) << application;
        std::string settings = FileText(folder / "ledger.vkp.ini");
        // Replace takes the first match, and a replaced entry no longer matches. The first round
        // therefore changes the first configuration's ProjectType=DLL and the second round finds
        // the next one. Fewer than two matches fail the test.
        for (int configuration = 0; configuration < 2; ++configuration) {
            Replace(settings, "ProjectType=DLL", "ProjectType=EXE");
            Replace(settings, "Output=ledger.dll", "Output=ledger.exe");
            Replace(settings, " -mDLL", " -mwindows");
        }
        std::ofstream(folder / "ledger.vkp.ini", std::ios::binary) << settings;
    }

    // Lives as long as the test object, so interface pointers local to a test body are released
    // before it goes.
    velkast::testing::ComApartment apartment;
};

TEST_F(LedgerServer, Regsvr32WritesSixKeysForEveryClassAndTheLibraryAndTakesTheKeysOutAgain)
{
    BuildServer(L"ledger.dll");
    ASSERT_EQ(velkast::testing::RegisterServer(Built(L"ledger.dll").wstring()), 0);
    for (const ExportedClass& cls : exported) {
        SCOPED_TRACE(cls.name);
        const std::wstring classKey = std::wstring(L"CLSID\\") + cls.clsid;
        const std::wstring progId = std::wstring(L"ledger.") + cls.name;
        // The names compared here are the default values of the keys; the ProgID and CLSID entries
        // must point at each other.
        EXPECT_EQ(ReadClassesRootValue(classKey), cls.name);
        EXPECT_EQ(ReadClassesRootValue(classKey + L"\\InprocServer32"), Built(L"ledger.dll").wstring());
        EXPECT_EQ(ReadClassesRootValue(classKey + L"\\ProgID"), progId);
        EXPECT_EQ(ReadClassesRootValue(progId), cls.name);
        EXPECT_EQ(ReadClassesRootValue(progId + L"\\CLSID"), cls.clsid);
        EXPECT_EQ(ReadClassesRootValue(classKey + L"\\TypeLib"), libraryId);
    }
    EXPECT_TRUE(ClassesRootKeyExists(L"TypeLib\\" + libraryId));
    EXPECT_FALSE(ClassesRootKeyExists(L"ledger.Journal")) << "not exported";
    EXPECT_FALSE(ClassesRootKeyExists(L"ledger.Memo")) << "not tagged";

    ASSERT_EQ(velkast::testing::UnregisterServer(Built(L"ledger.dll").wstring()), 0);
    for (const ExportedClass& cls : exported) {
        // A key that is gone has no subkeys left either, so looking at the two top keys of a class
        // covers all six values.
        EXPECT_FALSE(ClassesRootKeyExists(std::wstring(L"CLSID\\") + cls.clsid)) << cls.name;
        EXPECT_FALSE(ClassesRootKeyExists(std::wstring(L"ledger.") + cls.name)) << cls.name;
    }
}

TEST_F(LedgerServer, AScriptCreatesThePublicClassesByProgIdAndCallsEveryMember)
{
    BuildServer(L"ledger.dll");
    ASSERT_EQ(velkast::testing::RegisterServer(Built(L"ledger.dll").wstring()), 0);
    const velkast::testing::CapturedRun script =
        velkast::testing::RunCapturingOutput(L"cscript.exe //nologo \"" + Data("ledger.js").wstring() + L"\"");
    // The exit code and the word are both needed: the word shows that the script got as far as
    // printing it.
    EXPECT_EQ(script.exitCode, 0) << script.output;
    EXPECT_NE(script.output.find("checked"), std::string::npos) << script.output;
}

TEST_F(LedgerServer, AClientGetsItsByReferenceAndOutValuesAndTheFirstBuildsEvents)
{
    BuildServer(L"ledger.dll");
    ASSERT_EQ(velkast::testing::RegisterServer(Built(L"ledger.dll").wstring()), 0);
    DispatchDriver account;
    ASSERT_EQ(DispatchDriver::Create(L"ledger.Account", account), S_OK);
    ASSERT_EQ(account.Put(L"Balance", 10L), S_OK);

    // By reference: the member changes the client's own variable.
    long value = 21;
    Variant byReference;
    VARIANT* reference = byReference.Receive();
    // The variant carries the address of value and not a copy, so value must live through the
    // call. The 42 read from it afterwards is 21 doubled in place.
    V_VT(reference) = VT_BYREF | VT_I4;
    V_I4REF(reference) = &value;
    ASSERT_EQ(account.Call(L"Double", {byReference}), S_OK);
    EXPECT_EQ(value, 42);
    // An out pointer after an HRESULT is the call's value.
    Variant balance;
    // The balance was set to 10, so taking 4 leaves 6.
    ASSERT_EQ(account.Call(L"Withdraw", {4L}, &balance), S_OK);
    EXPECT_EQ(velkast::testing::TextOf(balance.Get()), L"6");

    // The event interface, found as a client finds it.
    ComPtr<IProvideClassInfo2> classInfo;
    ASSERT_EQ(account.Object()->QueryInterface(IID_IProvideClassInfo2, classInfo.ReceiveVoid()), S_OK);
    GUID events{};
    // The id is asked of the object and not taken from the constant, and the same answer later
    // selects the connection point.
    ASSERT_EQ(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events), S_OK);
    EXPECT_TRUE(IsEqualGUID(events, DIID_AccountEvents));
    ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(classInfo->GetClassInfo(coclass.Receive()), S_OK);
    const auto attributes = velkast::com::TypeAttributesOf(*coclass.Get());
    ASSERT_TRUE(attributes);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, CLSID_Account));

    // The Changed event's id was chosen by the first build; the sink sees
    // the balance by reference and changes it.
    RecordingDispatch sink;
    // DISPPARAMS holds arguments last to first, so rgvarg[0] is the event's third parameter, the
    // balance by reference.
    sink.onInvoke = [](DISPPARAMS& parameters) { *V_I4REF(&parameters.rgvarg[0]) = 99; };
    ComPtr<IConnectionPoint> point = classlib_test::EventConnectionPoint(account.Object(), events);
    ASSERT_TRUE(point);
    DWORD cookie = 0;
    // The sink must be connected before Deposit, or the event would have no receiver.
    ASSERT_EQ(point->Advise(sink.Unknown(), &cookie), S_OK);
    Variant deposited;
    ASSERT_EQ(account.Call(L"Deposit", {5L}, &deposited), S_OK);
    ASSERT_EQ(sink.Calls().size(), 1u);
    EXPECT_EQ(sink.Calls()[0].dispID, 0x60020009);
    EXPECT_EQ(sink.Calls()[0].types, (std::vector<VARTYPE>{VT_I4, VT_BSTR, VT_BYREF | VT_I4}));
    // The balance of 6 plus 5 gives the 11 that the sink is shown; it is recorded as it stood
    // before onInvoke wrote 99. The texts are in declared order, unlike rgvarg.
    EXPECT_EQ(sink.Calls()[0].texts, (std::vector<std::wstring>{L"5", L"deposit", L"11"}));
    // Both the call's result and the Balance property must give 99, which shows that the server
    // took the sink's change back into its own state.
    EXPECT_EQ(velkast::testing::TextOf(deposited.Get()), L"99");
    Variant changed;
    ASSERT_EQ(account.Get(L"Balance", changed), S_OK);
    EXPECT_EQ(velkast::testing::TextOf(changed.Get()), L"99");
    // The sink is a local of this test, so the connection is ended before it goes out of scope.
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
}

TEST_F(LedgerServer, AsAProgramItRegistersServesItsClientsAndEndsAtTheLastRelease)
{
    BuildProgram();
    // The DLL's registration would make COM create the classes in-process.
    if (fs::exists(Built(L"ledger.dll")))
        ASSERT_EQ(velkast::testing::UnregisterServer(Built(L"ledger.dll").wstring()), 0);
    const std::wstring program = Built(L"ledger.exe").wstring();
    // The quotes keep a path with spaces in one piece, apart from the switch.
    ServerProcess registering = ServerProcess::Start(L"\"" + program + L"\" /RegServer");
    ASSERT_TRUE(registering.WaitForEnd(classlib_test::ServerTimeout));
    EXPECT_EQ(registering.ExitCode(), 0u);
    EXPECT_EQ(ReadClassesRootValue(L"CLSID\\{44AE12FC-864A-4F6F-AA71-27F583B68046}\\LocalServer32"), program);

    long processId = 0;
    {
        // The block ends the client's hold on the object: clerk is released at its brace, and the
        // server may then end. The process id is kept outside, as it is needed afterwards.
        DispatchDriver clerk;
        ASSERT_EQ(DispatchDriver::Create(L"ledger.Clerk", clerk), S_OK);
        Variant id, commandLine;
        ASSERT_EQ(clerk.Call(L"Process", {}, &id), S_OK);
        ASSERT_EQ(clerk.Call(L"CommandLine", {}, &commandLine), S_OK);
        id.ToLong(processId);
        // A different process id proves that the object lives in the program and not in the test.
        EXPECT_NE(processId, static_cast<long>(GetCurrentProcessId()));
        // COM adds -Embedding when it starts a local server for a client, so finding it shows who
        // launched this one.
        EXPECT_NE(velkast::testing::TextOf(commandLine.Get()).find(L"-Embedding"), std::wstring::npos)
            << velkast::com::AnsiFromWide(velkast::testing::TextOf(commandLine.Get()));
        ASSERT_EQ(clerk.Put(L"Name", L"Cy"), S_OK);
        Variant name;
        ASSERT_EQ(clerk.Get(L"Name", name), S_OK);
        EXPECT_EQ(velkast::testing::TextOf(name.Get()), L"Cy");
    }
    ServerProcess server = ServerProcess::Open(static_cast<DWORD>(processId));
    ASSERT_TRUE(server.Started());
    // Nothing tells the server to stop; it has to end by itself after the release above.
    EXPECT_TRUE(server.WaitForEnd(classlib_test::ServerTimeout));

    ServerProcess unregistering = ServerProcess::Start(L"\"" + program + L"\" /UnregServer");
    ASSERT_TRUE(unregistering.WaitForEnd(classlib_test::ServerTimeout));
    EXPECT_FALSE(ClassesRootKeyExists(L"ledger.Clerk"));
}

} // namespace
} // namespace cbuilder::comexport::testing
