// Tracehook.dll alone, as the console's worker uses it: a thread of its own
// starts a MinGW fixture program under the debugging interface and takes its
// events one at a time. (A thread debugs every process it started until it
// ends: with the children, the host of the program's console too.)
#include "FixturePrograms.h"

#include "DebugEvents.h"

#include <windows.h>
#include <winternl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace tracewin;
using namespace tracewin::testing;

namespace {

using GetTimeoutRoutine = long(WINAPI*)();
using SetTimeoutRoutine = void(WINAPI*)(long);
using WaitForEventRoutine = long(WINAPI*)(long, long, char*, long*);

struct Event {
    long code;
    std::string text;
};

// Runs the body on a thread of its own, as the console runs each run.
void OnOwnThread(const std::function<void()>& body)
{
    // Joined at once, so a body may capture the caller's variables by reference. A failed ASSERT
    // inside it leaves the body, not the test.
    std::thread(body).join();
}

// The library and the fixture folder are shared by all tests here, while the routines are looked
// up again for each. Debug events reach only the thread that created the process, so a test must
// call Start and RunToExit on one and the same thread.
class TracehookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A failed load is not reported here but in SetUp, which fails each test in turn.
        library_ = LoadLibraryW(TRACEHOOK_DLL);
        folder_ = CopyFixtures(L"tracehook");
    }

    void SetUp() override
    {
        ASSERT_NE(library_, nullptr);
        getTimeout_ = reinterpret_cast<GetTimeoutRoutine>(reinterpret_cast<void*>(GetProcAddress(library_, "GetTimeout")));
        setTimeout_ = reinterpret_cast<SetTimeoutRoutine>(reinterpret_cast<void*>(GetProcAddress(library_, "SetTimeout")));
        waitForEvent_ =
            reinterpret_cast<WaitForEventRoutine>(reinterpret_cast<void*>(GetProcAddress(library_, "WaitForEvent")));
        ASSERT_TRUE(getTimeout_ && setTimeout_ && waitForEvent_);
        // The time-out lives in the library, which stays loaded between tests, so a value set by
        // an earlier test is replaced here.
        setTimeout_(1000);
    }

    // Starts a fixture under the debugging interface on the calling thread.
    DWORD Start(const wchar_t* program, DWORD flags = 0x32)
    {
        // Quoted because the folder holds a blank, and kept in a string that can be changed, since
        // CreateProcessW may write to the command line.
        std::wstring line = L"\"" + folder_ + program + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        // In the Win32 flags, 0x32 debugs the started process alone and 0x31 its children too;
        // both give it a new console and normal priority.
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup, &process))
            return 0;
        // The caller needs the id alone. Closing these handles ends neither the process nor the
        // debugging.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return process.dwProcessId;
    }

    // The events up to the started program's exit (or until none comes for
    // a long while).
    std::vector<Event> RunToExit(DWORD processId, long maxChars = 8192)
    {
        std::vector<Event> events;
        std::vector<char> buffer(16384);
        // Empty answers are counted over the whole run and an event does not reset them. With the
        // time-out of one second from SetUp, thirty of them give up after about half a minute of
        // silence.
        for (int idle = 0; idle < 30;) {
            long code = 0;
            const long length = waitForEvent_(static_cast<long>(processId), maxChars, buffer.data(), &code);
            if (length <= 0) {
                ++idle;
                continue;
            }
            // The text is taken by the length returned, not up to a terminating null.
            events.push_back({code, std::string(buffer.data(), static_cast<size_t>(length))});
            // Asked after the event is stored, so the last element is the exit itself when the run
            // ended properly. Both code and text are passed, because a debug string may hold the
            // same words.
            if (EndsRun(code, events.back().text))
                break;
        }
        return events;
    }

    // Keeps the strings in the order they came, which the tests compare.
    static std::vector<std::string> StringsOf(const std::vector<Event>& events)
    {
        std::vector<std::string> strings;
        for (const Event& event : events) {
            if (event.code == kDebugStringEvent)
                strings.push_back(event.text);
        }
        return strings;
    }

    static HMODULE library_;
    static std::wstring folder_;
    GetTimeoutRoutine getTimeout_ = nullptr;
    SetTimeoutRoutine setTimeout_ = nullptr;
    WaitForEventRoutine waitForEvent_ = nullptr;
};

HMODULE TracehookTest::library_ = nullptr;
std::wstring TracehookTest::folder_;

