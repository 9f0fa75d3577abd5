// The Relay local server, built on the class library as the IDE's builder
// writes it, under Wine: its register switches, clients that COM starts it
// for, its events, the question when its window closes under a client, a
// folder with a blank, and a start without its type library.
#include "ComApartment.h"
#include "ComPtr.h"
#include "DispatchDriver.h"
#include "EventConnection.h"
#include "Programs.h"
#include "RecordingDispatch.h"
#include "RegistryReader.h"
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

const IID DIID_CourierEvents = {0x36c4dc65, 0x9417, 0x4c84, {0xa3, 0x8f, 0xc6, 0xc0, 0x0, 0xb9, 0xb8, 0x70}};
const std::wstring CourierKey = L"CLSID\\{0473C7C8-6F54-489C-99EE-151D2636CF13}";

// Keeps a path with blanks together as one word of a command line.
std::wstring Quoted(const std::wstring& path)
{
    return L"\"" + path + L"\"";
}

// Runs the program with arguments and waits for its end; its exit code, or
// -2 when it did not end in time.
long RunToEnd(const std::wstring& program, const std::wstring& arguments)
{
    // There is a third outcome, -3, for a program that could not be started; callers expect 0, so
    // both negative values fail their checks.
    ServerProcess process = ServerProcess::Start(Quoted(program) + L" " + arguments);
    if (!process.Started())
        return -3;
    return process.WaitForEnd(ServerTimeout) ? static_cast<long>(process.ExitCode()) : -2;
}

// Asks the server itself which process it runs in, so the answer also proves that the connection
// works. After a failed call the result is 0.
long ProcessIdOf(DispatchDriver& courier)
{
    Variant id;
    EXPECT_EQ(courier.Call(L"ProcessId", {}, &id), S_OK);
    long number = 0;
    id.ToLong(number);
    return number;
}

class LocalServerTest : public ::testing::Test {
protected:
    // The program writes its keys and ends by itself; the exit code 0 shows that it did not stay
    // open as a normal start would.
    void SetUp() override { ASSERT_EQ(RunToEnd(RELAY_EXE, L"/RegServer"), 0); }

    velkast::testing::ComApartment apartment;
};

TEST_F(LocalServerTest, TheRegisterSwitchesWorkInAnyCase)
{
    // This path is expected without quotes; the test with a blank in the folder name covers the
    // quoted form.
    EXPECT_EQ(ReadClassesRootValue(CourierKey + L"\\LocalServer32"), WindowsPath(RELAY_EXE));
    EXPECT_EQ(ReadClassesRootValue(CourierKey + L"\\ProgID"), L"Relay.Courier");
    EXPECT_EQ(ReadClassesRootValue(L"Relay.Courier\\CLSID"), L"{0473C7C8-6F54-489C-99EE-151D2636CF13}");
    EXPECT_EQ(ReadClassesRootValue(CourierKey + L"\\TypeLib"), L"{6B04C71A-6A88-4D6C-8CA9-CEFE5701CF2B}");

    // The switches here vary in case and prefix: a dash with capitals to unregister, then the bare
    // word to register again.
    EXPECT_EQ(RunToEnd(RELAY_EXE, L"-UNREGSERVER"), 0);
    EXPECT_FALSE(ClassesRootKeyExists(CourierKey));
    EXPECT_FALSE(ClassesRootKeyExists(L"Relay.Courier"));
    EXPECT_EQ(RunToEnd(RELAY_EXE, L"RegServer"), 0);
    EXPECT_TRUE(ClassesRootKeyExists(CourierKey));
}

// The extra word keeps the command line from matching the switch, so the program opens its window
// instead of registering and ending. With no client connected, closing that window ends it without
// a question.
TEST_F(LocalServerTest, ASwitchFollowedByAnotherWordStartsNormally)
{
    ServerProcess relay = ServerProcess::Start(Quoted(RELAY_EXE) + L" /RegServer now");
    ASSERT_TRUE(relay.Started());
    HWND window = relay.WaitForWindow(L"Relay", ServerTimeout);
    ASSERT_NE(window, nullptr);
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(relay.WaitForEnd(ServerTimeout));
    EXPECT_EQ(relay.ExitCode(), 0u);
}

