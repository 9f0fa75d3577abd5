// Timed loading on the window's real timer: queued member nodes appear in
// slices of twenty, one slice a tick, and the timer stops when they are done.
#include "ClassTreeFixture.h"

#include <string>
#include <vector>

namespace codescan::win::testing {
namespace {

std::string ClassWithFunctions(int count)
{
    std::string text = "class Big\n{\npublic:\n";
    for (int i = 0; i < count; ++i)
        text += "    void f" + std::to_string(100 + i) + "();\n";
    return text + "};\n";
}

class TimedLoadTest : public ClassTreeFixture {
protected:
    // Pumps messages until the load timer stops, noting the class node's
    // child count after every tick.
    std::vector<size_t> ChildCountsPerTick(HTREEITEM classNode)
    {
        std::vector<size_t> counts;
        const DWORD deadline = GetTickCount() + 20000;
        while (window_->Timer().Enabled() && GetTickCount() < deadline) {
            MSG message;
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
                continue;
            }
            const bool tick = message.message == WM_TIMER && message.hwnd == window_->Window();
            TranslateMessage(&message);
            DispatchMessageW(&message);
            if (tick)
                counts.push_back(ChildNodes(ClassView(), classNode).size());
        }
        return counts;
    }
};

TEST_F(TimedLoadTest, FortyFiveMembersAppearTwentyTwentyFiveOverThreeTicks)
{
    WriteFile(folder_, "big.h", ClassWithFunctions(45));
    ASSERT_TRUE(core_->files().Add(folder_ + "big.h", FILETYPE_DEFINITION));
    // Every class back to its placeholder, so that expanding hands the members over.
    core_->files().UpdateAllFiles();

    Tree().TimedLoad().SetEnabled(true);
    EXPECT_EQ(window_->Timer().Interval(), clsTimedLoad::StartInterval);
    HTREEITEM big = ExpandedClassNode("Big");
    EXPECT_TRUE(ChildNodes(ClassView(), big).empty()) << "the members wait for the timer";
    EXPECT_EQ(Tree().TimedLoad().Waiting(), 45u);

    EXPECT_EQ(ChildCountsPerTick(big), (std::vector<size_t>{20, 40, 45}));
    EXPECT_FALSE(Tree().TimedLoad().Enabled());
    EXPECT_EQ(window_->Timer().Interval(), clsTimedLoad::SliceInterval);
    const std::vector<std::string> texts = ChildTexts(ClassView(), big);
    EXPECT_EQ(texts.front(), "f100");
    EXPECT_EQ(texts.back(), "f144");

    // Once loading stopped, members are shown at once.
    WriteFile(folder_, "big.h", ClassWithFunctions(46));
    core_->files().item(4)->UpdateFile();
    EXPECT_EQ(ChildNodes(ClassView(), big).size(), 46u);
}

TEST_F(TimedLoadTest, SwitchingOnAgainDropsTheWaitingMembers)
{
    WriteFile(folder_, "big.h", ClassWithFunctions(5));
    ASSERT_TRUE(core_->files().Add(folder_ + "big.h", FILETYPE_DEFINITION));
    core_->files().UpdateAllFiles();
    Tree().TimedLoad().SetEnabled(true);
    HTREEITEM big = ExpandedClassNode("Big");
    ASSERT_EQ(Tree().TimedLoad().Waiting(), 5u);

    Tree().TimedLoad().SetEnabled(true);
    EXPECT_EQ(Tree().TimedLoad().Waiting(), 0u);
    EXPECT_EQ(ChildCountsPerTick(big), (std::vector<size_t>{0}));
    EXPECT_FALSE(Tree().TimedLoad().Enabled());
}

} // namespace
} // namespace codescan::win::testing

namespace codescan::win::testing {
namespace {

// Each member is placed among its siblings without reading the whole child
// list back from the view: asking the view took seconds for a class of a
// couple of hundred members under Wine, where it now takes a fraction of one.
TEST_F(TimedLoadTest, AClassOfTwoHundredMembersExpandsAndUpdatesQuickly)
{
    WriteFile(folder_, "big.h", ClassWithFunctions(200));
    ASSERT_TRUE(core_->files().Add(folder_ + "big.h", FILETYPE_DEFINITION));
    core_->files().UpdateAllFiles();

    const DWORD start = GetTickCount();
    HTREEITEM big = ExpandedClassNode("Big");
    WriteFile(folder_, "big.h", "class Big\n{\npublic:\n    int count;\n" + ClassWithFunctions(200).substr(20));
    core_->files().item(4)->UpdateFile();
    EXPECT_LT(GetTickCount() - start, 3000u);

    const std::vector<std::string> texts = ChildTexts(ClassView(), big);
    ASSERT_EQ(texts.size(), 201u);
    EXPECT_EQ(texts.front(), "f100");
    EXPECT_EQ(texts[199], "f299");
    EXPECT_EQ(texts.back(), "count") << "variables follow the functions";
}

} // namespace
} // namespace codescan::win::testing
