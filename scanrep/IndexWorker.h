// IndexWorker: builds a text index on a thread of its own, which keeps the
// object that started it, and the library, loaded until it has finished.
#pragma once

#include "scanrep/core/KeyIndex.h"

#include <windows.h>
#include <ole2.h>

#include <memory>
#include <string>

namespace scanrep {

// Builds with the ticket reserved when the load was asked for. Answers false
// when the thread cannot be started.
bool StartIndexWorker(std::shared_ptr<KeyIndex> index, KeyIndex::Ticket ticket, std::string path,
                      IUnknown* owner);

} // namespace scanrep
