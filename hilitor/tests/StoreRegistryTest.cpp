// The table of live stores behind the Cache property: only a registered,
// living store is handed out; anything else finds nothing.
#include "EngineFixture.h"
#include "StoreRegistry.h"

#include <climits>

namespace velkast::hilitor::testing {
namespace {

TEST(StoreRegistry, HandsOutARegisteredStoreByItsHandle)
{
    StoreRegistry registry;
    auto store = std::make_shared<LineStore>();
    auto other = std::make_shared<LineStore>();
    const StoreHandle handle = registry.Register(store);
    const StoreHandle otherHandle = registry.Register(other);
    EXPECT_NE(handle, 0);
    EXPECT_NE(handle, otherHandle);
    EXPECT_EQ(registry.Register(store), handle);
    EXPECT_EQ(registry.Find(handle), store);
    EXPECT_EQ(registry.Find(otherHandle), other);
}

TEST(StoreRegistry, AnswersNothingForNumbersItDidNotHandOut)
{
    StoreRegistry registry;
    auto store = std::make_shared<LineStore>();
    const StoreHandle handle = registry.Register(store);
    // The address of a store, as earlier versions handed it out, is no handle.
    const auto address = static_cast<StoreHandle>(reinterpret_cast<std::uintptr_t>(store.get()));
    for (StoreHandle wrong : {0, -1, handle + 1, INT_MIN, INT_MAX, address}) {
        if (wrong != handle)
            EXPECT_EQ(registry.Find(wrong), nullptr) << wrong;
    }
}

TEST(StoreRegistry, ForgetsAStoreWhenNoOneHoldsItAndNeverReusesItsHandle)
{
    StoreRegistry registry;
    auto store = std::make_shared<LineStore>();
    const StoreHandle handle = registry.Register(store);
    store.reset();
    EXPECT_EQ(registry.Find(handle), nullptr);
    auto later = std::make_shared<LineStore>();
    EXPECT_NE(registry.Register(later), handle);
    EXPECT_EQ(registry.Find(handle), nullptr);
}

// A control that shows another control's store keeps it alive after the
// control that created it is gone.
TEST(StoreRegistry, AStoreOutlivesItsEngineWhileAnotherEngineUsesIt)
{
    FixedWidthMeasurer measurer(8, 16);
    RecordingObserver observer;
    MemoryClipboard clipboard;
    EditorEngine user(measurer, observer, clipboard);
    StoreHandle handle = 0;
    {
        EditorEngine owner(measurer, observer, clipboard);
        owner.SetLine(1, "kept");
        handle = StoreRegistry::Process().Register(owner.SharedOwnStore());
        user.UseStore(StoreRegistry::Process().Find(handle));
    }
    EXPECT_EQ(user.LineText(1), "kept");
    EXPECT_NE(StoreRegistry::Process().Find(handle), nullptr);
    user.UseStore(nullptr);
    EXPECT_EQ(StoreRegistry::Process().Find(handle), nullptr);
}

}  // namespace
}  // namespace velkast::hilitor::testing
