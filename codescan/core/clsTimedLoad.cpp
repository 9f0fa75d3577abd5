// Timed loading of the class tree: member nodes shown in slices from a timer.
#include "clsTimedLoad.h"

namespace codescan {

// Spreads the showing of member nodes over timer ticks. AddFunction and AddVariable append to one
// queue, and Tick hands its entries to the target in the order they were added. Init must come
// first, and entries must be added after switching on, because SetEnabled empties the queue.
void clsTimedLoad::Init(MemberNodeTarget& target, LoadTimer& timer)
{
    target_ = &target;
    timer_ = &timer;
    SetEnabled(false);
}

bool clsTimedLoad::Enabled() const
{
    return timer_ && timer_->Enabled();
}

void clsTimedLoad::SetEnabled(bool enabled)
{
    if (enabled && timer_)
        timer_->SetInterval(StartInterval);
    queue_.clear();
    readPosition_ = 0;
    if (timer_)
        timer_->SetEnabled(enabled);
}

void clsTimedLoad::AddFunction(std::shared_ptr<clsOneItem> item, std::shared_ptr<clsClassObject> cls,
                               std::shared_ptr<clsOneFile> file)
{
    queue_.push_back({true, std::move(item), std::move(cls), std::move(file)});
}

void clsTimedLoad::AddVariable(std::shared_ptr<clsOneItem> item, std::shared_ptr<clsClassObject> cls,
                               std::shared_ptr<clsOneFile> file)
{
    queue_.push_back({false, std::move(item), std::move(cls), std::move(file)});
}

void clsTimedLoad::Tick()
{
    if (timer_)
        timer_->SetInterval(SliceInterval);
    for (int shown = 0; shown < EntriesPerTick; ++shown) {
        // With exactly 20 entries queued, one tick shows them and the next one switches the timer
        // off.
        if (readPosition_ >= queue_.size()) {
            SetEnabled(false);
            return;
        }
        // Taking the entry out and advancing first keeps its objects alive even if the target
        // changes the queue during the call.
        Entry entry = std::move(queue_[readPosition_++]);
        if (!target_)
            continue;
        if (entry.isFunction)
            target_->ShowFunctionNode(*entry.item, *entry.cls, *entry.file);
        else
            target_->ShowVariableNode(*entry.item, *entry.cls, *entry.file);
    }
}

} // namespace codescan
