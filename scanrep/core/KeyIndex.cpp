// KeyIndex: the text index shared between the thread that builds it and the
// threads that look keys up in it.
#include "KeyIndex.h"

namespace scanrep {

// Publishes editions of one index under a single mutex: a reserved ticket becomes a new tree in
// StartBuild, Insert fills that tree while it is current, and look-ups answer a node together with
// the tree that owns it.
KeyIndex::Ticket KeyIndex::ReserveBuild()
{
    std::lock_guard lock(mutex_);
    return ++lastTicket_;
}

KeyIndex::Build KeyIndex::StartBuild(Ticket ticket)
{
    auto build = std::make_shared<IndexTree>();
    std::lock_guard lock(mutex_);
    if (ticket != lastTicket_)
        return nullptr;
    current_ = build;
    return build;
}

bool KeyIndex::Insert(const Build& build, IndexEntry entry)
{
    std::lock_guard lock(mutex_);
    // current_ is never null, so the null Build of a refused StartBuild is turned away here too.
    if (build != current_)
        return false;
    build->Insert(std::move(entry));
    return true;
}

KeyIndex::Position KeyIndex::FindEqual(std::string_view key) const
{
    std::lock_guard lock(mutex_);
    return {current_, current_->FindEqual(key)};
}

KeyIndex::Position KeyIndex::FindPrefix(std::string_view prefix) const
{
    std::lock_guard lock(mutex_);
    // On a miss this may be a node without the prefix, so callers have to compare its key.
    return {current_, current_->FindPrefix(prefix)};
}

KeyIndex::Position KeyIndex::Next(const Position& position) const
{
    std::lock_guard lock(mutex_);
    if (!position.node)
        return {position.tree, nullptr};
    return {position.tree, IndexTree::Next(position.node)};
}

} // namespace scanrep
