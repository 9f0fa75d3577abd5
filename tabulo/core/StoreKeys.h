// The order of the template store's index keys: Null first, numbers by
// value, texts without case, bytes as bytes.
#pragma once

#include "TemplateStore.h"

#include <vector>

namespace tabulo {

// < 0, 0 or > 0.
int CompareStoreValues(const StoreValue& a, const StoreValue& b);

// The row's key under the index compared with the key sought; a key of
// fewer values than the index has compares those alone.
int CompareRowKey(const StoreIndex& index, const std::vector<StoreValue>& row, const std::vector<StoreValue>& key);

// The rows in the index's order (equal keys in file order), as positions.
std::vector<size_t> RowsInIndexOrder(const StoreTable& table, const StoreIndex& index);

} // namespace tabulo
