// libFuzzer target: any bytes as a side file, read directly and under a form
// whose text points at its blobs.
#include "BlobStore.h"
#include "FormDocument.h"
#include "Surface.h"

#include <cstddef>
#include <cstdint>

namespace {

const char kForm[] = "BeginForm Form\r\nPicture = BLOB:1\r\nEndForm\r\n"
                     "BeginControl Shape!Poly\r\nNodeCount = 3\r\nNodes = BLOB:2\r\nEndControl\r\n"
                     "BeginControl Some.Control\r\nProps = BLOB:3\r\nEndControl\r\nEndForm\r\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const designpad::ByteView image(data, size);
    designpad::BlobStore store = designpad::BlobStore::ForReading(image);
    for (std::uint32_t n = 0; n <= store.Count() + 1; ++n) {
        std::optional<designpad::Bytes> blob = store.OpenBlob(n);
        if (blob && blob->size() != store.GetBlobSize(n))
            __builtin_trap();
    }
    designpad::Surface surface;
    designpad::FormDocument form(surface);
    form.ReadForm(kForm, image);
    form.WriteForm();
    return 0;
}
