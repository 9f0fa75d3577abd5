// libFuzzer target: any text through the form reader, then the form it gave
// written and read again.
#include "FormDocument.h"
#include "Surface.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A side file whose blobs the text may point at: a picture, two nodes and a
// stream.
const designpad::Bytes kSideFile = {3, 0, 0, 0, 4, 0, 0, 0, 24, 0, 0, 0, 2, 0, 0, 0, 'B', 'M', 0, 0, 1, 0, 0, 0, 2, 0,
    0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 9, 9};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    designpad::Surface surface;
    designpad::FormDocument form(surface);
    if (!form.ReadForm(std::string(reinterpret_cast<const char*>(data), size), designpad::ByteView(kSideFile)))
        return 0;
    std::optional<designpad::FormImage> image = form.WriteForm();
    if (!image)
        return 0;
    designpad::FormDocument again(surface);
    again.ReadForm(image->text, designpad::ByteView(image->sideFile));
    return 0;
}
