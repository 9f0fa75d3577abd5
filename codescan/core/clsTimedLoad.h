// Timed loading of the class tree: member nodes wait in a queue and are
// shown in slices from the control's timer, so the user interface stays
// responsive while a project opens.
#pragma once

#include <memory>
#include <vector>

namespace codescan {

class clsOneFile;
class clsClassObject;
struct clsOneItem;

// The control's timer, as timed loading drives it.
class LoadTimer {
public:
    virtual ~LoadTimer() = default;
    virtual void SetInterval(int milliseconds) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

// Where the queued member nodes are shown.
class MemberNodeTarget {
public:
    virtual ~MemberNodeTarget() = default;
    virtual void ShowFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) = 0;
    virtual void ShowVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) = 0;
};

class clsTimedLoad {
public:
    static constexpr int StartInterval = 500;
    static constexpr int SliceInterval = 50;
    static constexpr int EntriesPerTick = 20;

    // Links the control and its timer; timed loading starts off.
    void Init(MemberNodeTarget& target, LoadTimer& timer);
    bool Enabled() const;
    // Either way the queue is emptied; switching on restarts at the long interval.
    void SetEnabled(bool enabled);
    void AddFunction(std::shared_ptr<clsOneItem> item, std::shared_ptr<clsClassObject> cls,
                     std::shared_ptr<clsOneFile> file);
    void AddVariable(std::shared_ptr<clsOneItem> item, std::shared_ptr<clsClassObject> cls,
                     std::shared_ptr<clsOneFile> file);
    // One timer tick: shows up to EntriesPerTick queued nodes, and switches
    // timed loading off once the queue is exhausted.
    void Tick();
    size_t Waiting() const { return queue_.size() - readPosition_; }

private:
    struct Entry {
        bool isFunction;
        std::shared_ptr<clsOneItem> item;
        std::shared_ptr<clsClassObject> cls;
        std::shared_ptr<clsOneFile> file;
    };

    MemberNodeTarget* target_ = nullptr;
    LoadTimer* timer_ = nullptr;
    std::vector<Entry> queue_;
    size_t readPosition_ = 0;
};

} // namespace codescan
