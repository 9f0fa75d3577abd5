// BlobStore: the numbered blobs of one pass of the form bag. Writing, it
// collects blobs and gives the store image (count, sizes, bytes); reading, it
// serves the blobs of a side file or of a clipboard block's image part.
#pragma once

#include "Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace designpad {

class BlobStore {
public:
    // The size table holds this many blobs; a reader refuses a larger count.
    static constexpr std::uint32_t kMaxBlobs = 255;

    // Write mode, no blobs yet.
    BlobStore() = default;

    // Read mode over a store image. A damaged header (short, a count above
    // kMaxBlobs, a size larger than the image) leaves a store without blobs,
    // so that every blob reference of the pass fails while the text loads.
    static BlobStore ForReading(ByteView image);
    // Read mode without a side file: a store without blobs.
    static BlobStore Empty();

    bool HeaderAccepted() const { return headerAccepted_; }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(sizes_.size()); }

    // Write mode: records the bytes as the next blob and gives its number
    // (from 1). 0 in read mode or when the table is full: the caller must not
    // write a reference then.
    std::uint32_t AddBlob(ByteView bytes);

    // Read mode, 1 <= n <= Count(): the size of blob n; 0 otherwise.
    std::uint32_t GetBlobSize(std::uint32_t n) const;
    // Read mode: a copy of blob n; nothing for a number out of range or a
    // blob that does not lie wholly inside the image.
    std::optional<Bytes> OpenBlob(std::uint32_t n) const;

    // Write mode: the store image, 4 + 4 * count + the bytes.
    Bytes Image() const;

private:
    bool reading_ = false;
    bool headerAccepted_ = false;
    std::vector<std::uint32_t> sizes_;
    Bytes bytes_; // write mode: the collected blobs; read mode: the whole image
};

} // namespace designpad
