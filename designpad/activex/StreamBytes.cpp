// Memory streams over global memory and the bytes they hold.
#include "StreamBytes.h"

#include <cstring>

using velkast::com::ComPtr;

namespace designpad::win {

// Creates memory streams, copies their contents out and fills new ones from stored bytes. The TRUE
// argument makes the stream own its global memory and free it on the last release, which is why
// BytesOfStream copies the bytes and never frees the handle.
ComPtr<IStream> NewMemoryStream()
{
    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive())))
        return {};
    return stream;
}

std::optional<Bytes> BytesOfStream(IStream* stream)
{
    HGLOBAL memory = nullptr;
    STATSTG status = {};
    if (!stream || FAILED(GetHGlobalFromStream(stream, &memory)) || FAILED(stream->Stat(&status, STATFLAG_NONAME)))
        return std::nullopt;
    // The length comes from Stat because the global block may be larger than what was written.
    const auto size = static_cast<std::size_t>(status.cbSize.QuadPart);
    Bytes bytes(size);
    // An empty stream gives empty bytes, not a failure, without locking the block.
    if (size > 0) {
        const void* data = GlobalLock(memory);
        if (!data)
            return std::nullopt;
        std::memcpy(bytes.data(), data, size);
        GlobalUnlock(memory);
    }
    return bytes;
}

ComPtr<IStream> StreamOverBytes(ByteView bytes)
{
    ComPtr<IStream> stream = NewMemoryStream();
    ULONG written = 0;
    if (!stream || (!bytes.empty() && FAILED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written))))
        return {};
    // Writing left the position at the end; without this rewind a reader would find no data.
    const LARGE_INTEGER start = {};
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    return stream;
}

} // namespace designpad::win
