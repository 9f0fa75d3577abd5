// An enumeration the design surface fills by name: the builder hands the
// enumerating member a collector object sized for the count it asked for
// first, and reads the entries back.
#pragma once

#include "LateBound.h"
#include "clsEnumerator.h"

#include <vector>

namespace cbuilder::codegen {

// The entries that object's enumerating member gives the collector, room
// made for count of them.
std::vector<designpad::EnumeratedEntry> EnumeratedBy(win::DispatchDriver& object,
                                                            const wchar_t* enumMember, long count);

} // namespace cbuilder::codegen
