// Dispatch ids as text: written in upper-case hexadecimal, and the answer to
// the wizard's "C&hange DISPID" question, an id typed in hexadecimal after
// "0x" or as a decimal number. A dispatch id is a 32-bit
// number; an answer whose value lies outside 32 bits is refused like any
// other answer that is no number, so that nothing wraps round.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cbuilder::comexport {

// The id in upper-case hexadecimal digits, a negative one as its 32-bit two's
// complement (-1 gives eight F).
std::string HexDispId(std::int32_t id);

struct DispIdAnswer {
    // The new id; nothing when the answer changes nothing.
    std::optional<std::int32_t> value;
    // The message that refuses the answer; empty when it is not refused.
    std::string refusal;
};

// Upper-cased, "0X" followed by hexadecimal digits is read as a 32-bit
// pattern (eight F digits are -1); "0X" alone and an empty answer change
// nothing; any other answer must be a number (rounded to a whole one) within
// 32 bits. A refusal is the upper-cased answer followed by " is not a hex
// number!" or " is not a number!".
DispIdAnswer ReadDispIdAnswer(std::string_view answer);

} // namespace cbuilder::comexport
