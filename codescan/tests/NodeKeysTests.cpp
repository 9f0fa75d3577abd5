// Node keys, pictures and tags of the class tree, and timed loading in slices.
#include "NodeKeys.h"
#include "ProjectContext.h"
#include "clsClassObject.h"
#include "clsOneFile.h"
#include "clsOneItem.h"
#include "clsTimedLoad.h"

#include <gtest/gtest.h>

namespace codescan {
namespace {

// Checks how names of projects, classes and members become tree keys, picture numbers and tags,
// and how queued members are shown a slice at a time. The key and tag tests pass literal strings
// to free functions and compare whole results, so a changed prefix or digit fails at once. The
// loading tests drive clsTimedLoad with a fake timer and a target that only counts: the loader is
// switched on, members are queued, and each call of Tick stands for one timer event.
TEST(NodeKeys, KeysPicturesAndGroups)
{
    EXPECT_EQ(ProjectNodeKey("MyApp"), "++MyApp");
    EXPECT_EQ(ClassNodeKey("CShape"), "--CShape");
    EXPECT_EQ(PlaceholderKey(ClassNodeKey("CShape")), "--CShape[[");
    EXPECT_EQ(FunctionNodeKey("CShape", "DRAW(CDC*PDC)"), "!!CShape::DRAW(CDC*PDC)");
    EXPECT_EQ(VariableNodeKey("CShape", "m_n"), "**CShape::m_n");
    EXPECT_EQ(ImageForScope(PUBLIC_SCOPE, FunctionPictureBase), 6);
    // An unknown scope takes the same picture as public; protected is one above it.
    EXPECT_EQ(ImageForScope(UNKNOWN_SCOPE, FunctionPictureBase), 6);
    EXPECT_EQ(ImageForScope(PROTECTED_SCOPE, FunctionPictureBase), 7);
    EXPECT_EQ(ImageForScope(PRIVATE_SCOPE, VariablePictureBase), 5);
    EXPECT_EQ(std::string(FileGroupFor(FILETYPE_IMPLEMENTATION).text), "Implementation");
    EXPECT_EQ(FileGroupFor(FILETYPE_DEFINITION).picture, 13);
    EXPECT_EQ(std::string(FileGroupFor(FILETYPE_FORM).key), "Forms");
    EXPECT_EQ(std::string(FileGroupFor(9).key), "other");
}

TEST(NodeKeys, TagsMarkWhichKindsOfFileHoldAMember)
{
    clsOneItem paint;
    paint.Name = "Paint";
    paint.Params = "(CDC* pDC)";
    // The digit in front adds up the kinds of file that hold the member: 2 for the header, 1 for
    // the implementation, so both give 3. The tool tip follows it.
    const std::string fromHeader = MarkTag("", FILETYPE_DEFINITION, FunctionToolTip(paint));
    EXPECT_EQ(fromHeader, "2Paint(CDC* pDC)");
    const std::string fromBoth = MarkTag(fromHeader, FILETYPE_IMPLEMENTATION, FunctionToolTip(paint));
    EXPECT_EQ(fromBoth, "3Paint(CDC* pDC)");
    EXPECT_EQ(ToolTipOfTag(fromBoth), "Paint(CDC* pDC)");

    // Taking the header's 2 from 3 leaves 1, so the node stays. Taking the last 1 leaves nothing
    // and the node must go; a tag without a digit is treated the same way.
    const UnmarkResult headerGone = UnmarkTag(fromBoth, FILETYPE_DEFINITION);
    EXPECT_FALSE(headerGone.removeNode);
    EXPECT_EQ(headerGone.tag, "1Paint(CDC* pDC)");
    EXPECT_TRUE(UnmarkTag(headerGone.tag, FILETYPE_IMPLEMENTATION).removeNode);
    EXPECT_TRUE(UnmarkTag("no digit", FILETYPE_IMPLEMENTATION).removeNode);

    clsOneItem count;
    count.Name = "m_n";
    EXPECT_EQ(VariableToolTip(count), "");
    count.Params = "int";
    EXPECT_EQ(VariableToolTip(count), "int m_n");
}

TEST(NodeKeys, MemberNodesInsertionOrder)
{
    const std::vector<NodeLabel> children{
        {"--A[[", "|"}, {"!!A::ALPHA()", "alpha"}, {"!!A::CHARLIE()", "Charlie"}, {"**A::C", "C"}, {"**A::d", "d"}};
    // Functions sort ignoring case, so "b" goes before "Charlie" at 2. "Zulu" goes after the last
    // function but still ahead of the first variable at 3.
    EXPECT_EQ(FunctionInsertIndex(children, "b"), 2u);
    EXPECT_EQ(FunctionInsertIndex(children, "Zulu"), 3u);
    // b is not less than C ignoring case, but an exact comparison ranks C
    // first, so b goes after C (and before d).
    EXPECT_EQ(VariableInsertIndex(children, "b"), 4u);
    EXPECT_EQ(VariableInsertIndex(children, "B"), 3u);
    EXPECT_EQ(VariableInsertIndex({}, "x"), 0u);
}

TEST(NodeKeys, SelectionByKey)
{
    EXPECT_EQ(SelectedItemTypeOfKey("++Proj"), ST_PROJECT);
    EXPECT_EQ(SelectedItemTypeOfKey("--CShape[["), ST_CLASS);
    EXPECT_EQ(SelectedItemTypeOfKey("!!CShape::DRAW()"), ST_METHOD);
    EXPECT_EQ(SelectedItemTypeOfKey("**CShape::m_n"), ST_VAR);
    EXPECT_EQ(SelectedItemTypeOfKey("implementation"), ST_UNKNOWN);
    // For a method the text comes from the key behind "::", not from the label "Paint".
    EXPECT_EQ(SelectedTextOfNode({"!!CView::PAINT(CDC*PDC)", "Paint"}), "PAINT(CDC*PDC)");
    EXPECT_EQ(SelectedTextOfNode({"--CView", "CView"}), "CView");
}

// Keeps what the loader sets and never fires by itself, so the tests decide when a tick happens.
class FakeTimer : public LoadTimer {
public:
    int interval = 0;
    bool enabled = false;
    void SetInterval(int milliseconds) override { interval = milliseconds; }
    void SetEnabled(bool on) override { enabled = on; }
    bool Enabled() const override { return enabled; }
};

class CountingTarget : public MemberNodeTarget {
public:
    int functions = 0;
    int variables = 0;
    void ShowFunctionNode(clsOneItem&, clsClassObject&, clsOneFile&) override { ++functions; }
    void ShowVariableNode(clsOneItem&, clsClassObject&, clsOneFile&) override { ++variables; }
};

// The timer and the target are declared before the loader, so they outlive it.
class TimedLoadTest : public ::testing::Test {
protected:
    TimedLoadTest() { load.Init(target, timer); }

