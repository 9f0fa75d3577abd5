// The lines of the two panes, how a full pane is cut, and which event ends a run.
#include "DebugEvents.h"
#include "OutputLines.h"

#include <gtest/gtest.h>

using namespace tracewin;

TEST(OutputLines, APaneOfMoreThan30000CharactersKeepsItsLast255)
{
    EXPECT_EQ(PaneCut(30001), 30001u - 255u);
    EXPECT_EQ(PaneCut(40000), 40000u - 255u);
    EXPECT_EQ(PaneCut(30000), 0u);
    EXPECT_EQ(PaneCut(0), 0u);
}

TEST(OutputLines, AnEventLineCarriesItsCodeAndADebugStringItsLineEndWhenAsked)
{
    EXPECT_EQ(EventLine(6, L"Load DLL C:\\x.dll"), L"Event (6) Load DLL C:\\x.dll\r\n");
    EXPECT_EQ(EventLine(1, L"Could not start C:\\a b\\x.exe"), L"Event (1) Could not start C:\\a b\\x.exe\r\n");

    EXPECT_EQ(ShownText(L"hello", kDebugStringEvent, true), L"hello\r\n");
    EXPECT_EQ(ShownText(L"hello", kDebugStringEvent, false), L"hello");
    EXPECT_EQ(ShownText(L"Create thread 0x1", kCreateThreadEvent, true), L"Create thread 0x1");
}

TEST(DebugEvents, OnlyTheStartedProgramsExitEndsTheRun)
{
    EXPECT_TRUE(EndsRun(kExitProcessEvent, "Exit process 0x3"));
    EXPECT_TRUE(EndsRun(kExitProcessEvent, "Exit process 0x0"));
    // A debug string that holds the marker is shown like any other.
    EXPECT_FALSE(EndsRun(kDebugStringEvent, "Exit process 0x1"));
    EXPECT_FALSE(EndsRun(kDebugStringEvent, "done. Exit process 0x0 soon"));
    // A child's exit carries no marker.
    EXPECT_FALSE(EndsRun(kExitProcessEvent, "End of child process 0x1B0, code 0x7"));
    EXPECT_FALSE(EndsRun(kExitProcessEvent, "exit process 0x3"));
}
