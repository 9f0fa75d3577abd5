// The command lines of the resource compiler and of Formport, the program
// a command line starts, and the output the failure window shows.
#include "CompileOutput.h"
#include "ImportCommands.h"

#include <gtest/gtest.h>

namespace velkast::resimport {
namespace {

TEST(ImportCommands, TheCompilerRunsInTheScriptsFolder)
{
    // Debug and Release are relative include folders, so they depend on the folder the compiler is
    // started in, which ScriptFolder supplies.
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

TEST(ImportCommands, TheProgramIsTheFirstWord)
{
    struct Case {
        const char* commandLine;
        const char* program;
        bool bare;
    };
    // A quoted word runs to its closing quote, or to the end if there is none; an unquoted one
    // ends at a blank or tab. A backslash or a drive colon keeps a name from being bare.
    const Case cases[] = {
        {"RC /fo \"x.res\" \"a.rc\"", "RC", true},
        {"\"C:\\Program Files\\Velkast\\formport.exe\" \"a.frm\"", "C:\\Program Files\\Velkast\\formport.exe", false},
        {"  cmd.exe\t/c exit", "cmd.exe", true},
        {"\"unclosed", "unclosed", true},
        {"tools\\rc.exe", "tools\\rc.exe", false},
        {"C:rc", "C:rc", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgramOfCommandLine(c.commandLine), c.program) << c.commandLine;
        // Takes the expected program, not the parsed one, so a parsing failure cannot spoil this
        // check.
        EXPECT_EQ(IsBareProgramName(c.program), c.bare) << c.program;
    }
}

TEST(CompileOutput, LeadingBlanksGoAndLinesEndInCrLf)
{
    // The literal is split because a hex escape takes in every hex digit after it, and the a of
    // app.rc is one.
    EXPECT_EQ(OutputForDisplay(" \r\n\t\x01" "app.rc:4: syntax error\nErrors while building\r\n"),
              "app.rc:4: syntax error\r\nErrors while building\r\n");
    EXPECT_EQ(OutputForDisplay("\n\n"), "");
    // Empty lines inside the text stay, and no line end is added after the last line.
    EXPECT_EQ(OutputForDisplay("a\n\nb"), "a\r\n\r\nb");
}

} // namespace
} // namespace velkast::resimport
