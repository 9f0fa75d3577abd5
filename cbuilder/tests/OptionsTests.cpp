// The builder's options in CBUILDER.INI and the system debugger default.
#include "SystemDebugger.h"
#include "mdlINIFile.h"

#include "NativeLibrary.h"

#include <cstdlib>

namespace cbuilder::testing {
namespace {

using OptionsTest = NativeLibraryTest;

// Every default is read before any option is saved. The include, library and program paths come
// from the environment variables set here, and the debugger from the system's debugger value.
TEST_F(OptionsTest, DefaultsWithoutAnOptionsFile)
{
    setenv("Include", "C:\\inc;D:\\more", 1);
    setenv("Lib", "C:\\lib", 1);
    setenv("Path", "C:\\tools", 1);
    // Only the quoted program path becomes the default debugger; the switches after it are
    // dropped.
    os_->SetSystemDebuggerValue("\"C:\\Debuggers\\dbg.exe\" -p %ld -e %ld");
    EXPECT_EQ(std::get<std::string>(GetOption(library_, OPTION_COMPILER)), "CL");
    EXPECT_EQ(std::get<std::int16_t>(GetOption(library_, OPTION_AUTOAX)), -1);
    EXPECT_EQ(std::get<std::int16_t>(GetOption(library_, OPTION_EVENTWIZARD)), -1);
    EXPECT_EQ(std::get<std::int16_t>(GetOption(library_, OPTION_IHELP32)), -1);
    EXPECT_EQ(std::get<std::int16_t>(GetOption(library_, OPTION_CLOSEONSUCCESS)), 0);
    EXPECT_EQ(GetTextOption(library_, OPTION_DEBUGGERARGS), "%prg%");
    EXPECT_EQ(GetTextOption(library_, OPTION_INCLUDEPATH), "C:\\inc;D:\\more");
    EXPECT_EQ(GetTextOption(library_, OPTION_LIBPATH), "C:\\lib");
    EXPECT_EQ(GetTextOption(library_, OPTION_EXEPATH), "C:\\tools");
    EXPECT_EQ(GetTextOption(library_, OPTION_DEBUGGER), "C:\\Debuggers\\dbg.exe");
    // Checked after all the reads above, so it also shows that asking for a default does not
    // create the options file.
    EXPECT_FALSE(Exists(BuilderOptionsFile(library_)));
    EXPECT_THROW(GetOption(library_, 2), std::exception);
}

TEST_F(OptionsTest, SavedValuesAndNumberTexts)
{
    SaveOption(library_, OPTION_CLOSEONSUCCESS, std::int16_t{1});
    EXPECT_EQ(ReadFile(BuilderOptionsFile(library_)), "[General]\r\nCloseOnSuccess=1\r\n");
    EXPECT_EQ(std::get<std::int16_t>(GetOption(library_, OPTION_CLOSEONSUCCESS)), 1);
    SaveOption(library_, OPTION_COMPILER, std::string());
    // An empty variant is stored like an empty string: the key stays in the file with nothing
    // after the equals sign.
    SaveOption(library_, OPTION_DEBUGGER, std::monostate());
    EXPECT_EQ(ReadFile(BuilderOptionsFile(library_)), "[General]\r\nCloseOnSuccess=1\r\nCompiler=\r\nDebugger=\r\n");
    // A key that is present but empty wins over the default, so the result is not "CL".
    EXPECT_EQ(GetTextOption(library_, OPTION_COMPILER), "");

    struct Case {
        const char* text;
        std::int16_t expected;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 99999 exceeds the 16-bit
    // maximum of 32767 and gives 0 instead of wrapping, and "12abc" gives 0, not 12.
    const Case cases[] = {{"yes", 0},  {"2", 2},     {" -1 ", -1}, {"2.5", 2},     {"3.5", 4},
                          {"&H10", 16}, {"1e2", 100}, {"99999", 0}, {"12abc", 0},  {"", 0}};
    for (const Case& c : cases) {
        SaveOption(library_, OPTION_AUTOAX, std::string(c.text));
        EXPECT_EQ(std::get<std::int16_t>(GetOption(library_, OPTION_AUTOAX)), c.expected) << c.text;
    }
}

TEST(SystemDebugger, ProgramOfTheAeDebugValue)
{
    struct Case {
        const char* value;
        const char* program;
    };
    // The results fit a case-sensitive search for ".exe", a cut one character behind it and the
    // removal of quotes. That character is the closing quote or, in an unquoted value, the blank
    // that stays at the end. Without a match, as with "D.EXE", the arguments stay too.
    const Case cases[] = {
        {"\"C:\\Program Files\\Dbg\\dbg.exe\" -p %ld -e %ld", "C:\\Program Files\\Dbg\\dbg.exe"},
        {"C:\\dbg\\d.exe -p %ld", "C:\\dbg\\d.exe "},
        {"C:\\dbg\\d.exe", "C:\\dbg\\d.exe"},
        {"winedbg --auto %ld %ld", "winedbg --auto %ld %ld"},
        {"\"C:\\dbg\\D.EXE\" -p", "C:\\dbg\\D.EXE -p"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebuggerProgramOf(c.value), c.program) << c.value;
}

TEST_F(OptionsTest, WithoutARegistryValueThereIsNoSystemDebugger)
{
    // No debugger value was set in this test, so both the direct query and the option's default
    // must come back empty rather than fail.
    EXPECT_EQ(GetSystemDebugger(*os_), "");
    EXPECT_EQ(GetTextOption(library_, OPTION_DEBUGGER), "");
}

} // namespace
} // namespace cbuilder::testing
