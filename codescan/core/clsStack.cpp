// The stack of open classes during a parse.
#include "clsStack.h"

namespace codescan {

// Tracks nested classes as a last-in, first-out list of limited depth, whose top is the innermost
// open class.
bool clsStack::Push(const std::string& name, int level)
{
    if (entries_.size() >= MaxEntries)
        return false;
    entries_.push_back({name, level});
    return true;
}

void clsStack::Pop()
{
    if (!entries_.empty())
        entries_.pop_back();
}

const std::string& clsStack::Data() const
{
    static const std::string empty;
    // The reference points into the top entry, so copy the name before the next Push or Pop.
    return entries_.empty() ? empty : entries_.back().name;
}

int clsStack::Level() const
{
    return entries_.empty() ? -1 : entries_.back().level;
}

} // namespace codescan
