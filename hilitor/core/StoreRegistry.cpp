// StoreRegistry: live stores by handle. The table holds no store alive: the
// engines that show a store own it, and a handle dies with its store.
#include "StoreRegistry.h"

namespace velkast::hilitor {

StoreRegistry& StoreRegistry::Process()
{
    static StoreRegistry registry;
    return registry;
}

StoreHandle StoreRegistry::Register(const std::shared_ptr<LineStore>& store)
{
    std::lock_guard guard(lock_);
    ForgetDeadStores();
    for (const auto& [handle, entry] : stores_) {
        if (entry.lock() == store)
            return handle;
    }
    const StoreHandle handle = nextHandle_++;
    stores_.emplace(handle, store);
    return handle;
}

std::shared_ptr<LineStore> StoreRegistry::Find(StoreHandle handle)
{
    std::lock_guard guard(lock_);
    const auto entry = stores_.find(handle);
    return entry == stores_.end() ? nullptr : entry->second.lock();
}

void StoreRegistry::ForgetDeadStores()
{
    std::erase_if(stores_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace velkast::hilitor
