// libFuzzer target of the template store's reader: any bytes must read or be
// refused as damaged, and what reads must answer its index lookups.
#include "StoreKeys.h"
#include "TemplateStore.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const tabulo::TemplateStore store = tabulo::ReadTemplateStore(text);
        for (const tabulo::StoreTable& table : store.tables) {
            for (const tabulo::StoreIndex& index : table.indexes)
                tabulo::RowsInIndexOrder(table, index);
        }
    } catch (const tabulo::StoreDamage&) {
    }
    return 0;
}
