// A statement that the structure scan recorded for the statement rules: its
// text, line, class and scope code.
#pragma once

#include <cstdint>
#include <string>

namespace codescan {

// Scope codes beyond the Scope values.
inline constexpr std::uint8_t ClassEndCode = 253;
inline constexpr std::uint8_t BasicVariableCode = 254;

struct RecordedStatement {
    std::string text;
    std::int32_t line = 0;
    // The class on top of the class stack; empty at file level.
    std::string className;
    std::uint8_t scopeCode = 0;
};

} // namespace codescan
