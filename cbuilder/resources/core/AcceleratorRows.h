// How the accelerator pane shows a table: one list row per entry, with its
// ID, its key with the modifiers before it ("Ctrl+Alt+" and the key without
// its quotes) and its type. Each row keeps the number of its entry; when an
// entry is deleted, the entries below it move up, and so do their rows'
// numbers.
#pragma once

#include "clsResAccel.h"

#include <cstdint>
#include <string>

namespace cbuilder::resources {

// The "Key" and "Type" columns of entry index (from 1).
std::string AcceleratorRowKey(const clsResAccel& accel, std::int32_t index);
std::string AcceleratorRowType(const clsResAccel& accel, std::int32_t index);

// A row's entry number once entry `deleted` is gone: a number below it
// stays, one above it is lowered by one.
std::int32_t EntryAfterDelete(std::int32_t entry, std::int32_t deleted);

} // namespace cbuilder::resources