    void Queue(int count)
    {
        // Every third entry, starting with the first, is a variable: 45 entries give 15 variables
        // and 30 functions. They all share one item, so its use count shows whether the queue
        // still holds references.
        for (int i = 0; i < count; ++i) {
            if (i % 3 == 0)
                load.AddVariable(item, cls, file);
            else
                load.AddFunction(item, cls, file);
        }
    }

    FakeTimer timer;
    CountingTarget target;
    clsTimedLoad load;
    std::shared_ptr<clsOneItem> item = std::make_shared<clsOneItem>();
    std::shared_ptr<clsClassObject> cls = std::make_shared<clsClassObject>();
    std::shared_ptr<clsOneFile> file = std::make_shared<clsOneFile>(std::make_shared<ProjectContext>());
};

TEST_F(TimedLoadTest, ShowsQueuedMembersTwentyATick)
{
    EXPECT_FALSE(load.Enabled());
    load.SetEnabled(true);
    EXPECT_EQ(timer.interval, clsTimedLoad::StartInterval);
    // Queued after switching on, because switching on empties the queue.
    Queue(45);

    load.Tick();
    EXPECT_EQ(timer.interval, clsTimedLoad::SliceInterval);
    EXPECT_EQ(target.functions + target.variables, 20);
    load.Tick();
    EXPECT_EQ(target.functions + target.variables, 40);
    // Five of the 45 still wait after two slices of 20, so the loader must stay on.
    EXPECT_TRUE(load.Enabled());
    load.Tick();
    EXPECT_EQ(target.functions, 30);
    EXPECT_EQ(target.variables, 15);
    // The third tick takes the last five and switches the loader off; a use count of 1 shows that
    // the queue let go of the item.
    EXPECT_FALSE(load.Enabled());
    EXPECT_EQ(item.use_count(), 1);
}

TEST_F(TimedLoadTest, SwitchingOnAgainDropsWhatWaits)
{
    load.SetEnabled(true);
    Queue(5);
    load.SetEnabled(true);
    EXPECT_EQ(load.Waiting(), 0u);
    EXPECT_EQ(item.use_count(), 1);
    // With nothing waiting, a tick shows no node and switches the loader off.
    load.Tick();
    EXPECT_EQ(target.functions + target.variables, 0);
    EXPECT_FALSE(load.Enabled());
}

} // namespace
} // namespace codescan
