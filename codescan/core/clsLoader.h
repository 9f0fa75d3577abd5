// Reads a text file one line at a time; a line ends at a carriage return or
// a carriage return and line feed. Line feeds stay in the line for the
// parser to split.
#pragma once

#include <string>

namespace codescan {

class clsLoader {
public:
    bool EndOfFile = false;

    bool OpenFile(const std::string& fileName);
    // Reads a text already in memory the same way.
    void OpenText(std::string text);
    // The next line; at the end, an empty text and EndOfFile set.
    std::string ReadLine();
    void CloseFile();
    void Init();

private:
    std::string content_;
    size_t position_ = 0;
};

} // namespace codescan
