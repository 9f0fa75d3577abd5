// KeyIndex: the text index shared between the thread that builds it and the
// threads that look keys up in it. Every step takes the lock for its own
// duration; a look-up holds the tree it started in, so a new build never
// frees a node that a look-up is still on, and a superseded build stops.
#pragma once

#include "IndexTree.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>

namespace scanrep {

class KeyIndex {
public:
    // A place in one edition of the index; `node` is null for none. The node's
    // entry may be read without the lock: entries never change once inserted.
    struct Position {
        std::shared_ptr<const IndexTree> tree;
        const IndexNode* node = nullptr;
        explicit operator bool() const { return node != nullptr; }
    };
    using Build = std::shared_ptr<IndexTree>;
    using Ticket = std::uint64_t;

    // Claims the right to the next edition; a later claim supersedes it.
    // Claimed when a load is asked for, so that loads take effect in the
    // order they were asked for, whichever thread gets going first.
    Ticket ReserveBuild();
    // Starts a new, empty edition of the index and makes it the current one;
    // any build still filling an earlier edition is superseded. Null (and
    // nothing changes) when a later ticket has been reserved.
    Build StartBuild(Ticket ticket);
    // Adds an entry to the build's edition while it is current; answers false
    // (and adds nothing) once a later build has superseded it.
    bool Insert(const Build& build, IndexEntry entry);

    Position FindEqual(std::string_view key) const;
    Position FindPrefix(std::string_view prefix) const;
    Position Next(const Position& position) const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<IndexTree> current_ = std::make_shared<IndexTree>();
    Ticket lastTicket_ = 0;
};

} // namespace scanrep
