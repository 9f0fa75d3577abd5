// Store image reading, checking and writing.
#include "BlobStore.h"

namespace designpad {

// Builds and takes apart the store image: a 32-bit blob count, one 32-bit size for each blob, then
// the blob bytes end to end. A default-made store collects through AddBlob and is turned into an
// image by Image. ForReading starts from Empty, fills it only if the header holds up, and OpenBlob
// then cuts blobs out of the kept image.
BlobStore BlobStore::Empty()
{
    BlobStore store;
    store.reading_ = true;
    return store;
}

BlobStore BlobStore::ForReading(ByteView image)
{
    BlobStore store = Empty();
    const std::uint64_t length = image.size();
    if (length < 4)
        return store;
    const std::uint32_t count = ReadU32(image, 0);
    if (count > kMaxBlobs)
        return store;
    // The sizes gather in a local table, so a return halfway through a damaged header leaves the
    // store with no blobs at all.
    std::vector<std::uint32_t> sizes;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t offset = 4 + 4 * static_cast<std::uint64_t>(i);
        if (offset + 4 > length)
            return store;
        const std::uint32_t size = ReadU32(image, offset);
        // Each size is checked alone; whether a blob fits behind those before it is left to
        // OpenBlob.
        if (size > length)
            return store;
        sizes.push_back(size);
    }
    store.sizes_ = std::move(sizes);
    store.bytes_.assign(image.begin(), image.end());
    store.headerAccepted_ = true;
    return store;
}

std::uint32_t BlobStore::AddBlob(ByteView bytes)
{
    if (reading_ || sizes_.size() >= kMaxBlobs)
        return 0;
    sizes_.push_back(static_cast<std::uint32_t>(bytes.size()));
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return Count();
}

std::uint32_t BlobStore::GetBlobSize(std::uint32_t n) const
{
    if (!reading_ || n < 1 || n > Count())
        return 0;
    return sizes_[n - 1];
}

std::optional<Bytes> BlobStore::OpenBlob(std::uint32_t n) const
{
    if (!reading_ || n < 1 || n > Count())
        return std::nullopt;
    // With sizes 5, 7 and 2 the bytes start at 4 + 12 = 16, so blob 3 starts at 16 + 5 + 7 = 28
    // and ends at 30.
    std::uint64_t offset = 4 + 4 * static_cast<std::uint64_t>(Count());
    for (std::uint32_t i = 1; i < n; ++i)
        offset += sizes_[i - 1];
    const std::uint64_t size = sizes_[n - 1];
    if (offset + size > bytes_.size())
        return std::nullopt;
    const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
    return Bytes(first, first + static_cast<std::ptrdiff_t>(size));
}

Bytes BlobStore::Image() const
{
    Bytes image;
    image.reserve(4 + 4 * sizes_.size() + bytes_.size());
    AppendU32(image, Count());
    for (std::uint32_t size : sizes_)
        AppendU32(image, size);
    image.insert(image.end(), bytes_.begin(), bytes_.end());
    return image;
}

} // namespace designpad
