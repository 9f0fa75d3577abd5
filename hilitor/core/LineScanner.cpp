// The line scan. Only the first occurrence of each comment token in a line is
// taken at face value; later block tokens must stand as whole words. The run
// table and the word buffer have fixed capacities that no line can overrun:
// the scan stops at a 33rd run and stops collecting an overlong word.
#include "LineScanner.h"

#include "SeparatorTable.h"

namespace velkast::hilitor {

namespace {

// Walks one line from left to right and leaves its coloured runs in the record, with one result
// for its block comments. ScanLineRecord decides whether a scan is due; Run then hands the
// characters to Visit, which passes comments to their handlers and gathers other characters into a
// word until a separator has it looked up. A handler that consumes more than one character leaves
// p_ on the last of them, as Run steps on by one afterwards. The scan knows only its own line:
// comments left open above are carried in by LineStore.
constexpr auto npos = std::string::npos;

const SeparatorTable& Separators()
{
    static const SeparatorTable table;
    return table;
}

bool IsSeparatorAt(const std::string& text, std::size_t index)
{
    return Separators().IsScanSeparator(static_cast<unsigned char>(text[index]));
}

// A language without block comments has empty tokens, and find would report an empty text at every
// position. npos instead never equals p_, so such a token never matches.
std::size_t FindToken(const std::string& text, const std::string& token, std::size_t from)
{
    return token.empty() ? npos : text.find(token, from);
}

// The first occurrence of token from p, only when it stands as a whole word.
std::size_t FindWholeWordFrom(const std::string& text, const std::string& token, std::size_t p)
{
    const std::size_t found = FindToken(text, token, p);
    if (found == npos)
        return npos;
    // The search position itself counts as a word start, whatever character stands before it.
    const bool startOk = found == p || IsSeparatorAt(text, found - 1);
    const std::size_t after = found + token.size();
    const bool endOk = after >= text.size() || IsSeparatorAt(text, after);
    return startOk && endOk ? found : npos;
}

// The state of one pass over one line. Nothing resets it, so each scan needs a new object; the
// line and the scheme are held by reference and must outlive it.
class Scan {
public:
    Scan(LineRecord& line, const SyntaxScheme& scheme, bool matchCase)
        : line_(line), text_(line.text), scheme_(scheme), matchCase_(matchCase)
    {
    }

    ScanResult Run();

private:
    enum class Step { Next, Stop };

    Step Visit(unsigned char c);
    Step OpenBlockComment();
    Step CloseBlockComment();
    Step LookUpWord();
    void CollectWordCharacter(unsigned char c);
    bool AddRun(std::size_t start, std::size_t length, Colour colour);
    void RefreshBlockTokens();

    LineRecord& line_;
    std::string& text_;
    const SyntaxScheme& scheme_;
    bool matchCase_;