TEST_F(LocalServerTest, ASecondInstanceRegistersTheWindowClassToo)
{
    ServerProcess first = ServerProcess::Start(Quoted(RELAY_EXE));
    ASSERT_TRUE(first.Started());
    HWND firstWindow = first.WaitForWindow(L"Relay", ServerTimeout);
    ASSERT_NE(firstWindow, nullptr);
    // The first instance is still open at this point, so the second has to register its window
    // class beside a running one.
    ServerProcess second = ServerProcess::Start(Quoted(RELAY_EXE));
    ASSERT_TRUE(second.Started());
    HWND secondWindow = second.WaitForWindow(L"Relay", ServerTimeout);
    EXPECT_NE(secondWindow, nullptr);
    PostMessageW(firstWindow, WM_CLOSE, 0, 0);
    // The check above does not stop the test, so the handle can be null here, and PostMessageW
    // with a null window would post to this thread instead.
    if (secondWindow)
        PostMessageW(secondWindow, WM_CLOSE, 0, 0);
    EXPECT_TRUE(first.WaitForEnd(ServerTimeout));
    EXPECT_TRUE(second.WaitForEnd(ServerTimeout));
}

TEST_F(LocalServerTest, AClientCreatesItByProgIdCallsItAndGetsItsEvents)
{
    RecordingDispatch sink;
    // The sink answers the count by reference.
    sink.onInvoke = [](DISPPARAMS& parameters) { *V_I4REF(&parameters.rgvarg[1]) = 42; };
    // Declared outside the block so that it outlives the client and can still report the server's
    // end and exit code.
    ServerProcess relay;
    {
        DispatchDriver courier;
        ASSERT_EQ(DispatchDriver::Create(L"Relay.Courier", courier), S_OK);
        const long id = ProcessIdOf(courier);
        // A different process number proves that the object lives in a server of its own and not
        // inside the test.
        EXPECT_NE(id, static_cast<long>(GetCurrentProcessId()));
        // Opened while the server is surely running; after the last release the number might no
        // longer lead to it.
        relay = ServerProcess::Open(id);
        ASSERT_TRUE(relay.Started());

        ASSERT_EQ(courier.Put(L"Text", L"kept"), S_OK);
        Variant text;
        ASSERT_EQ(courier.Get(L"Text", text), S_OK);
        EXPECT_EQ(velkast::testing::TextOf(text.Get()), L"kept");

        ComPtr<IConnectionPoint> point = EventConnectionPoint(courier.Object(), DIID_CourierEvents);
        ASSERT_NE(point.Get(), nullptr);
        DWORD cookie = 0;
        ASSERT_EQ(point->Advise(sink.Unknown(), &cookie), S_OK);
        Variant count;
        // Send passes a count of 0 to the event by reference, the sink sets it to 42, and the
        // method returns that value across the process border. The recorded text is still 0, as it
        // was taken before the change.
        ASSERT_EQ(courier.Call(L"Send", {L"parcel"}, &count), S_OK);
        EXPECT_EQ(velkast::testing::TextOf(count.Get()), L"42");
        ASSERT_EQ(sink.Calls().size(), 1u);
        EXPECT_EQ(sink.Calls()[0].dispID, 4);
        EXPECT_EQ(sink.Calls()[0].texts, (std::vector<std::wstring>{L"0", L"parcel"}));
        EXPECT_EQ(point->Unadvise(cookie), S_OK);
        // A wait of 0 only looks: the courier still holds the server although the event connection
        // has ended.
        EXPECT_FALSE(relay.WaitForEnd(0));
    }
    // The last release ends the server.
    ASSERT_TRUE(relay.WaitForEnd(ServerTimeout));
    EXPECT_EQ(relay.ExitCode(), 0u);
}

// Each server process takes one client only, so the second Create has to start another process.
TEST_F(LocalServerTest, TwoSingleUseClientsGetTwoProcesses)
{
    DispatchDriver first, second;
    ASSERT_EQ(DispatchDriver::Create(L"Relay.Courier", first), S_OK);
    ASSERT_EQ(DispatchDriver::Create(L"Relay.Courier", second), S_OK);
    const long firstId = ProcessIdOf(first);
    const long secondId = ProcessIdOf(second);
    EXPECT_NE(firstId, secondId);
    // Both processes are opened before the drivers are emptied, because the releases below end
    // them.
    ServerProcess firstRelay = ServerProcess::Open(firstId);
    ServerProcess secondRelay = ServerProcess::Open(secondId);
    first = DispatchDriver();
    second = DispatchDriver();
    EXPECT_TRUE(firstRelay.WaitForEnd(ServerTimeout));
    EXPECT_TRUE(secondRelay.WaitForEnd(ServerTimeout));
}

