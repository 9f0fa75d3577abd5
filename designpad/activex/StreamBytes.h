// Memory streams and the bytes they hold: a fresh stream for an object to
// save itself into, the bytes it wrote, and a stream over stored bytes for
// an object to load itself from.
#pragma once

#include "ComPtr.h"

#include "Bytes.h"

#include <objidl.h>

#include <optional>

namespace designpad::win {

// An empty stream over growing global memory.
velkast::com::ComPtr<IStream> NewMemoryStream();
// Everything written to a memory stream; nothing when it cannot be read.
std::optional<Bytes> BytesOfStream(IStream* stream);
// A stream at its start over a copy of the bytes.
velkast::com::ComPtr<IStream> StreamOverBytes(ByteView bytes);

} // namespace designpad::win
