// Resource scripts compiled by windres through the bridge's wrapper, as the
// bridge, make's recipes and the resource model's tests compile them.
#include "DialogClassAtoms.h"
#include "DialogOrder.h"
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

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The type and name of each resource of a compiled file, in file order:
// "5:200" for dialog 200, "5:ZED" for dialog ZED.
std::vector<std::string> ResourcesInOrder(const std::string& file)
{
    const auto word = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8);
    };
    const auto field = [&](std::size_t& at) {
        std::string text;
        if (word(at) == 0xFFFF) {
            text = std::to_string(word(at + 2));
            at += 4;
            return text;
        }
        for (; word(at) != 0; at += 2)
            text += static_cast<char>(word(at));
        at += 2;
        return text;
    };
    std::vector<std::string> names;
    for (std::size_t at = 0; at + 8 <= file.size();) {
        const std::size_t dataSize = word(at) | word(at + 2) << 16;
        const std::size_t headerSize = word(at + 4) | word(at + 6) << 16;
        std::size_t cursor = at + 8;
        const std::string type = field(cursor);
        names.push_back(type + ":" + field(cursor));
        at = (at + headerSize + dataSize + 3) & ~std::size_t(3);
    }
    return names;
}

// windres writes the dialogs sorted (ABOUT, ZED, 100, 200); the side file
// the wrapper writes for the bridge lists them in script order, and the
// bridge's step moves them back among their own places.
TEST_F(ResourceCompile, TheDialogsOfAScriptAreListedAndPutBackInScriptOrder)
{
    const std::string order = folder_ + "/dialogs.order";
    ToolRun run = Compile("dialogs.rc");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(order));
    run = RunInProject("VELKAST_RC_DIALOGS=" + QuoteForShell(order) + " " + QuoteForShell(TOOLBRIDGE_WINDRES) +
                       " -i dialogs.rc -o " + QuoteForShell(folder_ + "/out.res"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FileBytes(order), "N 200\nS ZED\nN 100\nS ABOUT\n");

    const std::string compiled = FileBytes(folder_ + "/out.res");
    const std::vector<std::string> sorted = ResourcesInOrder(compiled);
    const std::vector<std::string> expectedSorted = {"0:0", "5:ABOUT", "5:ZED", "5:100", "5:200", "6:1", "10:MYDATA"};
    ASSERT_EQ(sorted, expectedSorted);
    const std::optional<std::string> ordered = WithDialogsInOrder(compiled, ReadDialogOrder(FileBytes(order)));
    ASSERT_TRUE(ordered);
    const std::vector<std::string> expected = {"0:0", "5:200", "5:ZED", "5:100", "5:ABOUT", "6:1", "10:MYDATA"};
    EXPECT_EQ(ResourcesInOrder(*ordered), expected);
    EXPECT_EQ(ordered->size(), compiled.size());
    // In order already: the file stays as it is.
    EXPECT_EQ(WithDialogsInOrder(*ordered, ReadDialogOrder(FileBytes(order))), *ordered);
}

// windres writes the classes CONTROL names as text; the bridge's step
// writes the predefined ones as their atoms, as rc does, so that windres
// reads them back as its own control statements; the common control's
// class and the resources after the dialogs stay as they were.
TEST_F(ResourceCompile, ThePredefinedClassesOfControlStatementsBecomeAtoms)
{
    ToolRun run = Compile("controls.rc");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string compiled = FileBytes(folder_ + "/out.res");
    EXPECT_NE(Decompiled().find("\"BUTTON\""), std::string::npos);
    const std::optional<std::string> withAtoms = WithPredefinedClassAtoms(compiled);
    ASSERT_TRUE(withAtoms);
    std::ofstream(folder_ + "/out.res", std::ios::binary) << *withAtoms;
    const std::string script = Decompiled();
    for (const char* statement :
         {"AUTOCHECKBOX \"Check\", 101", "LTEXT \"Text\", 102", "EDITTEXT 103", "LISTBOX 104", "SCROLLBAR 105",
          "COMBOBOX 106", "CONTROL \"\", 107, \"MSCTLS_PROGRESS32\"", "PUSHBUTTON \"OK\", 1",
          "AUTOCHECKBOX \"Check\", 201", "1, \"after the dialogs\""})
        EXPECT_NE(script.find(statement), std::string::npos) << statement << "\n" << script;
    EXPECT_EQ(script.find("\"BUTTON\""), std::string::npos) << script;
    EXPECT_EQ(WithPredefinedClassAtoms(*withAtoms), *withAtoms);
}

} // namespace
} // namespace velkast::toolbridge
