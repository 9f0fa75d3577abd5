// The texts the build commands and the build console make: command lines,
// the Build pane's lines, and the lines that start the built program.
#include "BuildCommandLines.h"
#include "BuildPaneLines.h"
#include "ProgramStart.h"

#include <gtest/gtest.h>

namespace cbuilder::testing {
namespace {

// Compares the command lines and pane texts with their exact expected form. The functions under
// test take strings or numbers and return a string, so no project, settings or fixture is needed
// and the order of the tests does not matter.
TEST(BuildLinesTest, MakeAndCompileCommandLines)
{
    EXPECT_EQ(MakeCommandLine("nmake /nologo /f makefile.mak", "Win32 - Debug"),
              "nmake /nologo /f makefile.mak cfg=\"Win32 - Debug\"");
    EXPECT_EQ(MakeCommandLine("make -f MingwMakefile", "MINGW32-Debug", "clean"),
              "make -f MingwMakefile cfg=\"MINGW32-Debug\" clean");

    struct Case {
        const char* switches;
        const char* projectName;
        const char* tempDir;
        const char* expected;
    };
    // Both $(INTDIR) become Debug, and the source file follows in quotes because its folder holds
    // a blank. Inserted text is not searched again, so a value equal to its own placeholder ends
    // the replacement.
    const Case cases[] = {
        {"/Fo$(INTDIR)\\ /Fd$(INTDIR)\\", "demo", "Debug", "cl /FoDebug\\ /FdDebug\\ \"C:\\my work\\main.cpp\""},
        {"-o $(PROJNAME).o", "demo", "Debug", "cl -o demo.o \"C:\\my work\\main.cpp\""},
        // A name holding the placeholder is put in once (it used to loop).
        {"$(PROJNAME)-$(PROJNAME)", "x$(PROJNAME)", "D", "cl x$(PROJNAME)-x$(PROJNAME) \"C:\\my work\\main.cpp\""},
        {"-I$(INTDIR)", "demo", "$(INTDIR)", "cl -I$(INTDIR) \"C:\\my work\\main.cpp\""},
        // The placeholders are compared with their case.
        {"$(projname)", "demo", "Debug", "cl $(projname) \"C:\\my work\\main.cpp\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompileCommandLine("cl", c.switches, c.projectName, c.tempDir, "C:\\my work\\main.cpp"), c.expected)
            << c.switches;
}

TEST(BuildLinesTest, BuildPaneLines)
{
    EXPECT_EQ(ConfigurationFrameLine("MINGW32-Debug"), "--------------- MINGW32-Debug ---------------");
    // Only the file name of the source is shown, without its folder.
    EXPECT_EQ(CompileFrameLine("MINGW32-Debug", "C:\\work\\src\\main.cpp"),
              "--------------- MINGW32-Debug - Compiling main.cpp --------------");
    EXPECT_EQ(ExecutingLine("make -f MingwMakefile cfg=\"MINGW32-Debug\""),
              "---> Executing make -f MingwMakefile cfg=\"MINGW32-Debug\" <---");
    // The program's path is put in upper case.
    EXPECT_EQ(ExitCodeLine(2, "debug\\demo.exe"), "Process exit code is 2 - can not start DEBUG\\DEMO.EXE");
    // The code is printed in hexadecimal without a prefix, so 0x1003 reads 1003 and -1 reads
    // FFFFFFFF, its 32-bit pattern.
    EXPECT_EQ(ExitCodeLine(0x1003, "a.exe"), "Process exit code is 1003 - can not start A.EXE");
    EXPECT_EQ(ExitCodeLine(-1, "a.exe"), "Process exit code is FFFFFFFF - can not start A.EXE");
}

TEST(BuildLinesTest, WhereTheProgramLiesAndHowItStarts)
{
    // The project folder may end in a backslash or not; the result has exactly one. A path with a
    // drive or a server name is already complete and ignores the folder.
    EXPECT_EQ(ProgramPath("C:\\work\\", "debug\\demo.exe"), "C:\\work\\debug\\demo.exe");
    EXPECT_EQ(ProgramPath("C:\\work", "debug\\demo.exe"), "C:\\work\\debug\\demo.exe");
    EXPECT_EQ(ProgramPath("C:\\work\\", "D:\\out\\demo.exe"), "D:\\out\\demo.exe");
    EXPECT_EQ(ProgramPath("C:\\work\\", "\\\\server\\share\\demo.exe"), "\\\\server\\share\\demo.exe");

    // Without arguments no blank is added at the end.
    EXPECT_EQ(ExecCommandLine("demo.exe", ""), "demo.exe");
    EXPECT_EQ(ExecCommandLine("demo.exe", "-x 1"), "demo.exe -x 1");
    // The quotes are added because of the blank in the path; demo.exe above stays bare.
    EXPECT_EQ(ExecCommandLine("C:\\my work\\demo.exe", "-x"), "\"C:\\my work\\demo.exe\" -x");
    // The debugger's line comes quoted already.
    EXPECT_EQ(ExecCommandLine("\"C:\\Dbg Tools\\dbg.exe\" demo.exe", ""), "\"C:\\Dbg Tools\\dbg.exe\" demo.exe");
}

TEST(BuildLinesTest, DebuggerLine)
{
    EXPECT_EQ(DebuggerExecLine("demo.exe", "C:\\Dbg\\dbg.exe", "%prg%"), "\"C:\\Dbg\\dbg.exe\" demo.exe");
    // Without a debugger the line is empty, whatever the arguments say.
    EXPECT_EQ(DebuggerExecLine("demo.exe", "", "%prg%"), "");
    // The placeholder is found in any case and at each place, and the program name is quoted each
    // time because it holds a blank.
    EXPECT_EQ(DebuggerExecLine("my demo.exe", "C:\\Dbg\\dbg.exe", "-p %PRG% -q %Prg%"),
              "\"C:\\Dbg\\dbg.exe\" -p \"my demo.exe\" -q \"my demo.exe\"");
    // A program whose name holds the placeholder is put in once (it used to loop).
    EXPECT_EQ(DebuggerExecLine("%prg%.exe", "dbg.exe", "%prg%"), "\"dbg.exe\" %prg%.exe");
    // The blank after the debugger stays even when the arguments are empty, and the program is not
    // added on its own.
    EXPECT_EQ(DebuggerExecLine("demo.exe", "dbg.exe", ""), "\"dbg.exe\" ");
}

} // namespace
} // namespace cbuilder::testing
