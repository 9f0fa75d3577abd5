// The tool bridge's shell words, and its script run by the real /bin/sh.
#include "BridgeScript.h"
#include "ShellWords.h"
#include "TemporaryFolderTest.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velkast::toolbridge {
namespace {

// Checks the quoting and path helpers on literal values, then runs generated scripts under a real
// shell to see what a tool receives. The fixture writes a small printing tool into a fresh folder;
// each script test fills a BridgeRequest, passes it with FakeUnixPath to BridgeScript, and
// compares the exit code and the captured text. Output is read only after Run has waited for the
// child.
TEST(ShellWords, QuotingAndWindowsPaths)
{
    EXPECT_EQ(QuoteForShell("plain"), "'plain'");
    // No escape works inside single quotes, so the word is closed, \' added, and the quotes
    // reopened.
    EXPECT_EQ(QuoteForShell("it's"), "'it'\\''s'");
    EXPECT_EQ(QuoteForShell(""), "''");
    struct Case {
        const char* argument;
        std::size_t start;
    };
    // The start is the drive letter's index: six characters precede it in "--out=C:\a". A bare
    // "C:" has no slash after it and does not count.
    const Case cases[] = {
        {"C:\\x", 0},      {"c:/x", 0},     {"-IC:\\inc", 2},        {"-LD:/lib", 2}, {"--out=C:\\a", 6},
        {"NAME=Z:\\p", 5}, {"cfg=Debug", std::string::npos}, {"C:", std::string::npos},
        {"-mwindows", std::string::npos}, {"rel\\path", std::string::npos}, {"-o", std::string::npos},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowsPathStart(c.argument), c.start) << c.argument;
    EXPECT_EQ(SplitFolderList("C:\\a;;D:\\b;"), (std::vector<std::string>{"C:\\a", "D:\\b"}));
    EXPECT_TRUE(SplitFolderList("").empty());
}

std::optional<std::string> FakeUnixPath(const std::string& windowsPath)
{
    // Drive X plays the path without a Unix counterpart.
    if (windowsPath.rfind("X:", 0) == 0)
        return std::nullopt;
    std::string path = "/drive" + windowsPath.substr(2);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

class BridgeScriptTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        std::filesystem::create_directory(folder_ + "/wrappers");
        // Brackets keep empty and multi-line arguments visible; status 7 shows that the tool's own
        // exit code comes through.
        std::ofstream(folder_ + "/wrappers/printargs") << "#!/bin/sh\nfor a; do printf '[%s]\\n' \"$a\"; done\n"
                                                           "printf 'dir=%s\\n' \"$PWD\"\nenv | sort\nexit 7\n";
        std::filesystem::permissions(folder_ + "/wrappers/printargs", std::filesystem::perms::owner_all);
    }
    // Runs the script as the bridge does and answers its exit code.
    int Run(const std::string& script)
    {
        pid_t child = fork();
        if (child == 0) {
            // The forked child leads no process group, so setsid need not fork again and waitpid
            // gets the shell's own status.
            execlp("setsid", "setsid", "/bin/sh", "-c", script.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
    }
    std::string Output()
    {
        std::ifstream in(folder_ + "/out");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

};

TEST_F(BridgeScriptTest, ArgumentsFolderAndVariablesReachTheTool)
{
    BridgeRequest request;
    request.tool = "printargs";
    request.arguments = {"with blank", "quote\"d", "it's", "$HOME", "`id`", "a;b", "a&b", "a|b", "two\nlines",
                         "", "C:\\proj\\file.cpp", "-IC:\\inc", "X:\\unknown"};
    request.folder = folder_;
    request.wrapperFolder = folder_ + "/wrappers";
    request.outputFile = folder_ + "/out";
    request.environment = {{"MAKE_MODE", "UNIX"}, {"LIBRARY_PATH", "C:\\lib;D:\\more lib"}, {"Path", "C:\\tools"}};
    EXPECT_EQ(Run(BridgeScript(request, FakeUnixPath)), 7);
    const std::string output = Output();
    // "dir=" ends the argument part, so no argument here may contain it.
    EXPECT_EQ(output.substr(0, output.find("dir=")),
              "[with blank]\n[quote\"d]\n[it's]\n[$HOME]\n[`id`]\n[a;b]\n[a&b]\n[a|b]\n[two\nlines]\n[]\n"
              "[/drive/proj/file.cpp]\n[-I/drive/inc]\n[X:\\unknown]\n");
    EXPECT_NE(output.find("dir=" + folder_ + "\n"), std::string::npos);
    // The leading newline ties the match to a whole variable name.
    EXPECT_NE(output.find("\nLIBRARY_PATH=/drive/lib:/drive/more lib\n"), std::string::npos);
    EXPECT_NE(output.find("\nMAKE_MODE=UNIX\n"), std::string::npos);
    EXPECT_NE(output.find("\nLC_ALL=C\n"), std::string::npos);
    // Path arrives as PATH, with the wrapper folder searched first.
    EXPECT_NE(output.find("\nPATH=" + folder_ + "/wrappers:/drive/tools:"), std::string::npos);
}

TEST_F(BridgeScriptTest, AFolderThatCannotBeEnteredEndsTheRun)
{
    BridgeRequest request;
    request.tool = "printargs";
    request.folder = folder_ + "/missing";
    request.wrapperFolder = folder_ + "/wrappers";
    request.outputFile = folder_ + "/out";
    EXPECT_EQ(Run(BridgeScript(request, FakeUnixPath)), 126);
    // The shell's complaint must reach the output file, so redirection has to cover the folder
    // change too.
    EXPECT_NE(Output().find("missing"), std::string::npos);
}

} // namespace
} // namespace velkast::toolbridge