TEST_F(LocalServerTest, ClosingTheWindowUnderAClientAsksAndNoKeepsItUntilTheRelease)
{
    // Started without a client, so that its window exists before COM connects one.
    ServerProcess relay = ServerProcess::Start(Quoted(RELAY_EXE));
    ASSERT_TRUE(relay.Started());
    HWND window = relay.WaitForWindow(L"Relay", ServerTimeout);
    ASSERT_NE(window, nullptr);
    {
        DispatchDriver courier;
        ASSERT_EQ(DispatchDriver::Create(L"Relay.Courier", courier), S_OK);
        // Create has to connect to the running instance rather than start another, or the window
        // closed below would not be the client's server.
        ASSERT_EQ(ProcessIdOf(courier), static_cast<long>(relay.Id()));

        // Posted and not sent: the server answers WM_CLOSE with a modal box, and a sent message
        // would block the test until that box was closed.
        PostMessageW(window, WM_CLOSE, 0, 0);
        HWND box = relay.WaitForBox(L"Application", ServerTimeout);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(BoxText(box), L"OLE Clients are still accessing this program. Terminate anyway?");
        // Answers the box as a click on its No button would.
        PostMessageW(box, WM_COMMAND, IDNO, 0);

        // Waits a full second to see that the server stays, and the call after it shows that it
        // still serves the client.
        EXPECT_FALSE(relay.WaitForEnd(1000));
        EXPECT_EQ(ProcessIdOf(courier), static_cast<long>(relay.Id()));
    }
    // The window's close request was turned down, so it is the release at the end of the block
    // that ends the program.
    ASSERT_TRUE(relay.WaitForEnd(ServerTimeout));
}

TEST_F(LocalServerTest, FromAFolderWithABlankItRegistersQuotedAndStarts)
{
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"relay with blank");
    const std::wstring copy = folder + L"\\Relay.exe";
    ASSERT_TRUE(CopyFileW(RELAY_EXE, copy.c_str(), FALSE));
    ASSERT_EQ(RunToEnd(copy, L"/regserver"), 0);
    // COM uses this value as a command line, so a path with a blank has to stand in quotes;
    // without them it could be cut at the blank.
    EXPECT_EQ(ReadClassesRootValue(CourierKey + L"\\LocalServer32"), Quoted(copy));
    {
        DispatchDriver courier;
        ASSERT_EQ(DispatchDriver::Create(L"Relay.Courier", courier), S_OK);
        ServerProcess relay = ServerProcess::Open(ProcessIdOf(courier));
        // Confirms that COM started the copy and not the program registered by SetUp.
        EXPECT_EQ(relay.ImagePath(), copy);
        courier = DispatchDriver();
        // The program must have ended before its file can be deleted below.
        EXPECT_TRUE(relay.WaitForEnd(ServerTimeout));
    }
    // The copy removes its own registration while the file still exists to be run.
    EXPECT_EQ(RunToEnd(copy, L"/unregserver"), 0);
    DeleteFileW(copy.c_str());
    RemoveDirectoryW(folder.c_str());
}

// Runs a build whose COM manager cannot start. The program has to say so in a box and end once the
// box is confirmed, rather than go on without its classes.
TEST_F(LocalServerTest, WithoutItsTypeLibraryItShowsTheFailureBoxAndEnds)
{
    ServerProcess relay = ServerProcess::Start(Quoted(RELAY_NO_TYPELIB_EXE));
    ASSERT_TRUE(relay.Started());
    HWND box = relay.WaitForBox(L"Application", ServerTimeout);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), L"Can not start COM manager of the app\r\nApplication will terminate!");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(relay.WaitForEnd(ServerTimeout));
    // Exit codes are unsigned, so -1 arrives as 0xFFFFFFFF and is cast back for the comparison.
    EXPECT_EQ(static_cast<int>(relay.ExitCode()), -1);
}

} // namespace
} // namespace classlib_test
