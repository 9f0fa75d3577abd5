// How the stored switches read back.
#include "SettingValues.h"

#include "RuntimeError.h"

#include <gtest/gtest.h>

using namespace tracewin;

// "0.0" and "+0" are numbers equal to 0, while "1x" and "1e" fail as a whole and do not count as
// 1. "True" is false here, unlike in BooleanSwitch.
TEST(SettingValues, ANumericSwitchIsTrueForNumbersOtherThan0AndFalseForAnyOtherText)
{
    const struct {
        const wchar_t* text;
        bool value;
    } cases[] = {
        {L"1", true},    {L"0", false},  {L"-1", true},  {L"2", true},    {L" 1 ", true}, {L"0.0", false},
        {L"0.5", true},  {L"1e3", true}, {L"+0", false}, {L"", false},    {L"yes", false}, {L"True", false},
        {L"1x", false},  {L"e1", false}, {L"1.2.3", false}, {L".", false}, {L"1e", false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(NumericSwitch(entry.text), entry.value) << "\"" << std::wstring(entry.text).size() << "\"";
}

TEST(SettingValues, ABooleanSwitchTakesNumbersAndTheWordsAndRefusesOtherText)
{
    EXPECT_TRUE(BooleanSwitch(L"1"));
    EXPECT_FALSE(BooleanSwitch(L"0"));
    EXPECT_TRUE(BooleanSwitch(L"-1"));
    EXPECT_TRUE(BooleanSwitch(L"True"));
    EXPECT_FALSE(BooleanSwitch(L"FALSE"));
    // The try block lets the test check the error's number as well as its type; FAIL leaves the
    // test when nothing is thrown.
    try {
        BooleanSwitch(L"maybe");
        FAIL() << "no error";
    } catch (const velkast::errors::RuntimeError& error) {
        EXPECT_EQ(error.Number(), 13);
    }
    EXPECT_THROW(BooleanSwitch(L""), velkast::errors::RuntimeError);
}

// Blanks and a sign are accepted, and 7230.6 rounds up to 7231. "1e40" is a well-formed number,
// refused for its size.
TEST(SettingValues, APlaceIsAWholeNumberOfTwips)
{
    EXPECT_EQ(WholeNumber(L"1200"), 1200);
    EXPECT_EQ(WholeNumber(L" -315 "), -315);
    EXPECT_EQ(WholeNumber(L"7230.6"), 7231);
    EXPECT_THROW(WholeNumber(L"left"), velkast::errors::RuntimeError);
    EXPECT_THROW(WholeNumber(L""), velkast::errors::RuntimeError);
    EXPECT_THROW(WholeNumber(L"1e40"), velkast::errors::RuntimeError);
}
