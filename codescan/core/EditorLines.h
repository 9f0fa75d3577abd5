// What the parser reads of an open code editor: its line count and the text
// of each line, counted from 1. The control binds it late to the editor object.
#pragma once

#include <cstdint>
#include <string>

namespace codescan {

class EditorLines {
public:
    virtual ~EditorLines() = default;
    virtual std::int32_t LineCount() = 0;
    virtual std::string Line(std::int32_t lineNumber) = 0;
};

} // namespace codescan
