// The resource import pairs the i-th dialog of the parsed script with the
// i-th dialog of the compiled file. For each fixture script: compiled by the
// windres wrapper, which lists the dialogs in a side file, and put in order
// by the tool bridge's step, the compiled file's dialogs are the parser's,
// in the parser's order, by the names the compiler stores them under.
#include "DialogOrder.h"
#include "FakeDialogPlatform.h"
#include "RcScriptParser.h"
#include "ResFileReader.h"
#include "ResourceFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace velkast::resimport {
namespace {

using testing::MakeTestFolder;
using testing::ReadText;
using testing::WriteBytes;

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// The parser reads Windows paths; here they are Linux paths once their
// backslashes are slashes.
std::optional<std::string> ReadLinuxFile(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!std::filesystem::is_regular_file(path))
        return std::nullopt;
    return ReadText(path);
}

class ScriptOrder : public ::testing::Test {
protected:
    ScriptOrder() : folder_(MakeTestFolder("script-order")), platform_(folder_) {}

    // The compiled names of the script's dialogs as the parser lists them.
    std::vector<std::string> ParsedNames(const std::string& script)
    {
        std::vector<std::string> names;
        for (const rescribe::ScriptDialog& dialog : rescribe::ParseScript(script, ReadLinuxFile))
            names.push_back(dialog.compiledName);
        return names;
    }

    // The dialogs of the compiled script in the order the bridge writes them.
    std::vector<std::string> CompiledNames(const std::string& script)
    {
        const std::string order = folder_ + "/dialogs.order";
        const std::string compiled = folder_ + "/compiled.res";
        std::filesystem::remove(order);
        const std::string command = "VELKAST_RC_DIALOGS=" + Quoted(order) + " " + Quoted(TOOLBRIDGE_WINDRES) +
                                    " -i " + Quoted(script) + " -o " + Quoted(compiled);
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        const std::optional<std::string> ordered = toolbridge::WithDialogsInOrder(
            ReadText(compiled), toolbridge::ReadDialogOrder(ReadText(order)));
        EXPECT_TRUE(ordered) << script;
        WriteBytes(compiled, ordered.value_or(""));
        ResFileReader reader(platform_);
        EXPECT_TRUE(reader.Load(compiled)) << reader.ErrorText();
        std::vector<std::string> names;
        for (int i = 0; i < reader.GetCount(); ++i)
            names.push_back(reader.GetName(i));
        return names;
    }

    std::string folder_;
    testing::FakeDialogPlatform platform_;
};

TEST_F(ScriptOrder, TheParsedDialogsAreTheCompiledOnesInTheirOrder)
{
    const std::vector<std::string> appNames = {"DLG_200", "DLG_101", "ABOUTBOX", "QUOTED NAME", "DLG_102"};
    EXPECT_EQ(ParsedNames(testing::TestDataPath("script/app.rc")), appNames);
    for (const std::string& script :
         {testing::TestDataPath("script/app.rc"), testing::TestDataPath("dialogs.rc"),
          testing::TestDataPath("script/nodialogs.rc"), std::string(BRIDGE_DIALOGS_SCRIPT)}) {
        const std::vector<std::string> parsed = ParsedNames(script);
        EXPECT_EQ(CompiledNames(script), parsed) << script;
    }
}

// The builder's template with dialogs in its Form block, and one in its
// designer's section that the compiler leaves out.
TEST_F(ScriptOrder, TheBuildersTemplateKeepsItsDialogsInOrder)
{
    std::string script = ReadText(BUILDER_RESOURCE_TEMPLATE);
    const std::string dialogs = "ZED DIALOG 0, 0, 100, 40\r\nBEGIN\r\n    PUSHBUTTON \"Z\", 1, 1, 1, 10, 10\r\nEND\r\n"
                                "300 DIALOG 0, 0, 100, 40\r\nBEGIN\r\nEND\r\n"
                                "ALPHA DIALOGEX 0, 0, 100, 40\r\nBEGIN\r\nEND\r\n";
    script.insert(script.find('\n', script.find("//[[ Form")) + 1, dialogs);
    script.insert(script.find("#endif    // APSTUDIO_INVOKED"), "DESIGNER DIALOG 0, 0, 1, 1\r\nBEGIN\r\nEND\r\n");
    const std::string path = folder_ + "/template.rc";
    WriteBytes(path, script);
    const std::vector<std::string> expected = {"ZED", "DLG_300", "ALPHA"};
    EXPECT_EQ(ParsedNames(path), expected);
    EXPECT_EQ(CompiledNames(path), expected);
}

} // namespace
} // namespace velkast::resimport
