// clsErrorInfo: one reading error of the COM export, its message, file and
// line, printed to the IDE's output window as "file:line - text".
#pragma once

#include <cstdint>
#include <string>

namespace cbuilder {

class DocumentManager;

class clsErrorInfo {
public:
    std::string Text;
    std::string file;    // the file's full name
    std::int32_t Line = -1;

    void Clear();
    // One line to the output window: the file's name without folder, ":",
    // the line, " - ", the text.
    void PrintError(DocumentManager& documents) const;
};

} // namespace cbuilder