    ScanResult result_ = kScanPlain;
    std::size_t p_ = 0;
    std::size_t lineCommentAt_ = npos;
    std::size_t blockStartAt_ = npos;
    std::size_t blockEndAt_ = npos;
    bool inString_ = false;
    std::size_t stringStart_ = 0;
    bool closedEarlier_ = false;
    std::string word_;
    std::size_t wordStart_ = 0;
    bool wordTooLong_ = false;
};

ScanResult Scan::Run()
{
    lineCommentAt_ = FindToken(text_, scheme_.lineComment, 0);
    blockStartAt_ = FindToken(text_, scheme_.blockStart, 0);
    blockEndAt_ = FindToken(text_, scheme_.blockEnd, 0);
    unsigned char previous = 0;
    bool justSkipped = false;
    while (p_ < text_.size()) {
        RefreshBlockTokens();
        unsigned char c = static_cast<unsigned char>(text_[p_]);
        // Control codes and codes above 127 act as a space, so they end a word.
        if (c < 32 || c >= 128)
            c = ' ';
        if (previous == '\\' && scheme_.backslashEscapes && !justSkipped) {
            // The escaped character is skipped; the one after it is visited
            // as if nothing preceded it, so "\\" escapes only itself.
            ++p_;
            if (p_ < text_.size())
                previous = static_cast<unsigned char>(text_[p_]);
            justSkipped = true;
            continue;
        }
        justSkipped = false;
        if (Visit(c) == Step::Stop)
            return result_;
        // Read again from the text, not taken from c, because Visit may have moved p_ to the end
        // of a comment.
        previous = static_cast<unsigned char>(text_[p_]);
        ++p_;
    }
    // A word that reaches the end of the line has no separator after it to trigger its look-up.
    LookUpWord();
    return result_;
}

void Scan::RefreshBlockTokens()
{
    if (blockStartAt_ != npos && blockStartAt_ < p_)
        blockStartAt_ = FindWholeWordFrom(text_, scheme_.blockStart, p_);
    if (blockEndAt_ != npos && blockEndAt_ < p_)
        blockEndAt_ = FindWholeWordFrom(text_, scheme_.blockEnd, p_);
}

Scan::Step Scan::Visit(unsigned char c)
{
    if (c == '"') {
        if (!inString_) {
            inString_ = true;
            word_.clear();
            wordTooLong_ = false;
            stringStart_ = p_;
            return Step::Next;
        }
        inString_ = false;
        // The run includes both quotes: a string from 3 to 6 has length 4. A string that is never
        // closed gets no run.
        return AddRun(stringStart_, p_ - stringStart_ + 1, scheme_.stringColour) ? Step::Next
                                                                                 : Step::Stop;
    }
    // Inside a string neither comment tokens nor keywords count, so this test must come before
    // theirs.
    if (inString_)
        return Step::Next;
    // The comment tokens are tested before the separators, because '/', '*' and the single quote
    // are separators themselves and would otherwise be used up as such.
    if (lineCommentAt_ == p_) {
        AddRun(p_, text_.size() - p_, scheme_.commentColour);
        line_.status = kStatusPlain;
        result_ = kScanPlain;
        return Step::Stop;
    }
    if (blockStartAt_ == p_)
        return OpenBlockComment();
    if (blockEndAt_ == p_)
        return CloseBlockComment();
    if (Separators().IsScanSeparator(c))
        return LookUpWord();
    CollectWordCharacter(c);
    return Step::Next;
}

Scan::Step Scan::OpenBlockComment()
{
    const std::size_t end = FindToken(text_, scheme_.blockEnd, p_);
    if (end == npos) {
        // The result of AddRun is not needed: even with a full run table the line must report the
        // open comment, as the lines below depend on it.
        AddRun(p_, text_.size() - p_, scheme_.commentColour);
        result_ = closedEarlier_ ? kScanClosesAndOpens : kScanOpensBlock;
        return Step::Stop;
    }
    const std::size_t length = end - p_ + scheme_.blockEnd.size();
    if (!AddRun(p_, length, scheme_.commentColour))
        return Step::Stop;
    p_ += length - 1;
    result_ = kScanClosesBlock;
    return Step::Next;
}

// A block comment that began on an earlier line ends here: whatever was
// coloured before it lies inside that comment.
Scan::Step Scan::CloseBlockComment()
{
    line_.ClearRuns();
    const std::size_t length = p_ + scheme_.blockEnd.size();
    AddRun(0, length, scheme_.commentColour);
    p_ = length - 1;
    result_ = kScanClosesBlock;
    closedEarlier_ = true;
    return Step::Next;
}

Scan::Step Scan::LookUpWord()
{
    if (word_.empty() || wordTooLong_) {
        word_.clear();
        wordTooLong_ = false;
        return Step::Next;
    }
    const auto match = scheme_.Lookup(word_);
    const std::size_t length = word_.size();
    word_.clear();
    if (!match)
        return Step::Next;
    if (!AddRun(wordStart_, length, match->colour))
        return Step::Stop;
    // Only a spelling of equal length is written back, since the runs, the token positions and p_
    // all index this text.
    if (match->display && match->display->size() == length)
        text_.replace(wordStart_, length, *match->display);
    return Step::Next;
}

void Scan::CollectWordCharacter(unsigned char c)
{
    if (word_.empty() && !wordTooLong_)
        wordStart_ = p_;
    // The 1024th character sets the flag and is dropped; LookUpWord then discards the whole word
    // instead of looking up its first 1023 characters.
    if (word_.size() >= kMaxWordLength) {
        wordTooLong_ = true;
        return;
    }
    // With case ignored the word is looked up in lower case; the text itself is not changed here.
    if (!matchCase_ && c >= 'A' && c <= 'Z')
        c = static_cast<unsigned char>(c - 'A' + 'a');
    word_.push_back(static_cast<char>(c));
}

bool Scan::AddRun(std::size_t start, std::size_t length, Colour colour)
{
    if (line_.runCount >= kMaxRuns)
        return false;
    line_.runs[line_.runCount++] = ColourRun{static_cast<std::int32_t>(start),
                                             static_cast<std::int32_t>(length), colour};
    // The slot after the last run gets start -1 again, so no run of an earlier scan directly
    // follows the new ones.
    if (line_.runCount < kMaxRuns)
        line_.runs[line_.runCount] = ColourRun{};
    return true;
}

}  // namespace

ScanResult ScanLineRecord(LineRecord& line, const SyntaxScheme& scheme, bool matchCase)
{
    line.commentColour = scheme.commentColour;
    if (!line.needsScan)
        return kScanNotScanned;
    // Cleared even when colouring is off, so lines must be marked again after colouring is
    // switched on.
    line.needsScan = false;
    line.ClearRuns();
    if (!scheme.colouring)
        return kScanNotScanned;
    return Scan(line, scheme, matchCase).Run();
}

}  // namespace velkast::hilitor
