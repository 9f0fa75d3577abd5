// Decoding compiled resource files.
#include "CompiledResources.h"

#include <stdexcept>

namespace cbuilder::resources::testing {

namespace {

// Walks a .res file entry by entry and decodes menus, accelerator tables and strings into maps by
// numeric name or ID. One Reader takes an entry's header; a second, bounded to the entry's data,
// goes to ReadResource, which chooses the decoding by type. Other types are only listed as
// present. A word that would cross a Reader's bound throws, so cut-off data ends the reading.
constexpr std::uint16_t MenuType = 4;
constexpr std::uint16_t StringType = 6;
constexpr std::uint16_t AcceleratorType = 9;
constexpr std::uint16_t PopupFlag = 0x10;
constexpr std::uint16_t EndFlag = 0x80;

// Refers to the bytes without copying them, so they must outlive it. A copy moves on its own,
// which lets ReadResource take one by value.
class Reader {
public:
    Reader(const std::string& bytes, std::size_t begin, std::size_t end) : bytes_(bytes), pos_(begin), end_(end) {}

    bool AtEnd() const { return pos_ >= end_; }
    std::size_t Position() const { return pos_; }

    std::uint16_t Word()
    {
        if (pos_ + 2 > end_)
            throw std::runtime_error("truncated resource");
        const auto low = static_cast<unsigned char>(bytes_[pos_]);
        const auto high = static_cast<unsigned char>(bytes_[pos_ + 1]);
        pos_ += 2;
        return static_cast<std::uint16_t>(low | high << 8);
    }
    std::uint32_t Dword()
    {
        // Read in a statement of its own, because the order of two Word() calls within one
        // expression is not fixed.
        const std::uint32_t low = Word();
        return low | static_cast<std::uint32_t>(Word()) << 16;
    }
    // A zero-terminated UTF-16 text, its ASCII characters kept.
    std::string Text()
    {
        std::string text;
        for (std::uint16_t c = Word(); c != 0; c = Word())
            text += static_cast<char>(c);
        return text;
    }
    // A numeric name (0xFFFF and the number); a named one gives 0.
    std::uint16_t Name()
    {
        if (Word() == 0xFFFF)
            return Word();
        // The word was the first character of a text name, so it is given back before the text is
        // skipped.
        pos_ -= 2;
        Text();
        return 0;
    }
    void AlignToDword() { pos_ = (pos_ + 3) & ~std::size_t(3); }

private:
    const std::string& bytes_;
    std::size_t pos_;
    std::size_t end_;
};

void ReadMenuLevel(Reader& data, int level, std::vector<CompiledMenuItem>& items)
{
    for (;;) {
        CompiledMenuItem item;
        item.level = level;
        item.flags = data.Word();
        // A popup has no ID in the file; its text follows the flags directly, and id stays 0.
        if (!(item.flags & PopupFlag))
            item.id = data.Word();
        item.text = data.Text();
        items.push_back(item);
        // A popup's children come right after it, in the file and in the flat list. The end flag
        // is tested after them, since a popup can itself be the last item of its level.
        if (item.flags & PopupFlag)
            ReadMenuLevel(data, level + 1, items);
        if (item.flags & EndFlag)
            return;
    }
}

void ReadResource(CompiledResources& out, std::uint16_t type, std::uint16_t name, Reader data)
{
    out.present.insert({type, name});
    if (type == MenuType) {
        data.Dword();   // version and header size
        ReadMenuLevel(data, 0, out.menus[name]);
    } else if (type == AcceleratorType) {
        // The table ends where its data ends. An entry is four words, the last of them padding.
        while (!data.AtEnd()) {
            CompiledAccel accel;
            accel.flags = data.Word();
            accel.key = data.Word();
            accel.id = data.Word();
            data.Word();
            out.accelerators[name].push_back(accel);
        }
    } else if (type == StringType) {
        // A block holds 16 strings, each after its length. Block 7 starts at ID (7 - 1) * 16 = 96,
        // so its string at i = 3 has ID 99. A length of 0 means there is no such string.
        for (int i = 0; i < 16; ++i) {
            const std::uint16_t length = data.Word();
            std::string text;
            for (std::uint16_t c = 0; c < length; ++c)
                text += static_cast<char>(data.Word());
            if (length > 0)
                out.strings[static_cast<std::uint16_t>((name - 1) * 16 + i)] = text;
        }
    }
}

} // namespace

CompiledResources ReadCompiledResources(const std::string& bytes)
{
    CompiledResources out;
    std::size_t pos = 0;
    while (pos + 8 <= bytes.size()) {
        Reader header(bytes, pos, bytes.size());
        const std::uint32_t dataSize = header.Dword();
        const std::uint32_t headerSize = header.Dword();
        const std::uint16_t type = header.Name();
        const std::uint16_t name = header.Name();
        // Taken from the stored header size, as more header fields follow the two names.
        const std::size_t data = pos + headerSize;
        if (data + dataSize > bytes.size())
            throw std::runtime_error("not a compiled resource file");
        // Entries without data, such as the one that opens a .res file, do not count as present.
        if (dataSize > 0)
            ReadResource(out, type, name, Reader(bytes, data, data + dataSize));
        // Entries start at multiples of 4: data ending at 45 puts the next one at 48.
        pos = (data + dataSize + 3) & ~std::size_t(3);
    }
    return out;
}

} // namespace cbuilder::resources::testing
