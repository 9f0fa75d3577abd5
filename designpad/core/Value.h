// Value: what the core passes where the controls pass a VARIANT. It holds
// nothing, a 32-bit integer, a text, a font, a picture, or an object slot that
// is empty (a null object, which the form writer skips).
#pragma once

#include "Bytes.h"
#include "FontDescription.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace designpad {

// A picture as its own save-to-stream writes it; the core keeps the bytes.
struct Picture {
    Bytes stream;
    friend bool operator==(const Picture&, const Picture&) = default;
};

struct NullObject {
    friend bool operator==(const NullObject&, const NullObject&) = default;
};

class Value {
public:
    Value() = default;
    static Value Long(std::int32_t value) { return Value(value); }
    static Value Text(std::string text) { return Value(std::move(text)); }
    static Value Font(FontDescription font) { return Value(std::move(font)); }
    static Value PictureValue(Picture picture) { return Value(std::move(picture)); }
    static Value Null() { return Value(NullObject {}); }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(data_); }
    bool IsNullObject() const { return std::holds_alternative<NullObject>(data_); }
    bool IsObject() const { return IsFont() || IsPicture() || IsNullObject(); }
    bool IsFont() const { return std::holds_alternative<FontDescription>(data_); }
    bool IsPicture() const { return std::holds_alternative<Picture>(data_); }
    bool IsText() const { return std::holds_alternative<std::string>(data_); }

    const FontDescription* AsFont() const { return std::get_if<FontDescription>(&data_); }
    const Picture* AsPicture() const { return std::get_if<Picture>(&data_); }

    // The value as a long: an integer as it is, a text read as a decimal
    // number (blanks around it allowed); nothing for anything else.
    std::optional<std::int32_t> ToLong() const;
    // The value as a text: an integer in decimal, a text as it is, a font by
    // its face name (its default member), nothing as an empty text; a picture
    // or a null object has no text.
    std::optional<std::string> ToText() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    template <typename T>
    explicit Value(T&& data)
        : data_(std::forward<T>(data))
    {
    }

    std::variant<std::monostate, std::int32_t, std::string, FontDescription, Picture, NullObject> data_;
};

// A decimal long read from text, as the platform's conversion does it;
// nothing when the text is not a number or does not fit in 32 bits.
std::optional<std::int32_t> ParseLong(std::string_view text);

// A 64-bit result saturated to the 32-bit range.
std::int32_t ClampToLong(std::int64_t value);

// The decimal number at the start of a text ("2 - Sunken" gives 2, blanks
// before it skipped), as the C run-time reads it: 0 when there is none.
std::int32_t LeadingNumber(std::string_view text);

} // namespace designpad
