// A failing read of the library: ends the walk with its text.
#pragma once

#include <string>

namespace velkast::libsift {

struct WalkFailure {
    std::string text;
};

// The value a read gave, or the failure with its text.
template <class Value>
Value Required(Value value, const char* failureText)
{
    if (!value)
        throw WalkFailure {failureText};
    return value;
}

// A text ending in "index=" with the index appended.
inline std::string IndexedText(const char* text, int index)
{
    return text + std::to_string(index);
}

} // namespace velkast::libsift
