// Splitting a resource script line into words.
#include "ScriptWords.h"

namespace cbuilder::resources {

namespace {

// Splits one script line into words in a single pass from left to right. Scan drives it: a partial
// word gathers in word_, EndWord moves it to result_ at each delimiter or comment, and Finish
// closes the last word and fills in the two flags. All steps share pos_, and Finish moves result_
// out, so a scanner serves one line only.
class LineScanner {
public:
    LineScanner(std::string_view line, bool includeComma) : line_(line), includeComma_(includeComma) {}

    ScriptWords Scan(bool insideComment)
    {
        // A line that starts inside a comment and never closes it yields no words and leaves the
        // comment open for the next line.
        if (insideComment && !SkipBlockComment())
            return Finish(true);
        while (pos_ < line_.size() && result_.words.size() < MaxWordsPerLine) {
            if (line_.compare(pos_, 2, "//") == 0)
                break;
            if (line_.compare(pos_, 2, "/*") == 0) {
                EndWord();
                pos_ += 2;
                if (!SkipBlockComment())
                    return Finish(true);
                continue;
            }
            const char c = line_[pos_];
            if (IsDelimiter(c)) {
                EndWord();
                // Blanks and comments leave lastSignificant_ alone, so "A, // note" still ends
                // with a comma. When commas do not delimit, the assignment below records them
                // instead.
                if (c == ',')
                    lastSignificant_ = c;
                ++pos_;
                continue;
            }
            lastSignificant_ = c;
            if (c == '"')
                TakeQuoted();
            else
                word_ += line_[pos_++];
        }
        return Finish(false);
    }

private:
    bool IsDelimiter(char c) const { return c == ' ' || c == '\t' || (includeComma_ && c == ','); }

    // Skips to after the next "*/"; false when the line ends first.
    bool SkipBlockComment()
    {
        const std::size_t close = line_.find("*/", pos_);
        if (close == std::string_view::npos) {
            pos_ = line_.size();
            return false;
        }
        pos_ = close + 2;
        return true;
    }

    // A quoted text up to its closing quote: a doubled quote and a
    // backslash with the character after it belong to the text.
    void TakeQuoted()
    {
        word_ += line_[pos_++];
        while (pos_ < line_.size()) {
            const char c = line_[pos_];
            // The pair is taken whole so that an escaped quote does not close the text. A
            // backslash at the line's very end has no partner and is kept as a plain character.
            if (c == '\\' && pos_ + 1 < line_.size()) {
                word_ += line_.substr(pos_, 2);
                pos_ += 2;
                continue;
            }
            word_ += c;
            ++pos_;
            if (c != '"')
                continue;
            if (pos_ < line_.size() && line_[pos_] == '"') {
                word_ += line_[pos_++];
                continue;
            }
            // The closing quote does not end the word: characters that follow without a delimiter
            // join it.
            lastSignificant_ = '"';
            return;
        }
    }

    void EndWord()
    {
        if (!word_.empty() && result_.words.size() < MaxWordsPerLine)
            result_.words.push_back(word_);
        word_.clear();
    }

    ScriptWords Finish(bool commentOpen)
    {
        EndWord();
        result_.commentOpen = commentOpen;
        result_.endsWithComma = lastSignificant_ == ',';
        return std::move(result_);
    }

    std::string_view line_;
    bool includeComma_;
    std::size_t pos_ = 0;
    std::string word_;
    char lastSignificant_ = 0;
    ScriptWords result_;
};

} // namespace

ScriptWords SplitScriptLine(std::string_view line, bool includeComma, bool insideComment)
{
    return LineScanner(line, includeComma).Scan(insideComment);
}

} // namespace cbuilder::resources
