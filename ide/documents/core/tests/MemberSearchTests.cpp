// Tables for the search of the caret's class and member, and the counter of
// stale member lists.
#include "MemberSearch.h"

#include <gtest/gtest.h>

using namespace velkast::documents;

namespace {

// CShape with members on lines 10 and 20, CCircle on 40 and 30, Globals on 5.
const std::vector<ClassMembers> kClasses{
    {"CShape", {10, 20}},
    {"CCircle", {40, 30}},
    {"Globals", {5}},
};

}

TEST(MemberSearch, TheCaretsMemberInTheSelectedAndOtherClasses)
{
    struct Case { std::optional<std::size_t> selected; long caret; std::optional<std::size_t> cls, member; };
    const Case cases[] = {
        {0, 10, 0, 0},             // on the member's line
        {0, 15, 0, 0},             // between two members: the one above
        {0, 25, 0, 1},
        {0, 35, 1, 1},             // nearer above in another class
        {0, 45, 1, 0},
        {2, 7, 2, 0},
        {0, 5, 2, 0},              // another class has a member on the line
        {std::nullopt, 22, 0, 1},  // none selected: every class is searched
        {0, 3, 0, std::nullopt},   // above every member: no member
    };
    for (const Case& c : cases) {
        const MemberSearchResult result = FindMemberAtCaret(kClasses, c.selected, c.caret);
        EXPECT_TRUE(result.settled) << c.caret;
        EXPECT_EQ(result.classIndex, c.cls) << c.caret;
        EXPECT_EQ(result.memberIndex, c.member) << c.caret;
    }
}

TEST(MemberSearch, OneClassAndNoClass)
{
    const std::vector<ClassMembers> one{{"Only", {4, 8}}};
    EXPECT_EQ(FindMemberAtCaret(one, 0, 9).memberIndex, 1u);
    EXPECT_EQ(FindMemberAtCaret(one, 0, 2).memberIndex, std::nullopt);
    EXPECT_EQ(FindMemberAtCaret(one, std::nullopt, 6).classIndex, 0u);
    const MemberSearchResult none = FindMemberAtCaret({}, std::nullopt, 6);
    EXPECT_TRUE(none.settled);
    EXPECT_EQ(none.classIndex, std::nullopt);
    // A selection beyond the list counts as none.
    EXPECT_EQ(FindMemberAtCaret(one, 5, 6).classIndex, 0u);
}

TEST(MemberSearch, TwoClassesOnTheCaretsLineStopAtTheRoundBound)
{
    const std::vector<ClassMembers> twins{{"A", {7}}, {"B", {7}}};
    const MemberSearchResult result = FindMemberAtCaret(twins, 0, 7);
    EXPECT_FALSE(result.settled);
    EXPECT_EQ(result.memberIndex, std::nullopt);
    ASSERT_TRUE(result.classIndex.has_value());
}

TEST(MemberSearch, AStaleListIsReadOnTheFirstOfEveryEightMoves)
{
    StaleListCounter counter;
    std::vector<bool> rereads;
    for (int move = 0; move < 17; ++move)
        rereads.push_back(counter.ShouldReread(true, false));
    const std::vector<bool> expected{true, false, false, false, false, false, false, false,
                                     true, false, false, false, false, false, false, false, true};
    EXPECT_EQ(rereads, expected);
    // A list filled from the model, or an unchanged text, starts the count again.
    EXPECT_FALSE(counter.ShouldReread(true, true));
    EXPECT_TRUE(counter.ShouldReread(true, false));
    EXPECT_FALSE(counter.ShouldReread(false, false));
    EXPECT_TRUE(counter.ShouldReread(true, false));
}
