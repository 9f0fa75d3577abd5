// The search text and the "Replace in" choice a selection proposes.
#include "SearchSelection.h"

#include <gtest/gtest.h>

using namespace velkast::workspace;

// Checks what a selection proposes to the search dialogs: the text to look for, and whether
// replacing starts with the whole file or the selection. Both rules take plain values, so no
// editor is needed.
TEST(SearchTextOfSelection, DropsLineBreaksAndTabsAndKeepsEverythingElse)
{
    const struct {
        const wchar_t* selected;
        const wchar_t* expected;
    } cases[] = {
        {L"", L""},
        {L"foo", L"foo"},
        {L"foo\r\nbar", L"foobar"},
        {L"foo\nbar\rbaz", L"foobarbaz"},
        {L"\tint  x;\t", L"int  x;"},
        {L"a\r\n\r\n\tb c\r\n", L"ab c"},
        {L"\r\n\t", L""},
    };
    // PrintToString shows line breaks and tabs as escapes, which keeps the message for a failing
    // row on one line.
    for (const auto& c : cases)
        EXPECT_EQ(SearchTextOfSelection(c.selected), c.expected) << "selection: " << testing::PrintToString(std::wstring(c.selected));
}

TEST(ChooseReplaceIn, FollowsTheSelectionsLines)
{
    // Whether the selection may be chosen and whether it is proposed are separate results. A
    // selection within one line enables the choice but still proposes the whole file; an empty one
    // disables it even when its lines differ.
    const struct {
        bool empty;
        long startLine, endLine;
        bool selectionEnabled;
        ReplaceIn chosen;
    } cases[] = {
        {true, 3, 3, false, ReplaceIn::WholeFile},
        {true, 3, 5, false, ReplaceIn::WholeFile},
        {false, 3, 3, true, ReplaceIn::WholeFile},
        {false, 3, 4, true, ReplaceIn::Selection},
        {false, 1, 3, true, ReplaceIn::Selection},
    };
    for (const auto& c : cases) {
        const ReplaceInChoice choice = ChooseReplaceIn(c.empty, c.startLine, c.endLine);
        EXPECT_EQ(choice.selectionEnabled, c.selectionEnabled) << c.empty << " " << c.startLine << "-" << c.endLine;
        EXPECT_EQ(choice.chosen, c.chosen) << c.empty << " " << c.startLine << "-" << c.endLine;
    }
}
