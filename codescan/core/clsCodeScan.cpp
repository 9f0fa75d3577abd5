// The source parser: line reading, literal and comment removal and the
// structure scan that records statements for the statement rules.
#include "clsCodeScan.h"

#include "EditorLines.h"
#include "Enumerations.h"
#include "StatementRules.h"
#include "TextRules.h"
#include "clsLoader.h"
#include "clsOneFile.h"

namespace codescan {

namespace {

// The marker text of a class end; only its scope code is ever looked at.
constexpr std::string_view ClassEndMarker = "\xAB" "END\xBF" "CLASS\xBB";

} // namespace

// Turns source text into classes, functions and variables in stages. The parse methods first call
// SetLanguage, which empties the buffers and picks the word table, then feed lines through
// AddRawLine, and end in ScanAndBuild. There literals and comments are removed, ScanStructure
// walks the lines with a block depth and a class stack to record statements, and BuildItems gets
// the statements together with the stripped lines. A failed scan skips BuildItems, so the file
// gets no partial result.
bool clsCodeScan::ParseFile(clsOneFile& file, long language)
{
    SetLanguage(language);
    clsLoader loader;
    if (!loader.OpenFile(file.FileName()))
        return false;
    ReadAll(loader);
    return ScanAndBuild(file);
}

bool clsCodeScan::ParseText(clsOneFile& file, long language, std::string text)
{
    SetLanguage(language);
    clsLoader loader;
    loader.OpenText(std::move(text));
    ReadAll(loader);
    return ScanAndBuild(file);
}

bool clsCodeScan::ParseEmbeededFile(clsOneFile& file, long language, EditorLines& editor)
{
    SetLanguage(language);
    const std::int32_t count = editor.LineCount();
    for (std::int32_t n = 1; n <= count; ++n)
        AddRawLine(editor.Line(n));
    return ScanAndBuild(file);
}

void clsCodeScan::ReadAll(clsLoader& loader)
{
    for (;;) {
        // EndOfFile rises only on a call that finds nothing left, so it is tested after the read,
        // and a last line without a line end is still added.
        const std::string raw = loader.ReadLine();
        if (loader.EndOfFile)
            break;
        AddRawLine(raw);
    }
    loader.CloseFile();
}

bool clsCodeScan::ScanAndBuild(clsOneFile& file)
{
    // Stripping comes first, as a block word inside a text or comment would otherwise shift the
    // depth.
    StripLiteralsAndComments();
    const bool scanned = ScanStructure();
    if (scanned)
        BuildItems(statements_, lines_, language_, file);
    lines_.clear();
    statements_.clear();
    return scanned;
}

void clsCodeScan::SetLanguage(long language)
{
    lines_.clear();
    statements_.clear();
    language_ = language;
    words_ = &WordTableFor(language);
}

void clsCodeScan::AddRawLine(std::string_view raw)
{
    // The line array grows by the vector's own doubling: growing by a fixed
    // step would copy the lines once per step and make long files quadratic.
    for (;;) {
        const size_t feed = raw.find('\n');
        lines_.emplace_back(raw.substr(0, feed));
        NormalizeLine(lines_.back());
        if (feed == std::string_view::npos)
            return;
        raw.remove_prefix(feed + 1);
    }
}

void clsCodeScan::NormalizeLine(std::string& line)
{
    // Works in place, as out never passes the character being read. "\tint  a " becomes "int a ",
    // with one blank kept at the end.
    size_t out = 0;
    bool lastWasBlank = true; // drops the blanks in front
    for (char c : line) {
        if (c == '\t')
            c = ' ';
        if (c == ' ' && lastWasBlank)
            continue;
        lastWasBlank = c == ' ';
        line[out++] = c;
    }
    line.resize(out);
}

namespace {

// Removes every pair of delimiters with the text between them; a delimiter
// without a partner cuts the line.
void RemoveLiterals(std::string& line, const std::string& delimiter)
{
    // An empty delimiter would be found at the same place forever.
    if (delimiter.empty())
        return;
    size_t first = line.find(delimiter);
    while (first != std::string::npos) {
        const size_t second = line.find(delimiter, first + delimiter.size());
        if (second == std::string::npos) {
            line.resize(first);
            return;
        }
        line.erase(first, second + delimiter.size() - first);
        first = line.find(delimiter, first);
    }
}

size_t FindWord(const std::string& line, const std::string& word, size_t from = 0)
{
    return word.empty() ? std::string::npos : line.find(word, from);
}

} // namespace

void clsCodeScan::StripLiteralsAndComments()
{
    bool inBlockComment = false;
    for (std::string& line : lines_)
        StripLine(line, inBlockComment);
}

void clsCodeScan::StripLine(std::string& line, bool& inBlockComment) const
{
    // Literals go before comments so that a comment word inside a string opens nothing. Within a
    // block comment quotes are plain text, and a lone one could cut the end word away.
    if (!inBlockComment) {
        RemoveLiterals(line, words_->stringDelimiter);
        RemoveLiterals(line, words_->characterDelimiter);
    }
    if (line.empty())
        return;
    if (inBlockComment) {
        const size_t end = FindWord(line, words_->blockCommentEnd);
        if (end == std::string::npos) {
            line.clear();
            return;
        }
        line.erase(0, end + words_->blockCommentEnd.size());
        inBlockComment = false;
    }
    for (;;) {
        const size_t start = FindWord(line, words_->blockCommentStart);
        const size_t oneLine = FindWord(line, words_->lineComment);
        // The word that stands first wins, so a block start behind a line comment word opens
        // nothing.
        if (oneLine != std::string::npos && (start == std::string::npos || oneLine < start)) {
            line.resize(oneLine);
            return;
        }
        if (start == std::string::npos)
            return;
        const size_t end = FindWord(line, words_->blockCommentEnd, start + words_->blockCommentStart.size());
        if (end == std::string::npos) {
            line.resize(start);
            inBlockComment = true;
            return;
        }
        line.erase(start, end + words_->blockCommentEnd.size() - start);
    }
}

// Only the first match from start is judged. With a blank as separator, "class" in "public class
// Foo" gives 8 and in "public class" gives -1. Callers that test for more than 0 therefore pass
// over a word at the end of the text, while GetScope takes it, as it tests for anything but 0.
int clsCodeScan::FindWholeWord(std::string_view text, std::string_view word, size_t start)
{
    if (word.empty() || start < 1)
        return 0;
    const size_t found = text.find(word, start - 1);
    if (found == std::string_view::npos)
        return 0;
    if (found > 0 && !IsSeparator(text[found - 1]))
        return 0;
    const size_t after = found + word.size();
    if (after == text.size())
        return -1;
    return IsSeparator(text[after]) ? static_cast<int>(found + 1) : 0;
}

std::int16_t clsCodeScan::GetScope(std::string_view text) const
{
    // When a text holds several scope words, the order of the table decides, not their order in
    // the text.
    for (const ScopeWord& scopeWord : words_->scopeWords)
        if (FindWholeWord(text, scopeWord.word, 1) != 0)
            return scopeWord.scope;
    return -1;
}

void clsCodeScan::SetScopeFrom(std::string_view text)
{
    // A text without a scope word leaves scope_ as it was, so a scope label holds for the
    // statements after it.
    const std::int16_t scope = GetScope(text);
    if (scope != -1)
        scope_ = scope;
}

void clsCodeScan::Record(std::string_view text, std::int32_t lineNumber, std::uint8_t scopeCode)
{
    statements_.push_back({std::string(text), lineNumber, stack_.Data(), scopeCode});
}

// The lines themselves stay as they are after literal and comment removal:
// the statement rules read parameter lists that go on over later lines there.
bool clsCodeScan::ScanStructure()
{
    stack_ = clsStack();
    depth_ = 0;
    scope_ = UNKNOWN_SCOPE;
    inProcedure_ = false;
    stackOverflow_ = false;
    lastClassName_.clear();
    for (size_t index = 0; index < lines_.size() && !stackOverflow_; ++index)
        ScanLine(lines_[index], static_cast<std::int32_t>(index + 1));
    return !stackOverflow_;
}

void clsCodeScan::ScanLine(std::string line, std::int32_t lineNumber)
{
    if (!line.empty()) {
        for (const std::string& endWord : words_->endOfProcedureWords) {
            const int position = FindWholeWord(line, endWord, 1);
            if (position > 0) {
                line.erase(static_cast<size_t>(position - 1), endWord.size());
                inProcedure_ = false;
                break;
            }
        }
    }
    if (!line.empty() && (FindWholeWord(line, words_->procedureWords[0], 1) > 0 ||
                          FindWholeWord(line, words_->procedureWords[1], 1) > 0)) {
        SetScopeFrom(line);
        Record(line, lineNumber, static_cast<std::uint8_t>(scope_));
        line.clear();
        inProcedure_ = true;
    }
    // Inside a procedure variable words are ignored, so local declarations are not recorded.
    if (!line.empty() && !inProcedure_ &&
        (FindWholeWord(line, words_->variableWords[0], 1) > 0 ||
         FindWholeWord(line, words_->variableWords[1], 1) > 0)) {
        Record(line, lineNumber, BasicVariableCode);
        line.clear();
    }
    // This runs before the block scan so that the class is already on the stack, with the depth in
    // front of its block start, when that start is counted.
    if (!line.empty() && !ScanClassWord(line)) {
        stackOverflow_ = true;
        return;
    }
    if (words_->blockStart.empty() && words_->blockEnd.empty())
        return;
    if (!ScanBlocks(line, lineNumber)) {
        stackOverflow_ = true;
        return;
    }
    if (depth_ == stack_.Level())
        inProcedure_ = false;
}

// A class line opens a class on the stack; a line with ";" (a forward
// declaration or a class on one line) is not read at all.
bool clsCodeScan::ScanClassWord(std::string& line)
{
    const int found = FindWholeWord(line, words_->classWord, 1);
    if (found <= 0)
        return true;
    if (Contains(line, ";")) {
        line.clear();
        return true;
    }
    const size_t length = line.size();
    // For "class Foo : Bar" found is 1, k starts at 6 and moves to 7, and j stops at the blank at
    // 10. The cut includes that stopping character, which is why blanks and colons are taken off
    // the name afterwards.
    size_t k = static_cast<size_t>(found) + words_->classWord.size(); // 1-based
    while (k < length && IsSeparator(line[k - 1]))
        ++k;
    if (k >= length)
        return true;
    size_t j = k;
    while (j < length && !IsSeparator(line[j - 1]))
        ++j;
    std::string name = Trimmed(std::string_view(line).substr(k - 1, j - k + 1));
    while (!name.empty() && name.back() == ':')
        name.pop_back();
    lastClassName_ = name;
    if (Contains(name, ","))
        return true;
    return stack_.Push(name, depth_);
}

bool clsCodeScan::ScanBlocks(std::string_view line, std::int32_t lineNumber)
{
    // Each round consumes the line up to and including one block word. For a class opened at depth
    // 0, its start raises depth_ to 1, where members are recorded; a function body runs at 2 and
    // is passed over; the closing word brings depth_ back to 0, which matches the stack level and
    // pops the class.
    while (!line.empty()) {
        const size_t start = words_->blockStart.empty() ? std::string_view::npos : line.find(words_->blockStart);
        const size_t end = words_->blockEnd.empty() ? std::string_view::npos : line.find(words_->blockEnd);
        if (start == std::string_view::npos && end == std::string_view::npos) {
            if (AtStatementLevel()) {
                SetScopeFrom(line);
                Record(line, lineNumber, static_cast<std::uint8_t>(scope_));
            }
            return true;
        }
        if (start != std::string_view::npos && (end == std::string_view::npos || start < end)) {
            if (AtStatementLevel() && start > 0) {
                const std::string_view head = line.substr(0, start);
                SetScopeFrom(head);
                Record(head, lineNumber, static_cast<std::uint8_t>(scope_));
            }
            // The declarations of an extern "C" block stand at the statement level.
            if (language_ == LANGUAGE_C && start >= 6 && StartsWith(line, "extern") &&
                TrimBlanks(line.substr(6, start - 6)).empty()) {
                // Literal removal has already taken the "C" out, so only blanks may stand between
                // extern and the block start. The push moves the stack level along with the depth;
                // without it the declarations inside would count as nested and be skipped.
                if (!stack_.Push(lastClassName_, depth_))
                    return false;
            }
            ++depth_;
            line.remove_prefix(start + words_->blockStart.size());
        } else {
            // The marker is recorded before the depth drops and the class is popped, while the
            // statement still carries that class.
            if (AtStatementLevel())
                Record(ClassEndMarker, lineNumber, ClassEndCode);
            --depth_;
            line.remove_prefix(end + words_->blockEnd.size());
            if (stack_.Level() == depth_)
                stack_.Pop();
        }
    }
    return true;
}

} // namespace codescan
