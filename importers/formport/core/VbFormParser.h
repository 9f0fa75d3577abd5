// VbFormParser: the parser of a Visual Basic form's description, from its
// VERSION line to the form's closing "End". It writes the intermediate XML as
// it goes and stops at that "End", so the form's code is never read. Its
// stack of open blocks lives on the heap, so deep nesting needs no call stack.
#pragma once

#include "IntermediateXml.h"
#include "SideFile.h"
#include "VbFormLexer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace formport {

struct ParseResult {
    bool ok = false;
    std::string xml;
    // On a syntax error: the two lines of the error report and the line.
    std::string errorReport;
    unsigned errorLine = 0;
};

// The folder of a form file: its path up to and including the last "\" or
// "/"; empty (the current folder) for a bare file name.
std::string FormFolder(std::string_view formPath);

// Parses a form's text; folder is the form file's folder, where its side
// files lie. Throws LexBufferOverflow when a token outgrows bufferLimit.
ParseResult ParseVbForm(std::string_view text, std::string_view folder, SideFileSource& sideFiles,
                        std::size_t bufferLimit = SIZE_MAX);

class VbFormParser {
public:
    VbFormParser(std::string_view text, std::string_view folder, SideFileSource& sideFiles,
                 std::size_t bufferLimit);

    // True when the form's closing "End" was reached.
    bool Parse();

    const IntermediateXml& Output() const { return xml_; }
    unsigned Line() const { return lexer_.Line(); }

private:
    enum class BlockKind { form, control, dispProperty, font };
    struct Block {
        BlockKind kind;
        bool inControls; // a control began: only controls and "End" may follow
    };

    // The next token, or the one put back.
    int Read();
    void PutBack(int token);
    bool Expect(int token);
    bool ParseObjects(int& token);
    bool ParseProperty();
    bool ParsePropertyValue(const std::string& name);
    bool ParseSideFileText(const std::string& name);
    bool OpenPropertyBlock();
    void ClosePropertyBlock();
    bool OpenControl();
    bool Push(BlockKind kind);

    VbFormLexer lexer_;
    std::string folder_;
    SideFileSource& sideFiles_;
    IntermediateXml xml_;
    std::vector<Block> blocks_;
    int putBack_ = -1;
};

} // namespace formport
