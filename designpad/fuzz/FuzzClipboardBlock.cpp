// libFuzzer target: any bytes pasted as the designer's clipboard block, then
// the pasted sites copied and duplicated.
#include "ClipboardBlock.h"
#include "FormDocument.h"
#include "Surface.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    designpad::Surface surface;
    designpad::FormDocument form(surface);
    form.Sites().CreateControl("Control!Label", "", {0, 0, 40, 20});
    if (!form.Paste(designpad::ByteView(data, size)))
        return 0;
    if (std::optional<designpad::Bytes> block = form.Copy()) {
        if (!designpad::UnpackClipboardBlock(*block))
            __builtin_trap();
        form.Duplicate();
    }
    return 0;
}
