// Tracehook's event texts and the limits it keeps handing a text over.
#include "DebugEvents.h"
#include "HookEventTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace tracewin;

// Numbers appear in upper-case hexadecimal without leading zeros. An empty name changes the text:
// the process line loses its colon and name, and the DLL line gives the base address instead.
TEST(HookEventTexts, EachEventKindSaysWhatHappened)
{
    EXPECT_EQ(ExceptionText(0x80000003, 0x7FF012345678, true), "Exception 0x80000003 at 0x7FF012345678, first chance");
    EXPECT_EQ(ExceptionText(0xC0000005, 0x401000, false), "Exception 0xC0000005 at 0x401000, last chance");
    EXPECT_EQ(CreateThreadText(0x1A4), "Create thread 0x1A4");
    EXPECT_EQ(CreateProcessText(0x20, "Z:\\a b\\app.exe"), "Create process 0x20: Z:\\a b\\app.exe");
    EXPECT_EQ(CreateProcessText(0x20, ""), "Create process 0x20");
    EXPECT_EQ(ExitThreadText(0x24, 0), "Exit thread 0x24, code 0x0");
    EXPECT_EQ(LoadDllText("Z:\\x.dll", 0x10000), "Load DLL Z:\\x.dll");
    EXPECT_EQ(LoadDllText("", 0x10000), "Load DLL at 0x10000");
    EXPECT_EQ(UnloadDllText(0x10000), "Unload DLL at 0x10000");
    EXPECT_EQ(RipText(5, 1), "RIP error 0x5, type 0x1");
}

// The started program's text leaves out the process id 0x20 and gives only the code. A child's
// text has other words, so EndsRun refuses it although the event code is the same.
TEST(HookEventTexts, OnlyTheStartedProgramsExitCarriesTheMarker)
{
    EXPECT_EQ(ExitProcessText(0x20, 3, true), "Exit process 0x3");
    EXPECT_EQ(ExitProcessText(0x20, 0xC0000005, true), "Exit process 0xC0000005");
    const std::string child = ExitProcessText(0x30, 7, false);
    EXPECT_EQ(child, "End of child process 0x30, code 0x7");
    EXPECT_FALSE(EndsRun(kExitProcessEvent, child));
}

// The result is the smaller of the reported length and the caller's room, and a negative room
// counts as none.
TEST(HookEventTexts, ADebugStringIsReadNoLongerThanTheCallerTakesWhateverLengthIsReported)
{
    EXPECT_EQ(DebugStringUnits(8, 8192), 8u);
    EXPECT_EQ(DebugStringUnits(65535, 8192), 8192u);
    EXPECT_EQ(DebugStringUnits(0, 8192), 0u);
    EXPECT_EQ(DebugStringUnits(100, 0), 0u);
    EXPECT_EQ(DebugStringUnits(100, -5), 0u);
    // The length 12 is passed because a string built from the bare literal would already end at
    // the NUL.
    EXPECT_EQ(UpToNul(std::string("liar\0garbage", 12)), "liar");
    EXPECT_EQ(UpToNul("whole"), "whole");
}

TEST(HookEventTexts, ATextIsCutToFitTheCallersBufferWithItsNul)
{
    std::array<char, 12> buffer;
    // The filler shows which bytes PutText writes. A room of 8 holds 7 characters and the NUL, so
    // buffer[8] must keep its '#'.
    buffer.fill('#');
    EXPECT_EQ(PutText("a longer text than fits", 8, buffer.data()), 7);
    EXPECT_STREQ(buffer.data(), "a longe");
    EXPECT_EQ(buffer[8], '#');

    buffer.fill('#');
    EXPECT_EQ(PutText("short", 8, buffer.data()), 5);
    EXPECT_STREQ(buffer.data(), "short");

    buffer.fill('#');
    // With a room of 0 not even the NUL is written; with 1 there is place for the NUL alone, and
    // both return 0.
    EXPECT_EQ(PutText("text", 0, buffer.data()), 0);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(PutText("text", 1, buffer.data()), 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], '#');
}
