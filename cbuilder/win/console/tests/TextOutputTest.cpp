// The console runner on a hidden form, with real processes: the real Runwrap
// of the build tree's builder's folder running a small test program or GNU
// make through the tool bridge, and a stand-in Runwrap (the test program
// under that name) that shows its command line or ignores the stop.
#include "TextOutput.h"

#include "RunwrapCommandLine.h"
#include "WineUnix.h"

#include "Form.h"
#include "Programs.h"
#include "PumpUntil.h"
#include "TimerAct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace cbuilder::win {
namespace {

using velkast::testing::PumpUntil;

// Lets the messages of a while run: a late event would come now.
void PumpFor(DWORD milliseconds)
{
    PumpUntil([] { return false; }, milliseconds);
}

const std::string consoleChild = CONSOLE_CHILD;
const std::string builderFolder = CBUILDER_DIR;
const std::string toolsFolder = CBUILDER_TOOLS_DIR;
// The exit code Runwrap gives a command it ended on the stop.
constexpr std::int32_t stoppedExitCode = static_cast<std::int32_t>(0xC000013A);

class frmHost : public velkast::forms::Form {
public:
    frmHost() : Form(L"frmHost", {L"Console runner", 0, 0, 3000, 3000}) {}

    TextOutput console;

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override
    {
        return {{&console, L"console", L"", 0, 0, 960, 960}};
    }
};

std::string Ansi(const std::wstring& text)
{
    std::string ansi;
    for (wchar_t c : text)
        ansi += static_cast<char>(c);
    return ansi;
}

class TextOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_.Load();
        host_.console.SetBuilderFolder(builderFolder);
        host_.console.Events.StartProgram = [this] {
            events_.push_back("StartProgram");
            exitCodesSeen_.push_back(host_.console.ExitCode());
        };
        host_.console.Events.TextOut = [this](const std::string& line) {
            events_.push_back("TextOut " + line);
            exitCodesSeen_.push_back(host_.console.ExitCode());
        };
        host_.console.Events.EndProgram = [this] {
            events_.push_back("EndProgram");
            runningAtEnd_ = host_.console.IsRunning();
        };
    }
    void TearDown() override { host_.Unload(); }

    bool Ended() const { return !events_.empty() && events_.back() == "EndProgram"; }
    bool Saw(const std::string& event) const
    {
        return std::find(events_.begin(), events_.end(), event) != events_.end();
    }
    // Runs a command line to its end.
    void Run(const std::string& commandLine, const std::string& startDir = "")
    {
        ASSERT_TRUE(host_.console.StartProgram(commandLine, startDir)) << commandLine;
        ASSERT_TRUE(PumpUntil([this] { return Ended(); })) << commandLine;
        PumpUntil([this] { return !host_.console.IsRunning(); });
    }
    // A folder of the test's own, ending without a backslash.
    static std::string Folder(const std::wstring& name)
    {
        std::string folder = Ansi(velkast::testing::MakeTemporaryFolder(name));
        if (!folder.empty() && folder.back() == '\\')
            folder.pop_back();
        return folder;
    }
    // A builder's folder whose Runwrap is the test program.
    static std::string StandInBuilderFolder()
    {
        const std::string folder = Folder(L"standin-runwrap");
        EXPECT_TRUE(CopyFileA(consoleChild.c_str(), (folder + "\\Runwrap.exe").c_str(), FALSE));
        return folder;
    }

    frmHost host_;
    std::vector<std::string> events_;
    std::vector<std::int32_t> exitCodesSeen_;
    bool runningAtEnd_ = false;
};

TEST_F(TextOutputTest, LinesComeAsTheyEndAndTheUnfinishedLastOneAtTheEnd)
{
    // Placed larger, the runner keeps its own size of 480 twips square.
    EXPECT_NEAR(host_.console.Width(), 480, 15);
    EXPECT_NEAR(host_.console.Height(), 480, 15);
    EXPECT_FALSE(host_.console.IsRunning());
    EXPECT_EQ(host_.console.ExitCode(), 0);
    Run("\"" + consoleChild + "\" ab");
    EXPECT_EQ(events_, (std::vector<std::string>{"StartProgram", "TextOut a", "TextOut b", "EndProgram"}));
    // Between the start and the end the exit code says "running".
    EXPECT_EQ(exitCodesSeen_, (std::vector<std::int32_t>{TextOutput::exitRunning, TextOutput::exitRunning,
                                                         TextOutput::exitRunning}));
    EXPECT_TRUE(runningAtEnd_);
    EXPECT_FALSE(host_.console.IsRunning());
    EXPECT_EQ(host_.console.ExitCode(), 0);
}

TEST_F(TextOutputTest, TheCommandsExitCodeIsTheRunsAndAnotherRunFollows)
{
    Run("\"" + consoleChild + "\" exit 7");
    EXPECT_EQ(events_, (std::vector<std::string>{"StartProgram", "EndProgram"}));
    EXPECT_EQ(host_.console.ExitCode(), 7);
    events_.clear();
    Run("\"" + consoleChild + "\" exit 0");
    EXPECT_EQ(host_.console.ExitCode(), 0);
}

