// GuidText: a GUID written in the C-initialiser form that File.CreateNewIID
// hands out and the type library writer reads back.
#include "GuidText.h"

#include <cstdio>
#include <limits>

namespace scanrep {

// Turns GUID fields into C-initialiser text and such text back into fields. Parsing sends one
// InitializerReader through a fixed sequence of Expect and Number calls whose order is the grammar
// itself. No call is checked on its own: the reader remembers a failure, later calls cannot undo
// it, and ParseGuidInitializer asks ok() once at the end.
std::string FormatGuidInitializer(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                                  std::span<const std::uint8_t, 8> data4)
{
    // The longest text takes 81 characters and the closing zero: 8, 4 and 4 digits for the first
    // three numbers and 2 for each of the eight bytes.
    char text[96];
    std::snprintf(text, sizeof text,
                  "{ 0x%x, 0x%x, 0x%x, { 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x} }",
                  unsigned{data1}, unsigned{data2}, unsigned{data3}, unsigned{data4[0]},
                  unsigned{data4[1]}, unsigned{data4[2]}, unsigned{data4[3]}, unsigned{data4[4]},
                  unsigned{data4[5]}, unsigned{data4[6]}, unsigned{data4[7]});
    return text;
}

namespace {

// Walks the text token by token; any failure leaves it failed for good.
class InitializerReader {
public:
    explicit InitializerReader(std::string_view text) : text_(text) {}

    bool ok() const { return ok_; }

    void Expect(char punctuation)
    {
        SkipBlanks();
        if (ok_ && position_ < text_.size() && text_[position_] == punctuation)
            ++position_;
        else
            ok_ = false;
    }

    // A "0x" number no larger than `limit`.
    std::uint32_t Number(std::uint32_t limit)
    {
        SkipBlanks();
        // position_ never passes the text's size, so substr cannot throw; at the end it gives an
        // empty view, which fails here. "0X" is refused too.
        if (!ok_ || text_.substr(position_, 2) != "0x") {
            ok_ = false;
            return 0;
        }
        position_ += 2;
        std::uint64_t value = 0;
        std::size_t digits = 0;
        while (position_ < text_.size() && HexValue(text_[position_]) >= 0) {
            value = value * 16 + static_cast<std::uint64_t>(HexValue(text_[position_]));
            ++position_;
            // Tested after each digit, so value cannot overflow however many digits follow. With
            // limit 0xFF, "0x100" fails at its third digit, while "0x000ff" passes.
            if (value > limit) {
                ok_ = false;
                return 0;
            }
            ++digits;
        }
        // Refuses a bare "0x".
        if (digits == 0)
            ok_ = false;
        return static_cast<std::uint32_t>(value);
    }

private:
    static int HexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void SkipBlanks()
    {
        // Line breaks are not skipped, so an initialiser spread over several lines fails.
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t'))
            ++position_;
    }

    // Only a view: the characters must outlive the reader.
    std::string_view text_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

} // namespace

std::optional<GuidFields> ParseGuidInitializer(std::string_view text)
{
    InitializerReader reader(text);
    GuidFields fields;
    reader.Expect('{');
    fields.data1 = reader.Number(std::numeric_limits<std::uint32_t>::max());
    reader.Expect(',');
    // The limit passed to Number keeps this narrowing cast from losing bits.
    fields.data2 = static_cast<std::uint16_t>(reader.Number(0xFFFF));
    reader.Expect(',');
    fields.data3 = static_cast<std::uint16_t>(reader.Number(0xFFFF));
    reader.Expect(',');
    reader.Expect('{');
    for (std::size_t i = 0; i < fields.data4.size(); ++i) {
        if (i > 0)
            reader.Expect(',');
        fields.data4[i] = static_cast<std::uint8_t>(reader.Number(0xFF));
    }
    reader.Expect('}');
    reader.Expect('}');
    if (!reader.ok())
        return std::nullopt;
    return fields;
}

} // namespace scanrep
