// StoreRegistry: the process's table of live line stores, so that a store
// can be handed between controls as an opaque number (the Cache property)
// that is checked against the table instead of being trusted as an address.
#pragma once

#include "LineStore.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace velkast::hilitor {

using StoreHandle = std::int32_t;

class StoreRegistry {
public:
    // The one table that every control of the process shares.
    static StoreRegistry& Process();

    // The store's handle, never 0; a store registered twice keeps its first
    // handle. Handles are not reused, so a stale one matches no later store.
    StoreHandle Register(const std::shared_ptr<LineStore>& store);
    // The live store behind a handle, or none for 0, an unknown number or a
    // store that no control holds any more.
    std::shared_ptr<LineStore> Find(StoreHandle handle);

private:
    void ForgetDeadStores();

    std::mutex lock_;
    std::map<StoreHandle, std::weak_ptr<LineStore>> stores_;
    StoreHandle nextHandle_ = 1;
};

}  // namespace velkast::hilitor
