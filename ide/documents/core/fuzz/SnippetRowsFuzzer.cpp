// Feeds array shapes and cells made from the input to the snippet rows
// reader: it must ask only for cells within the bounds and group every row
// it read.
#include "SnippetRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace velkast::documents;

namespace {

// Drives ReadSnippetRows and GroupSnippetRows with shapes and cells decoded from the fuzz input,
// and aborts when a rule is broken. Input hands out the bytes in order and zeros once they run
// out, so short inputs still give a full setup. The shape is read first, then two bytes that steer
// the cell callback, which checks each request against the bounds itself.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    std::vector<ArrayBounds> dimensions(input.Byte() % 4);
    for (ArrayBounds& bounds : dimensions) {
        bounds.lower = static_cast<std::int8_t>(input.Byte());
        // The upper bound runs from lower - 1, an empty dimension, to lower + 38.
        bounds.upper = bounds.lower + (input.Byte() % 40) - 1;
    }
    const std::uint8_t missingCell = input.Byte();
    const std::uint8_t textSeed = input.Byte();
    const SnippetCell cell = [&](long column, long row) -> std::optional<std::string> {
        if (dimensions.size() != 2 || column < dimensions[0].lower || column > dimensions[0].upper ||
            row < dimensions[1].lower || row > dimensions[1].upper)
            std::abort();
        // A value of 0 leaves no cell missing; 33 removes column 1 of row 2, since 31 + 2 is 33.
        if (missingCell != 0 && (column * 31 + row) % 256 == missingCell)
            return std::nullopt;
        return std::string(1, static_cast<char>('A' + (textSeed + row * column) % 3));
    };
    const std::vector<SnippetRow> rows = ReadSnippetRows(dimensions, cell);
    std::size_t grouped = 0;
    for (const SnippetCategory& category : GroupSnippetRows(rows)) {
        if (category.snippets.empty())
            std::abort();
        grouped += category.snippets.size();
    }
    // A row lost or doubled by the grouping shows up in this count.
    if (grouped != rows.size())
        std::abort();
    return 0;
}
