// The source parser: reads one file of the project, from disk or from an open
// editor, and reports its classes, functions and variables to the file.
// It works line by line with word tables, a block depth and a class stack.
#pragma once

#include "Enumerations.h"
#include "RecordedStatement.h"
#include "WordTables.h"
#include "clsStack.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace codescan {

class clsOneFile;
class clsLoader;
class EditorLines;

class clsCodeScan {
public:
    // False, reporting nothing, when the file cannot be opened or the parse
    // fails (classes nested deeper than the class stack holds).
    bool ParseFile(clsOneFile& file, long language);
    bool ParseEmbeededFile(clsOneFile& file, long language, EditorLines& editor);
    // The same stages over a text held in memory, split as a file on disk is.
    bool ParseText(clsOneFile& file, long language, std::string text);

    // 1-based position of the word standing whole at or after start; -1 when
    // it ends the text; 0 when absent or not standing whole.
    static int FindWholeWord(std::string_view text, std::string_view word, size_t start);
    // Tabs to blanks, runs of blanks to one, no blanks in front.
    static void NormalizeLine(std::string& line);

    // The stages, exposed for tests and tools.
    void SetLanguage(long language);
    void AddRawLine(std::string_view raw);
    void StripLiteralsAndComments();
    bool ScanStructure();
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<RecordedStatement>& Statements() const { return statements_; }

private:
    void ReadAll(clsLoader& loader);
    bool ScanAndBuild(clsOneFile& file);
    void StripLine(std::string& line, bool& inBlockComment) const;
    std::int16_t GetScope(std::string_view text) const;
    void ScanLine(std::string line, std::int32_t lineNumber);
    bool ScanClassWord(std::string& line);
    bool ScanBlocks(std::string_view line, std::int32_t lineNumber);
    bool AtStatementLevel() const { return depth_ == stack_.Level() + 1; }
    void SetScopeFrom(std::string_view text);
    void Record(std::string_view text, std::int32_t lineNumber, std::uint8_t scopeCode);

    long language_ = -1;
    const WordTable* words_ = &WordTableFor(LANGUAGE_UDEFINED);
    std::vector<std::string> lines_;
    std::vector<RecordedStatement> statements_;
    clsStack stack_;
    int depth_ = 0;
    std::int16_t scope_ = 0;
    bool inProcedure_ = false;
    bool stackOverflow_ = false;
    std::string lastClassName_;
};

} // namespace codescan
