// A font as the form file keeps it: the logical-font fields of its font block.
#pragma once

#include <cstdint>
#include <string>

namespace designpad {

struct FontDescription {
    std::string faceName;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::int32_t height = 0; // pixels on the screen, negative for a character height
    std::int32_t weight = 400;

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

} // namespace designpad
