// Timed loading through the control: with AsyncLoad on, member nodes come
// in slices of twenty from the control's timer while the message loop runs.
#include "TreeViewFixture.h"

#include "SampleProject.h"
#include "TreeReader.h"

#include "TreeViewCore.h"

#include <functional>
#include <string>

namespace codescan::control::testing {
namespace {

using velkast::com::Variant;
using namespace codescan::win::testing;

std::string ClassWithFunctions(const std::string& name, int count)
{
    std::string text = "class " + name + "\n{\npublic:\n";
    for (int i = 0; i < count; ++i)
        text += "    void f" + std::to_string(100 + i) + "();\n";
    return text + "};\n";
}

class TimedLoadTest : public TreeViewTest {
protected:
    HWND TimerWindow() const { return GetWindow(site_->ControlWindow(), GW_CHILD); }

    // Runs the message loop for `milliseconds`, or until `onMessage`, which
    // sees each message after it was dispatched, answers true. The times the
    // tests give are upper bounds for a loaded machine: a passing wait returns
    // as soon as its condition holds.
    void Pump(DWORD milliseconds, const std::function<bool(const MSG&)>& onMessage)
    {
        const DWORD deadline = GetTickCount() + milliseconds;
        while (GetTickCount() < deadline) {
            MSG message;
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
            if (onMessage(message))
                return;
        }
    }
};

TEST_F(TimedLoadTest, FortyFiveQueuedMembersAppearTwentyTwentyFiveOverThreeTicks)
{
    ActivateControl();
    WriteFile(folder_, "big.h", ClassWithFunctions("Big", 45));
    ASSERT_EQ(control_.Put(L"AsyncLoad", Variant(true)), S_OK);
    LoadSample();
    ASSERT_EQ(Files().Call(L"Add", {Variant(Path("big.h")), Variant(short{2})}), S_OK);
    // Reading the flag restarts timed loading with an empty queue; expanding
    // the class then queues its members.
    EXPECT_TRUE(NumberOf(Get(L"AsyncLoad")));
    HTREEITEM big = ExpandedClassNode("Big");
    ASSERT_TRUE(big);
    EXPECT_EQ(ChildNodes(classView_, big).size(), 0u);

    // Until all are shown, then a while longer: no tick follows the third.
    std::vector<size_t> counts;
    const auto noteTicks = [&](const MSG& message) {
        if (message.message == WM_TIMER && message.hwnd == TimerWindow())
            counts.push_back(ChildNodes(classView_, big).size());
        return !counts.empty() && counts.back() == 45;
    };
    Pump(30000, noteTicks);
    Pump(300, [&](const MSG& message) {
        noteTicks(message);
        return false;
    });
    EXPECT_EQ(counts, (std::vector<size_t>{20, 40, 45}));

    // Loading has stopped: later members are added at once.
    WriteFile(folder_, "more.h", ClassWithFunctions("More", 3));
    ASSERT_EQ(Files().Call(L"Add", {Variant(Path("more.h")), Variant(short{2})}), S_OK);
    HTREEITEM more = ExpandedClassNode("More");
    EXPECT_EQ(ChildNodes(classView_, more).size(), 3u);
}

TEST_F(TimedLoadTest, ReadingAsyncLoadEmptiesTheQueue)
{
    ActivateControl();
    WriteFile(folder_, "big.h", ClassWithFunctions("Big", 30));
    ASSERT_EQ(control_.Put(L"AsyncLoad", Variant(true)), S_OK);
    LoadSample();
    ASSERT_EQ(Files().Call(L"Add", {Variant(Path("big.h")), Variant(short{2})}), S_OK);
    EXPECT_TRUE(NumberOf(Get(L"AsyncLoad")));
    HTREEITEM big = ExpandedClassNode("Big");
    EXPECT_TRUE(NumberOf(Get(L"AsyncLoad")));
    bool ticked = false;
    Pump(30000, [&](const MSG& message) {
        ticked = message.message == WM_TIMER && message.hwnd == TimerWindow();
        return ticked;
    });
    EXPECT_TRUE(ticked);
    EXPECT_EQ(ChildNodes(classView_, big).size(), 0u);
}

TEST_F(TimedLoadTest, ALargeProjectLoadsWithoutBlockingTheMessageLoop)
{
    // The project file is written by the model alone, without any tree.
    {
        TreeViewCore writer;
        writer.NewProject(folder_ + "large.vkp", 0, 1);
        for (int i = 0; i < 300; ++i) {
            const std::string name = "part" + std::to_string(i) + ".h";
            WriteFile(folder_, name, ClassWithFunctions("Part" + std::to_string(i), 4));
            ASSERT_TRUE(writer.files().Add(folder_ + name, 2));
        }
        WriteFile(folder_, "wide.h", ClassWithFunctions("Wide", 60));
        ASSERT_TRUE(writer.files().Add(folder_ + "wide.h", 2));
        ASSERT_TRUE(writer.Save());
    }

    ActivateControl();
    ASSERT_EQ(control_.Put(L"AsyncLoad", Variant(true)), S_OK);
    ASSERT_EQ(NumberOf(Call(L"Load", {Variant(Path("large.vkp"))})), -1);
    EXPECT_EQ(ChildNodes(classView_, ProjectNode()).size(), 301u);
    EXPECT_TRUE(NumberOf(Get(L"AsyncLoad")));

    HTREEITEM wide = ExpandedClassNode("Wide");
    ASSERT_TRUE(wide);
    EXPECT_EQ(ChildNodes(classView_, wide).size(), 0u);
    // A message posted after each slice is handled before the next slice.
    std::vector<size_t> shownWhenHandled;
    Pump(30000, [&](const MSG& message) {
        if (message.message == WM_TIMER && message.hwnd == TimerWindow())
            PostMessageW(host_, WM_APP, 0, 0);
        if (message.message != WM_APP)
            return false;
        shownWhenHandled.push_back(ChildNodes(classView_, wide).size());
        return shownWhenHandled.back() == 60;
    });
    EXPECT_EQ(shownWhenHandled, (std::vector<size_t>{20, 40, 60}));
    EXPECT_EQ(ChildNodes(classView_, wide).size(), 60u);
}

} // namespace
} // namespace codescan::control::testing
