// Reads a text file one line at a time.
#include "clsLoader.h"

#include "FileAccess.h"

namespace codescan {

// Holds a whole text in memory and hands it out in pieces cut at carriage returns. OpenFile and
// OpenText reset the state first; ReadLine then moves forward, and EndOfFile rises only on a call
// made with nothing left.
bool clsLoader::OpenFile(const std::string& fileName)
{
    Init();
    return ReadWholeFile(fileName, content_);
}

void clsLoader::OpenText(std::string text)
{
    Init();
    content_ = std::move(text);
}

std::string clsLoader::ReadLine()
{
    if (position_ >= content_.size()) {
        EndOfFile = true;
        return {};
    }
    const size_t end = content_.find('\r', position_);
    if (end == std::string::npos) {
        std::string line = content_.substr(position_);
        position_ = content_.size();
        return line;
    }
    std::string line = content_.substr(position_, end - position_);
    position_ = end + 1;
    // Skipping the line feed of a pair keeps the next line from starting with it, which the parser
    // would split into an extra line.
    if (position_ < content_.size() && content_[position_] == '\n')
        ++position_;
    return line;
}

void clsLoader::CloseFile()
{
    content_.clear();
    content_.shrink_to_fit();
}

void clsLoader::Init()
{
    CloseFile();
    position_ = 0;
    EndOfFile = false;
}

} // namespace codescan
