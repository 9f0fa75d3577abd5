// libFuzzer target: any bytes as a polygon's "Nodes" blob with the count its
// first four bytes state, decoded, edited and read through a form.
#include "Bytes.h"
#include "FormDocument.h"
#include "ShapeNodes.h"
#include "Surface.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The count takes four bytes; with exactly four the blob is empty.
    if (size < 4)
        return 0;
    const designpad::ByteView input(data, size);
    const std::int32_t count = designpad::ReadI32(input, 0);
    const designpad::Bytes blob(input.begin() + 4, input.end());

    // The count is not matched to the blob's size beforehand, so DecodeNodes also meets negative
    // and oversized counts. The edits run only on a list it accepted.
    if (std::optional<designpad::NodeList> nodes = designpad::DecodeNodes(blob, count)) {
        designpad::NormalizationOf(*nodes, 80, 40);
        designpad::NodesText(*nodes);
        designpad::DragNode(*nodes, 0, {count, -count}, 80, 40, true);
        designpad::InsertNodeAfter(*nodes, 1, 80, 40, 3, 5);
        designpad::DeleteNode(*nodes, 0);
    }

    // A side file with one blob: its number 1, its length, then its bytes. BLOB:1 in the text
    // below points at it.
    designpad::Bytes image;
    designpad::AppendU32(image, 1);
    designpad::AppendU32(image, static_cast<std::uint32_t>(blob.size()));
    image.insert(image.end(), blob.begin(), blob.end());
    // The size is the 80 by 40 of the direct calls above, so both paths work on the same blob,
    // count and rectangle.
    const std::string text = "BeginForm Form\r\nEndForm\r\nBeginControl Shape!Poly\r\n(Name) = P\r\n(Width) = 80\r\n"
                             "(Height) = 40\r\nNodeCount = "
        + std::to_string(count) + "\r\nNodes = BLOB:1\r\nEndControl\r\n";
    designpad::Surface surface;
    designpad::FormDocument form(surface);
    // The count check keeps Site(0) from being asked for when the form ended up without its
    // polygon.
    if (form.ReadForm(text, designpad::ByteView(image)) && form.Sites().Count() == 1) {
        form.Sites().Site(0).SetSelected(true);
        form.Sites().Site(0).SetSelected(false);
        form.WriteForm();
    }
    return 0;
}
