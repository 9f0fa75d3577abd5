// The command lines of the resource compiler and of Formport.
#include "ImportCommands.h"

#include <gtest/gtest.h>

namespace velkast::resimport {
namespace {

TEST(ImportCommands, TheCompilerRunsInTheScriptsFolder)
{
    EXPECT_EQ(RcCommandLine("C:\\TEMP\\RC_1.tmp", "C:\\PROJ\\APP.RC"),
              "RC /fo \"C:\\TEMP\\RC_1.tmp\" /i Debug /i Release \"C:\\PROJ\\APP.RC\"");
    EXPECT_EQ(ScriptFolder("C:\\PROJ\\RES\\APP.RC"), "C:\\PROJ\\RES");
    EXPECT_EQ(ScriptFolder("C:\\APP.RC"), "C:");
    // No backslash: the current folder.
    EXPECT_EQ(ScriptFolder("APP.RC"), "");
}

// Each text as the C run time of the started program splits it back.
TEST(ImportCommands, ArgumentsArriveAsOneUnchangedWord)
{
    struct Case {
        const char* text;
        const char* quoted;
    };
    const Case cases[] = {
        {"CForm", "\"CForm\""},
        {"C Form", "\"C Form\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir\\", "\"C:\\dir\\\\\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"C:\\a b\\c.frm", "\"C:\\a b\\c.frm\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuotedArgument(c.text), c.quoted) << c.text;
    EXPECT_EQ(FormportCommandLine("C:\\Program Files\\Velkast", "C:\\vb\\main.frm", "C:\\out\\CMain.form",
                                  "C Main"),
              "\"C:\\Program Files\\Velkast\\formport.exe\" \"C:\\vb\\main.frm\" \"C:\\out\\CMain.form\" \"C Main\"");
}

} // namespace
} // namespace velkast::resimport