// The handles this process holds, as the system lists them.
ULONG OwnHandleCount()
{
    // The layout of an entry as the system returns it; the fields may be neither reordered nor
    // resized.
    struct Entry {
        ULONG ownerProcess;
        BYTE objectType;
        BYTE flags;
        USHORT value;
        PVOID object;
        ULONG access;
    };
    // The count is followed directly by that many entries, so the array of one stands for a longer
    // one inside the buffer.
    struct List {
        ULONG count;
        Entry entries[1];
    };
    constexpr SYSTEM_INFORMATION_CLASS kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
    std::vector<char> buffer(1 << 20);
    ULONG needed = 0;
    // The size needed is not known beforehand, so the buffer is doubled after each failure, from 1
    // MiB up. A failure at 64 MiB still leads to a try with 128 MiB, and after that the answer is
    // 0, which the caller treats as an error.
    while (NtQuerySystemInformation(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()),
                                    &needed) != 0) {
        if (buffer.size() > (1u << 26))
            return 0;
        buffer.resize(buffer.size() * 2);
    }
    const auto* list = reinterpret_cast<const List*>(buffer.data());
    ULONG own = 0;
    for (ULONG index = 0; index < list->count; ++index)
        own += list->entries[index].ownerProcess == GetCurrentProcessId() ? 1 : 0;
    return own;
}

} // namespace

TEST_F(TracehookTest, ItsThreeRoutinesAreExportedByNameAndTheTimeoutIsKept)
{
    // Two different values are set, so a routine that answers a constant cannot pass.
    setTimeout_(250);
    EXPECT_EQ(getTimeout_(), 250);
    setTimeout_(100);
    EXPECT_EQ(getTimeout_(), 100);
}

TEST_F(TracehookTest, TheProgramRunsToItsExitWhichAloneCarriesTheMarker)
{
    OnOwnThread([&] {
        const DWORD processId = Start(kWriter);
        ASSERT_NE(processId, 0u);
        const std::vector<Event> events = RunToExit(processId);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().code, kCreateProcessEvent);
        EXPECT_NE(events.front().text.find("tracewin_fixture_writer.exe"), std::string::npos) << events.front().text;
        // The event loop also stops after a long silence, so the last event is checked to be the
        // exit.
        EXPECT_EQ(events.back().code, kExitProcessEvent);
        EXPECT_EQ(events.back().text, "Exit process 0x3");
        // Wine hands OutputDebugStringW over as ANSI already; the program's own
        // handler caught its exception, which Tracehook left to it.
        const std::vector<std::string> strings = StringsOf(events);
        // Checked before the indexing below. The strings at 2 and 3 are skipped here.
        ASSERT_GE(strings.size(), 5u);
        EXPECT_EQ(strings[0], "A string from the program");
        EXPECT_EQ(strings[1], "A wide string from the program");
        EXPECT_EQ(strings[4], "The program's own handler ran");
        bool exception = false;
        for (const Event& event : events)
            exception = exception || (event.code == kExceptionEvent && event.text.rfind("Exception 0x", 0) == 0);
        EXPECT_TRUE(exception);
    });
}

TEST_F(TracehookTest, AChildsStringsComeInTheSameStreamReadFromTheChildAndItsExitCarriesNoMarker)
{
    OnOwnThread([&] {
        // With these flags the child is debugged too, so its strings and its exit arrive through
        // the parent's wait.
        const DWORD processId = Start(kParent, 0x31);
        ASSERT_NE(processId, 0u);
        const std::vector<Event> events = RunToExit(processId);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().text, "Exit process 0x0");
        const std::vector<std::string> strings = StringsOf(events);
        EXPECT_EQ(strings, (std::vector<std::string>{"The parent starts its child",
                                                     "A string from the child, read from its own memory",
                                                     "The parent ends"}));
        int childExits = 0;
        for (const Event& event : events) {
            // Other processes started along with the program may end in this stream as well, so
            // the child is picked out by its exit code 7.
            if (event.code == kExitProcessEvent && event.text.find("code 0x7") != std::string::npos) {
                ++childExits;
                EXPECT_EQ(event.text.rfind("End of child process 0x", 0), 0u) << event.text;
            }
        }
        EXPECT_EQ(childExits, 1);
    });
}

