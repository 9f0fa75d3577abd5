// The types still to write in one-coclass mode: the coclass, every enum of
// the library, and whatever the written types use, by GUID alone, at most
// 512 of them.
#pragma once

#include "TypeLibraryTypes.h"

#include <vector>

namespace velkast::libsift {

class WorkList {
public:
    static constexpr size_t Capacity = 512;

    struct Entry {
        Guid guid;
        int kind = 0;
        bool pending = true;
    };

    // Allocates the whole list; throws std::bad_alloc when it cannot.
    WorkList();

    // Appends a pending entry, unless the list is full or holds the GUID.
    void Add(const Guid& guid, int kind);

    std::vector<Entry>& Entries() { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace velkast::libsift
