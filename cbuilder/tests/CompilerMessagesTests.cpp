// The readings of compiler messages, a table of lines of each tool chain, and
// the navigation that presents what they name.
#include "ClickOnOutput.h"
#include "CompilerMessages.h"

#include "NativeLibrary.h"

#include <gtest/gtest.h>

namespace cbuilder::testing {
namespace {

// Passed to every reading. It ends in a backslash because the expected names are this text with
// the message's file name set directly behind it.
constexpr const char* projectFolder = "C:\\proj\\";

// One message line and what its tool chain should read from it. With a null file no location is
// expected, and lineNumber is then not compared.
struct MessageCase {
    const char* compiler;
    const char* line;
    const char* file;  // nullptr: no location
    std::int32_t lineNumber;
};

const MessageCase messageCases[] = {
    {"CL", "C:\\work\\demo.cpp(12) : error C2065: 'x' : undeclared identifier", "C:\\work\\demo.cpp", 12},
    {"CL", "demo.cpp(7) : warning C4101: 'i' : unreferenced local variable", "C:\\proj\\demo.cpp", 7},
    {"CL", "LINK : fatal error LNK1104: cannot open file", nullptr, 0},
    {"CL", "demo.cpp(7) : error C21: few digits", nullptr, 0},
    {"CL", "demo.cpp(7) : error C2065 no colon after the number", nullptr, 0},
    {"CL", "demo.cpp:12: error: gcc's form", nullptr, 0},
    {"CL", "big.cpp(40000) : error C2065: a line beyond 16 bits", "C:\\proj\\big.cpp", 40000},
    {"CL", "big.cpp(99999999999) : error C2065: beyond 32 bits", "C:\\proj\\big.cpp", 2147483647},
    {"CL", " src\\a.cpp (3x) : Error C1004: upper and lower case", "src\\a.cpp", 3},
    {"GNU", "demo.cpp:12: parse error", "C:\\proj\\demo.cpp", 12},
    {"GNU", "make: *** [all] Error 1", "C:\\proj\\make", 1},
    {"GNU", "..\\src\\demo.cpp:3: warning: unused", "C:\\proj\\demo.cpp", 3},
    {"GNU", "src/demo.cpp:5:9: error: expected ';'", "C:\\proj\\src/demo.cpp", 5},
    {"GNU", "no colon on this line", nullptr, 0},
    {"MINGW", "D:\\lib\\x.h:70000: note: a full name", "D:\\lib\\x.h", 70000},
    {"MINGW", "C:\\work\\demo.cpp:12:3: error: a drive", "C:\\work\\demo.cpp", 12},
    {"MINGW", "demo.cpp(7) : error C2065: 'x'", "C:\\proj\\demo.cpp(7)", 1},
    {"BORLAND", "Error E2451 C:\\work\\demo.cpp 12: Undefined symbol 'x' in function main()", "C:\\work\\demo.cpp", 12},
    {"BORLAND", "Warning W8004 demo.cpp 30: 'a' is assigned a value that is never used", "demo.cpp", 30},
    {"BORLAND", "  error E2209 x.cpp 40000: Unable to open include file", "x.cpp", 40000},
    {"BORLAND", "Error: no number before the colon", nullptr, 0},
    {"BORLAND", "Error E1 12: only a number", "12", 1},
    {"BORLAND", "Fatal F1003 x.cpp 3: not an error line", nullptr, 0},
    {"BORLAND", "demo.cpp:12: parse error", nullptr, 0},
    {"CL ", "C:\\work\\demo.cpp(12) : error C2065: 'x'", nullptr, 0},
    {"", "demo.cpp:12: parse error", nullptr, 0},
};

TEST(CompilerMessages, EachToolChainReadsItsOwnLines)
{
    for (const MessageCase& c : messageCases) {
        SCOPED_TRACE(std::string(c.compiler) + ": " + c.line);
        const std::optional<MessageLocation> location = ReadCompilerMessage(c.compiler, c.line, projectFolder);
        // A row without a file ends here, before the location is dereferenced.
        if (!c.file) {
            EXPECT_FALSE(location);
            continue;
        }
        // ASSERT leaves the whole test when the location is empty, so the rows after a failing one
        // do not run.
        ASSERT_TRUE(location);
        EXPECT_EQ(location->file, c.file);
        EXPECT_EQ(location->line, c.lineNumber);
    }
}

class ClickOnOutputTest : public NativeLibraryTest {};

TEST_F(ClickOnOutputTest, AMessageOfTheChosenToolChainIsPresentedOnce)
{
    OpenProject("demo.vkp");
    SetCompilerOption("MINGW");
    ClickOnOutput(library_, "demo.cpp:40000: error: 'x' was not declared");
    ClickOnOutput(library_, "demo.cpp(7) : error C2065: 'x' : undeclared identifier");
    SetCompilerOption("CL");
    ClickOnOutput(library_, "make: *** [all] Error 1");
    ASSERT_EQ(documents_->presented.size(), 2u);
    EXPECT_EQ(documents_->presented[0], Path("demo.cpp") + "|40000");
    EXPECT_EQ(documents_->presented[1], Path("demo.cpp(7)") + "|1");
}

TEST_F(ClickOnOutputTest, ACompilerOfNoneOfTheFourNamesPresentsNothing)
{
    OpenProject("demo.vkp");
    SetCompilerOption("TURBO");
    ClickOnOutput(library_, "demo.cpp:12: parse error");
    EXPECT_TRUE(documents_->presented.empty());
    // An unknown compiler is passed over silently, with no message box either.
    EXPECT_TRUE(messages_->shown.empty());
}

} // namespace
} // namespace cbuilder::testing
