// Resource scripts compiled by windres through the bridge's wrapper, as the
// bridge, make's recipes and the resource model's tests compile them.
#include "ShellWords.h"
#include "TemporaryFolderTest.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velkast::toolbridge {
namespace {

const std::string project = std::string(TOOLBRIDGE_TEST_DATA) + "/project";

struct ToolRun {
    int exitCode = -1;
    std::string output;
};

// Runs a shell command in the test project's folder, its output captured.
ToolRun RunInProject(const std::string& command)
{
    ToolRun run;
    FILE* pipe = popen(("cd " + QuoteForShell(project) + " && " + command + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, read);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ResourceCompile : public TemporaryFolderTest {
protected:
    ToolRun Compile(const std::string& script, const std::string& options = {})
    {
        return RunInProject(QuoteForShell(TOOLBRIDGE_WINDRES) + " " + options + " -i " + script + " -o " +
                            QuoteForShell(folder_ + "/out.res"));
    }
    // The script through the rc wrapper, with the options the bridge gives it.
    ToolRun CompileWithRc(const std::string& script)
    {
        return RunInProject(QuoteForShell(TOOLBRIDGE_RC) + " --input=" + script + " --output=" +
                            QuoteForShell(folder_ + "/out.res"));
    }
    // The compiled resources written back as a script by windres itself.
    std::string Decompiled()
    {
        ToolRun run = RunInProject(QuoteForShell(TOOLBRIDGE_CROSS_WINDRES) + " -i " +
                                   QuoteForShell(folder_ + "/out.res") + " -o " + QuoteForShell(folder_ + "/out.rc"));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(folder_ + "/out.rc");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ResourceCompile, OperandsWithFoldersCompileAndValuesKeepTheirBackslashes)
{
    ToolRun run = Compile("folders.rc");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string script = Decompiled();
    for (const char* kept : {"CAPTION \"C:\\\\caption\\\\path\"", "\"label\\\\text\"", "\"string\\\\value\"",
                             "\"FileDescription\", \"version\\\\value\"", "MYDATA"})
        EXPECT_NE(script.find(kept), std::string::npos) << kept << "\n" << script;
}

TEST_F(ResourceCompile, IncludeFoldersAreSearched)
{
    EXPECT_NE(Compile("include.rc").exitCode, 0);
    ToolRun run = Compile("include.rc", "--include-dir=../include");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(Decompiled().find("\"included\""), std::string::npos);
}

// rc writes a compiled file without resources for a script that has none.
TEST_F(ResourceCompile, RcTakesAScriptWithoutResources)
{
    EXPECT_NE(Compile("empty.rc").exitCode, 0);
    ToolRun run = CompileWithRc("empty.rc");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(std::filesystem::file_size(folder_ + "/out.res"), 32u);
    ASSERT_EQ(Compile("folders.rc").exitCode, 0);
    const auto compiledSize = std::filesystem::file_size(folder_ + "/out.res");
    run = CompileWithRc("folders.rc");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(std::filesystem::file_size(folder_ + "/out.res"), compiledSize);
}

TEST_F(ResourceCompile, ASyntaxErrorGivesItsLineAndAFailure)
{
    ToolRun run = Compile("syntax.rc");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("syntax.rc:4:"), std::string::npos) << run.output;
    run = CompileWithRc("syntax.rc");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("syntax.rc:4:"), std::string::npos) << run.output;
}

} // namespace
} // namespace velkast::toolbridge
