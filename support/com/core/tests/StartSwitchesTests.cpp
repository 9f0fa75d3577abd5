// The start switches: the table's words in any case, and nothing else.
#include "StartSwitches.h"

#include <gtest/gtest.h>

#include <string>

using velkast::com::StartMode;
using velkast::com::StartModeOf;

// Each word of the table appears here, many in mixed case, so a new word in the table needs a line
// here too. The last two cases put spaces and a tab around a word, which are trimmed before the
// comparison.
TEST(StartSwitches, EveryWordOfTheTableInAnyCase)
{
    const struct {
        const wchar_t* line;
        StartMode mode;
    } cases[] = {
        {L"/RegServer", StartMode::Register},       {L"-regserver", StartMode::Register},
        {L"REGSERVER", StartMode::Register},        {L"/register", StartMode::Register},
        {L"-Register", StartMode::Register},        {L"register", StartMode::Register},
        {L"/UnregServer", StartMode::Unregister},   {L"-unregserver", StartMode::Unregister},
        {L"unRegServer", StartMode::Unregister},    {L"/unregister", StartMode::Unregister},
        {L"-UNREGISTER", StartMode::Unregister},    {L"unregister", StartMode::Unregister},
        {L"-Embedding", StartMode::Automation},     {L"Automation", StartMode::Automation},
        {L"  -embedding ", StartMode::Automation},  {L"\t/regserver", StartMode::Register},
    };
    // The length of the line is printed on a failure as a hint at the case.
    for (const auto& entry : cases)
        EXPECT_EQ(StartModeOf(entry.line), entry.mode) << std::wstring(entry.line).size();
}

// The near misses matter most: a second argument, one letter too many, a slash where the table has
// a hyphen, and quotes, which are not stripped.
TEST(StartSwitches, ALineHoldingAnythingMoreIsANormalStart)
{
    for (const wchar_t* line : {L"", L"-Embedding C:\\file.txt", L"/RegServer /s", L"/regserverx", L"/Embedding",
                                L"regsvr", L"program.exe", L"\"/RegServer\""})
        EXPECT_EQ(StartModeOf(line), StartMode::Normal);
}
