// Resource scripts compiled by windres through the bridge's wrapper, as the
// bridge, make's recipes and the resource model's tests compile them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string project = std::string(TOOLBRIDGE_TEST_DATA) + "/project";

std::string Quoted(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct ToolRun {
    int exitCode = -1;
    std::string output;
};

// Runs a shell command in the test project's folder, its output captured.
ToolRun RunInProject(const std::string& command)
{
    ToolRun run;
    FILE* pipe = popen(("cd " + Quoted(project) + " && " + command + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, read);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ResourceCompile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rccompile-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    ToolRun Compile(const std::string& script, const std::string& options = {})
    {
        return RunInProject(Quoted(TOOLBRIDGE_WINDRES) + " " + options + " -i " + script + " -o " +
                            Quoted(folder_ + "/out.res"));
    }
    // The compiled resources written back as a script by windres itself.
    std::string Decompiled()
    {
        ToolRun run = RunInProject(Quoted(TOOLBRIDGE_CROSS_WINDRES) + " -i " + Quoted(folder_ + "/out.res") + " -o " +
                               Quoted(folder_ + "/out.rc"));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(folder_ + "/out.rc");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder_;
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
    ToolRun run = RunInProject(Quoted(TOOLBRIDGE_RC) + " --input=empty.rc --output=" + Quoted(folder_ + "/out.res"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(std::filesystem::file_size(folder_ + "/out.res"), 32u);
    ASSERT_EQ(Compile("folders.rc").exitCode, 0);
    const auto compiledSize = std::filesystem::file_size(folder_ + "/out.res");
    run = RunInProject(Quoted(TOOLBRIDGE_RC) + " --input=folders.rc --output=" + Quoted(folder_ + "/out.res"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(std::filesystem::file_size(folder_ + "/out.res"), compiledSize);
}

TEST_F(ResourceCompile, ASyntaxErrorGivesItsLineAndAFailure)
{
    ToolRun run = Compile("syntax.rc");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("syntax.rc:4:"), std::string::npos) << run.output;
    run = RunInProject(Quoted(TOOLBRIDGE_RC) + " --input=syntax.rc --output=" + Quoted(folder_ + "/out.res"));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("syntax.rc:4:"), std::string::npos) << run.output;
}

} // namespace
