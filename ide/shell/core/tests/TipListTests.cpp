// Tables for reading and choosing tips.
#include "TipList.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

TEST(TipList, NonEmptyLinesAreTips)
{
    EXPECT_EQ(ReadTips("one\r\n\r\ntwo\n\nthree"), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(ReadTips("  \n"), (std::vector<std::string>{"  "}));
    EXPECT_TRUE(ReadTips("").empty());
    EXPECT_TRUE(ReadTips("\r\n\n").empty());
    EXPECT_EQ(ReadTips("a\rb\r\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TipList, NextGoesBackToTheFirstAfterTheLast)
{
    EXPECT_EQ(NextTip(3, 3), 1);
    EXPECT_EQ(NextTip(3, 1), 2);
    EXPECT_EQ(NextTip(3, 0), 1);
    EXPECT_EQ(NextTip(0, 0), 0);
}

TEST(TipList, DrawsAnotherTipAndEndsWithASingleOne)
{
    // The random numbers repeat the current tip first, then move on.
    double numbers[] = {0.5, 0.5, 0.0};
    int next = 0;
    const auto random = [&] { return numbers[next++]; };
    EXPECT_EQ(DrawTip(3, 2, random), 1);
    EXPECT_EQ(next, 3);
    // A random number of 1 or more cannot pass the count.
    EXPECT_EQ(DrawTip(3, 0, [] { return 1.0; }), 1);
    // With one tip, current or not, the draw ends at once on it.
    const auto never = []() -> double { ADD_FAILURE() << "drew"; return 0; };
    EXPECT_EQ(DrawTip(1, 1, never), 1);
    EXPECT_EQ(DrawTip(1, 0, never), 1);
    EXPECT_EQ(DrawTip(0, 0, never), 0);
}
