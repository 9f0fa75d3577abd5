// Native tables for the rules of the help commands.
#include "HelpRules.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace velkast::workspace;

// Tables check the rules behind the help commands: whether a file is WinHelp, how a topic id and
// file become a reference, which words go to the index and what help an unknown word gets. Each
// rule is called with plain values and its result compared, so the tests share no state and can
// run in any order. The loops stream the row's input into the failure message.
TEST(HelpRules, WinHelpFilesAreKnownByTheirExtensionInAnyCase)
{
    struct Case { const wchar_t* file; bool winHelp; };
    const Case cases[] = {
        {L"C:\\help\\api.HLP", true}, {L"C:\\help\\api.hlp", true}, {L"api.Hlp", true}, {L".hlp", true},
        {L"C:\\help\\api.chm", false}, {L"hlp", false}, {L"", false}, {L"api.hlp.chm", false},
        {L"mk:@MSITStore:C:\\VelkastHelp.chm::/index.htm", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWinHelpFile(c.file), c.winHelp) << c.file;
}

TEST(HelpRules, TopicReferencesUseTheAbsoluteIdAsMapKey)
{
    EXPECT_EQ(HelpMapKey(-5), L"5");
    EXPECT_EQ(HelpMapKey(5), L"5");
    EXPECT_EQ(HelpMapKey(-20011), L"20011");
    EXPECT_EQ(HelpMapKey(0), L"0");
    // The absolute value of INT32_MIN is one more than a 32-bit signed integer can hold, so the
    // key must be worked out in a wider or unsigned type.
    EXPECT_EQ(HelpMapKey(INT32_MIN), L"2147483648");
    EXPECT_EQ(TopicReference(L"C:\\Velkast\\VelkastHelp.chm", L"options.htm"),
              L"mk:@MSITStore:C:\\Velkast\\VelkastHelp.chm::/options.htm");
    // With no topic the "::/" separator goes as well, leaving a reference to the help file itself.
    EXPECT_EQ(TopicReference(L"C:\\Velkast\\VelkastHelp.chm", L""), L"mk:@MSITStore:C:\\Velkast\\VelkastHelp.chm");
}

TEST(HelpRules, IndexWordsJoinClassAndMember)
{
    EXPECT_EQ(IndexWords(L"CWnd", L"Create"), L"CWnd::Create");
    EXPECT_EQ(IndexWords(L"", L"Create"), L"Create");
    EXPECT_EQ(IndexWords(L"CWnd", L""), L"CWnd");
    EXPECT_EQ(IndexWords(L"", L""), L"");
}

TEST(HelpRules, TheChoosersCountDecidesTheHelpOfAnUnknownWord)
{
    struct Case { long count; bool ide; WordHelp help; };
    // With one entry the flag decides whose help it is. From two entries on the user chooses,
    // whatever the flag says.
    const Case cases[] = {
        {-1, false, WordHelp::IdeHelp},  // the add-in gave no list
        {0, false, WordHelp::IdeHelp},
        {1, true, WordHelp::IdeHelp},    // only the IDE's help
        {1, false, WordHelp::OnlyAddInHelp},  // only the add-in's: it is opened
        {2, true, WordHelp::Choose},
        {2, false, WordHelp::Choose},
        {4, true, WordHelp::Choose},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpForUnknownWord(c.count, c.ide), c.help) << c.count << c.ide;
}
