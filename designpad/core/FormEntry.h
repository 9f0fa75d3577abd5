// One kept line of a parsed form text: its name, value and line code.
#pragma once

#include <cstdint>
#include <string>

namespace designpad {

// Line codes of the parsed form. 256-262 share their numbers with the
// pseudo-property type codes of the property sets.
enum LineCode : std::int32_t {
    kLineProperty = 12,
    kLineWidth = 256,
    kLineHeight = 257,
    kLineLeft = 258,
    kLineTop = 259,
    kLineClass = 260,
    kLineName = 261,
    kLineUserProperty = 262,
    kLineBeginForm = 4096,
    kLineEndForm = 4097,
    kLineBeginControl = 4098,
    kLineEndControl = 4099,
    kLineBeginFont = 4100,
    kLineEndFont = 4101,
    kLineBeginEvents = 4103,
    kLineEndEvents = 4104,
    kLineBeginUserProp = 4105,
    kLineEndUserProp = 4106,
};

inline bool IsKeywordCode(std::int32_t code)
{
    return code >= kLineBeginForm;
}
inline bool IsPseudoCode(std::int32_t code)
{
    return code >= kLineWidth && code <= kLineUserProperty;
}

struct FormEntry {
    std::string name; // emptied when the entry is consumed
    std::string value;
    std::int32_t code = 0;
};

} // namespace designpad