TEST_F(TextOutputTest, QuotesOfTheCommandReachRunwrapAsCharacter174AndTheCommandWhole)
{
    const std::string blankFolder = Folder(L"with blank");
    const std::string program = blankFolder + "\\Console Child.exe";
    ASSERT_TRUE(CopyFileA(consoleChild.c_str(), program.c_str(), FALSE));
    const std::string command = "\"" + program + "\" args \"one two\" three";

    Run(command);
    EXPECT_EQ(events_, (std::vector<std::string>{"StartProgram", "TextOut [args]", "TextOut [one two]",
                                                 "TextOut [three]", "EndProgram"}));

    events_.clear();
    const std::string standIn = StandInBuilderFolder();
    host_.console.SetBuilderFolder(standIn);
    Run(command);
    ASSERT_EQ(events_.size(), 3u);
    const std::string runwrapLine = events_[1].substr(std::string("TextOut ").size());
    const std::string start = "\"" + standIn + "\\Runwrap.exe\" ";
    ASSERT_EQ(runwrapLine.substr(0, start.size()), start);
    std::string carried = command;
    std::replace(carried.begin(), carried.end(), '"', runwrapQuote);
    ASSERT_GT(runwrapLine.size(), carried.size());
    EXPECT_EQ(runwrapLine.substr(runwrapLine.size() - carried.size()), carried);
    EXPECT_EQ(runwrapLine.find('"', start.size()), std::string::npos);
}

TEST_F(TextOutputTest, ACommandRunwrapCannotStartEndsWithRunwrapsExitCode)
{
    Run("no-such-program.exe");
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_EQ(events_[1].rfind("TextOut Runwrap: can not start no-such-program.exe", 0), 0u) << events_[1];
    EXPECT_EQ(host_.console.ExitCode(), ERROR_FILE_NOT_FOUND);
}

TEST_F(TextOutputTest, WithoutRunwrapNothingStarts)
{
    host_.console.SetBuilderFolder(Folder(L"no-runwrap"));
    EXPECT_FALSE(host_.console.StartProgram("\"" + consoleChild + "\" exit 0", ""));
    EXPECT_FALSE(host_.console.IsRunning());
    PumpFor(500);
    EXPECT_TRUE(events_.empty());
}

TEST_F(TextOutputTest, AStopDuringTheRunEndsItOnceWithRunwrapsExitCode)
{
    ASSERT_TRUE(host_.console.StartProgram("\"" + consoleChild + "\" wait", ""));
    // The stop comes as a menu command would: from a message run inside the
    // runner's read loop.
    velkast::testing::TimerAct stop([this] {
        if (!Saw("TextOut waiting"))
            return false;
        host_.console.StopProgram();
        return true;
    });
    ASSERT_TRUE(PumpUntil([this] { return Ended() && !host_.console.IsRunning(); }));
    PumpFor(500);
    EXPECT_EQ(events_, (std::vector<std::string>{"StartProgram", "TextOut waiting", "EndProgram"}));
    EXPECT_EQ(host_.console.ExitCode(), stoppedExitCode);
    // An idle runner takes a stop calmly.
    host_.console.StopProgram();
    EXPECT_EQ(host_.console.ExitCode(), stoppedExitCode);
}

TEST_F(TextOutputTest, ARunwrapThatIgnoresTheStopIsKilledAfterTheGraceTime)
{
    host_.console.SetBuilderFolder(StandInBuilderFolder());
    ASSERT_TRUE(host_.console.StartProgram("hang", ""));
    bool stopReturned = false;
    velkast::testing::TimerAct stop([&] {
        if (events_.size() < 2)
            return false;
        host_.console.StopProgram();
        stopReturned = true;
        return true;
    });
    const DWORD asked = GetTickCount();
    ASSERT_TRUE(PumpUntil([&] { return stopReturned; }, 60000));
    EXPECT_GE(GetTickCount() - asked, 40000u);
    EXPECT_EQ(host_.console.ExitCode(), TextOutput::exitKilled);
    EXPECT_FALSE(host_.console.IsRunning());
    PumpFor(500);
    EXPECT_FALSE(Saw("EndProgram"));
}

// Whether a Linux process runs whose command line holds the text.
bool LinuxProcessRuns(const std::string& commandText)
{
    return velkast::toolbridge::RunLinuxProgram({"pkill", "-0", "-f", commandText}) == 0;
}

TEST_F(TextOutputTest, AStopDuringARealMakeLeavesNoLinuxProcess)
{
    const std::string project = Folder(L"make-stop");
    const std::string marker = "sleep 30." + std::to_string(GetCurrentProcessId());
    std::ofstream(project + "\\Makefile", std::ios::binary) << "all:\n\techo started\n\t" << marker << "\n";

    ASSERT_TRUE(host_.console.StartProgram("\"" + toolsFolder + "\\make.exe\" -f Makefile", project));
    // The runner's read loop holds the thread until the run ends: the stop
    // comes from a message run inside it, once make's sleep is seen running.
    bool sleepRan = false;
    velkast::testing::TimerAct stop([&] {
        if (!Saw("TextOut started") || !LinuxProcessRuns(marker))
            return false;
        sleepRan = true;
        host_.console.StopProgram();
        return true;
    });
    ASSERT_TRUE(PumpUntil([this] { return Ended() && !host_.console.IsRunning(); }));
    EXPECT_TRUE(sleepRan);
    EXPECT_EQ(host_.console.ExitCode(), stoppedExitCode);
    EXPECT_TRUE(PumpUntil([&] { return !LinuxProcessRuns(marker); })) << "the make's sleep still runs";
}

} // namespace
} // namespace cbuilder::win
