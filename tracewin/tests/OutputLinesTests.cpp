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

namespace {

// A pane that takes one text at a time: cut, then the text added.
std::wstring AddAlone(std::wstring pane, const std::wstring& text)
{
    pane.erase(0, PaneCut(pane.size()));
    return pane + text;
}

} // namespace

TEST(OutputLines, TextsAddedTogetherLeaveThePaneAsIfEachWentInAlone)
{
    const std::wstring panes[] = {L"", std::wstring(100, L'p'), std::wstring(29990, L'p'), std::wstring(30001, L'p'),
                                  std::wstring(45000, L'p')};
    const std::size_t textSizes[] = {1, 14, 300, 8192};
    for (const std::wstring& pane : panes) {
        for (const std::size_t size : textSizes) {
            PaneUpdate update(pane.size());
            std::wstring alone = pane;
            for (int n = 0; n < 400; ++n) {
                const std::wstring text = std::to_wstring(n) + std::wstring(size, L'x');
                update.Add(text);
                alone = AddAlone(alone, text);
            }
            ASSERT_LE(update.DeletedFromStart(), pane.size());
            EXPECT_EQ(pane.substr(update.DeletedFromStart()) + update.Appended(), alone)
                << "pane " << pane.size() << ", texts of " << size;
        }
    }
}