TEST_F(TracehookTest, ATimeoutWithoutAnEventAnswers0)
{
    OnOwnThread([&] {
        const DWORD processId = Start(kWaiter);
        ASSERT_NE(processId, 0u);
        std::vector<char> buffer(16384);
        long code = 0;
        // The start brings other events first, so they are taken until the string appears; the
        // limit of 200 keeps a program that never sends it from blocking the test.
        for (int events = 0; events < 200; ++events) {
            const long length = waitForEvent_(static_cast<long>(processId), 8192, buffer.data(), &code);
            if (length > 0 && code == kDebugStringEvent && std::string(buffer.data()) == "Waiting")
                break;
        }
        // What else the start brings comes within a time-out or two.
        while (waitForEvent_(static_cast<long>(processId), 8192, buffer.data(), &code) > 0) {
        }
        // The next wait is expected to run out, so it is made short.
        setTimeout_(200);
        // The values planted in the code and the buffer show afterwards that a wait without an
        // event writes to neither.
        code = -1;
        buffer[0] = '#';
        EXPECT_EQ(waitForEvent_(static_cast<long>(processId), 8192, buffer.data(), &code), 0);
        EXPECT_EQ(code, -1);
        EXPECT_EQ(buffer[0], '#');

        const HANDLE waiter = OpenProcess(PROCESS_TERMINATE, FALSE, processId);
        ASSERT_NE(waiter, nullptr);
        // The program would not end by itself. A terminated process still reports its exit to its
        // debugger, so the run is read to its end with code 9.
        TerminateProcess(waiter, 9);
        CloseHandle(waiter);
        // The longer time-out is put back, because RunToExit measures its patience in empty
        // answers: thirty of 200 milliseconds would be 6 seconds.
        setTimeout_(1000);
        const std::vector<Event> rest = RunToExit(processId);
        ASSERT_FALSE(rest.empty());
        EXPECT_EQ(rest.back().text, "Exit process 0x9");
    });
}

TEST_F(TracehookTest, AStringIsCutToTheMaximumWhateverLengthTheProgramReports)
{
    OnOwnThread([&] {
        const DWORD processId = Start(kLong);
        ASSERT_NE(processId, 0u);
        // A buffer of exactly the maximum, with guard bytes behind it.
        constexpr long kMaximum = 100;
        // The routine is told of 100 characters while the buffer has 116, so a write past the
        // maximum would change one of the 16 guard bytes instead of foreign memory.
        std::vector<char> buffer(kMaximum + 16, '#');
        std::vector<std::string> strings;
        long code = 0;
        for (int idle = 0; idle < 30;) {
            const long length = waitForEvent_(static_cast<long>(processId), kMaximum, buffer.data(), &code);
            if (length <= 0) {
                ++idle;
                continue;
            }
            // The length stays below the maximum, which leaves room for the terminating null: at
            // most 99 characters for 100.
            ASSERT_LT(length, kMaximum);
            EXPECT_EQ(std::string(buffer.begin() + kMaximum, buffer.end()), std::string(16, '#'));
            if (code == kDebugStringEvent)
                strings.emplace_back(buffer.data(), static_cast<size_t>(length));
            if (EndsRun(code, std::string(buffer.data(), static_cast<size_t>(length))))
                break;
        }
        // The long string comes back as 99 characters, and the one after it arrives whole, so
        // cutting the first did not disturb the stream.
        EXPECT_EQ(strings, (std::vector<std::string>{std::string(kMaximum - 1, 'x'), "liar"}));
    });
}

TEST_F(TracehookTest, NoHandleIsLeftOverAHundredRunsFinishedOrStopped)
{
    // Runs whose number ends in 9 are stopped, ten of the hundred. The others run to their exit,
    // the odd ones with their children debugged and the even ones without.
    const auto run = [this](int n) {
        if (n % 10 == 9) {
            // A run stopped half-way: its thread ends, and the system ends
            // the program with it.
            std::thread([this] {
                const DWORD processId = Start(kWaiter);
                std::vector<char> buffer(16384);
                long code = 0;
                for (int events = 0; events < 5; ++events)
                    waitForEvent_(static_cast<long>(processId), 8192, buffer.data(), &code);
            }).join();
        } else {
            OnOwnThread([&] { RunToExit(Start(kWriter, n % 2 ? 0x31 : 0x32)); });
        }
    };
    // One run goes ahead of the count, so that handles opened once and then kept are already
    // included in it.
    run(0);
    const ULONG before = OwnHandleCount();
    // Zero means that the list could not be read, and the comparison at the end would say nothing.
    ASSERT_GT(before, 0u);
    for (int n = 1; n <= 100; ++n)
        run(n);
    // Wait for the stopped programs to end.
    for (int wait = 0; wait < 100 && ProgramRuns(kWaiter); ++wait)
        Sleep(100);
    // A few handles may come and go with the system's own work, but a single one left by each run
    // would add a hundred and exceed the margin of 3.
    EXPECT_LE(OwnHandleCount(), before + 3) << "before " << before;
    EXPECT_FALSE(ProgramRuns(kWaiter));
}
