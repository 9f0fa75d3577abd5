// The grammar of a form's description, written by hand over an explicit
// stack of open blocks:
//   form:      VERSION FLOAT objects Begin IDENT IDENT properties controls End
//   object:    Object "=" STRING ";" STRING
//   block:     BeginProperty IDENT GUID properties EndProperty
//            | BeginProperty Font [GUID] properties EndProperty
//   property:  IDENT "=" (INTEGER | FLOAT | IDENT | STRING [FRXOFFSET] | "$" STRING FRXOFFSET)
//   control:   Begin IDENT IDENT properties controls End
// where properties mix property lines and blocks. Each element is written to
// the XML as soon as it is recognised.
#include "VbFormParser.h"

#include <new>

namespace formport {

namespace {

constexpr std::size_t kInitialStackSize = 100;

std::string ErrorReport(unsigned line)
{
    return "Error while parsing input file\r\nError on line " + std::to_string(line) + "\r\n";
}

} // namespace

std::string FormFolder(std::string_view formPath)
{
    const std::size_t last = formPath.find_last_of("\\/");
    if (last == std::string_view::npos)
        return std::string();
    return std::string(formPath.substr(0, last + 1));
}

ParseResult ParseVbForm(std::string_view text, std::string_view folder, SideFileSource& sideFiles,
                        std::size_t bufferLimit)
{
    VbFormParser parser(text, folder, sideFiles, bufferLimit);
    ParseResult result;
    result.ok = parser.Parse();
    result.xml = parser.Output().Text();
    if (!result.ok) {
        result.errorLine = parser.Line();
        result.errorReport = ErrorReport(result.errorLine);
    }
    return result;
}

VbFormParser::VbFormParser(std::string_view text, std::string_view folder, SideFileSource& sideFiles,
                           std::size_t bufferLimit)
    : lexer_(text, bufferLimit)
    , folder_(folder)
    , sideFiles_(sideFiles)
{
}

int VbFormParser::Read()
{
    if (putBack_ >= 0) {
        const int token = putBack_;
        putBack_ = -1;
        return token;
    }
    return lexer_.Next();
}

void VbFormParser::PutBack(int token)
{
    putBack_ = token;
}

bool VbFormParser::Expect(int token)
{
    return Read() == token;
}

// A stack that cannot grow is reported as a syntax error is.
bool VbFormParser::Push(BlockKind kind)
{
    try {
        if (blocks_.capacity() == 0)
            blocks_.reserve(kInitialStackSize);
        blocks_.push_back({kind, false});
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool VbFormParser::Parse()
{
    if (!Expect(kVersion) || !Expect(kFloat))
        return false;
    xml_.FormStart(lexer_.FloatValue());
    int token = kEndOfInput;
    if (!ParseObjects(token) || token != kBegin || !Expect(kIdent))
        return false;
    const std::string className = lexer_.Text();
    if (!Expect(kIdent))
        return false;
    xml_.FormName(className, lexer_.Text(), folder_);
    if (!Push(BlockKind::form))
        return false;
    for (;;) {
        token = Read();
        const Block top = blocks_.back();
        const bool inPropertyBlock = top.kind == BlockKind::dispProperty || top.kind == BlockKind::font;
        switch (token) {
        case kIdent:
            if (top.inControls || !ParseProperty())
                return false;
            break;
        case kBeginProperty:
            if (top.inControls || !OpenPropertyBlock())
                return false;
            break;
        case kEndProperty:
            if (!inPropertyBlock)
                return false;
            ClosePropertyBlock();
            break;
        case kBegin:
            if (inPropertyBlock || !OpenControl())
                return false;
            break;
        case kEnd:
            if (inPropertyBlock)
                return false;
            blocks_.pop_back();
            if (top.kind == BlockKind::form) {
                xml_.FormEnd();
                return true;
            }
            xml_.ControlEnd();
            break;
        default:
            return false;
        }
    }
}

// The Object lines before the form's Begin; token is left on the first token
// after them.
bool VbFormParser::ParseObjects(int& token)
{
    while ((token = Read()) == kObject) {
        if (!Expect('=') || !Expect(kString))
            return false;
        const std::string reference = lexer_.StringValue();
        if (!Expect(';') || !Expect(kString))
            return false;
        xml_.Import(reference, lexer_.StringValue());
    }
    return true;
}

bool VbFormParser::ParseProperty()
{
    const std::string name = lexer_.Text();
    return Expect('=') && ParsePropertyValue(name);
}

bool VbFormParser::ParsePropertyValue(const std::string& name)
{
    switch (Read()) {
    case kInteger:
        xml_.IntegerProperty(name, lexer_.IntegerValue());
        return true;
    case kFloat:
        xml_.FloatProperty(name, lexer_.FloatValue());
        return true;
    case kIdent:
        xml_.TextProperty(name, lexer_.Text());
        return true;
    case kString: {
        const std::string storage = lexer_.StringValue();
        const int next = Read();
        if (next == kFrxOffset) {
            xml_.BinaryProperty(name, static_cast<std::int32_t>(lexer_.OffsetValue()), storage);
        } else {
            xml_.TextProperty(name, storage);
            PutBack(next);
        }
        return true;
    }
    case '$':
        return ParseSideFileText(name);
    default:
        return false;
    }
}

// name = $"file.frx":offset: the text stored in the side file. A side file
// that cannot be read there, or a name that leaves the form's folder, gives
// the element of a binary property instead.
bool VbFormParser::ParseSideFileText(const std::string& name)
{
    if (!Expect(kString))
        return false;
    const std::string storage = lexer_.StringValue();
    if (!Expect(kFrxOffset))
        return false;
    const std::uint32_t offset = lexer_.OffsetValue();
    std::optional<std::string_view> record;
    if (IsPlainFileName(storage))
        if (std::optional<std::string_view> file = sideFiles_.Open(folder_ + storage))
            record = LengthPrefixedRecord(*file, offset);
    if (record)
        xml_.SideFileText(name, *record);
    else
        xml_.BinaryProperty(name, static_cast<std::int32_t>(offset), storage);
    return true;
}

bool VbFormParser::OpenPropertyBlock()
{
    const int token = Read();
    if (token == kIdent) {
        const std::string name = lexer_.Text();
        if (!Expect(kGuid))
            return false;
        xml_.DispPropertyStart(name);
        return Push(BlockKind::dispProperty);
    }
    if (token != kFont)
        return false;
    xml_.FontStart();
    const int next = Read();
    if (next != kGuid)
        PutBack(next);
    return Push(BlockKind::font);
}

void VbFormParser::ClosePropertyBlock()
{
    if (blocks_.back().kind == BlockKind::font)
        xml_.FontEnd();
    else
        xml_.DispPropertyEnd();
    blocks_.pop_back();
}

bool VbFormParser::OpenControl()
{
    blocks_.back().inControls = true;
    if (!Expect(kIdent))
        return false;
    const std::string className = lexer_.Text();
    if (!Expect(kIdent))
        return false;
    xml_.ControlStart(className, lexer_.Text());
    return Push(BlockKind::control);
}

} // namespace formport
