// Reading an exported member's declaration and its parameter list.
#include "clsOLEMEthod.h"

#include "MemberMarkers.h"
#include "SharedFile.h"
#include "UtilsText.h"
#include "clsOLEParams.h"

#include <vector>

namespace cbuilder::comexport {

namespace {

// Where the declaration that starts at an offset ends, and its first "(";
// comments are passed over, so neither a ";" nor a "(" in them counts.
struct DeclarationScan {
    std::int32_t end = -1;         // the ";", -1 when the text ends first
    std::int32_t firstParen = -1;  // -1 when there is none
};

DeclarationScan ScanDeclaration(SharedFile& file, std::int32_t start)
{
    enum class State { code, lineComment, blockComment };
    DeclarationScan scan;
    State state = State::code;
    std::int16_t previous = 0;
    const std::int32_t size = file.FileSize();
    for (std::int32_t offset = start; offset < size; ++offset) {
        const std::int16_t c = file.GetAt(offset);
        switch (state) {
        case State::code:
            if (c == ';') {
                scan.end = offset;
                return scan;
            }
            if (c == '*' && previous == '/')
                state = State::blockComment;
            else if (c == '/' && previous == '/')
                state = State::lineComment;
            else if (c == '(' && scan.firstParen < 0)
                scan.firstParen = offset;
            break;
        case State::lineComment:
            // A line comment ends with its line, in CR LF and in LF files.
            if (c == '\r' || c == '\n')
                state = State::code;
            break;
        case State::blockComment:
            if (c == '/' && previous == '*')
                state = State::code;
            break;
        }
        previous = c;
    }
    return scan;
}

// The words of a text separated by blanks, as strtok gives them.
std::vector<std::string> Tokens(SharedFile& file, const std::string& text, std::string_view delimiters)
{
    std::vector<std::string> tokens;
    for (std::string token = file.FirstToken(text, delimiters); !token.empty(); token = file.NextToken(delimiters))
        tokens.push_back(token);
    return tokens;
}

// The offset of the first byte of a 1-based line: the shared file counts
// lines by their CR, so the LF of a CR LF pair is passed over.
std::int32_t LineStart(SharedFile& file, std::int32_t line)
{
    std::int32_t start = file.FromLineToOffset(line);
    if (start > 0 && start < file.FileSize() && file.GetAt(start) == '\n')
        ++start;
    return start;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

void clsOLEMEthod::Fail(const std::string& text, std::int32_t line)
{
    Error.Text = text;
    Error.Line = line;
}

bool clsOLEMEthod::IsMarkedDeclaration(SharedFile& file) const
{
    const std::int32_t start = LineStart(file, fnLine);
    if (start < 0)
        return false;
    std::string line;
    const std::int32_t size = file.FileSize();
    for (std::int32_t offset = start; offset < size; ++offset) {
        const std::int16_t c = file.GetAt(offset);
        if (c == '\r' || c == '\n')
            break;
        line += static_cast<char>(c);
    }
    return MarkerAtStart(file.Trim(line)) != nullptr;
}

bool clsOLEMEthod::LoadMethodData(SharedFile& file)
{
    Virtual = false;
    const std::int32_t start = LineStart(file, fnLine);
    if (start < 0) {
        Fail("Can not find line", fnLine);
        return false;
    }
    const DeclarationScan scan = ScanDeclaration(file, start);
    if (scan.end < 0) {
        Fail("Can not parse file", fnLine);
        return false;
    }
    const std::string declaration = file.Mid(start, scan.end);
    const std::size_t namePosition = Name.empty() ? std::string::npos : declaration.find(Name);
    if (declaration.empty() || namePosition == std::string::npos) {
        Fail("Can not find function '" + declaration + "'. Please rebuild class view!", fnLine);
        return false;
    }
    const std::string prefix = file.Trim(declaration.substr(0, namePosition));
    Virtual = prefix.rfind("virtual", 0) == 0;
    const MemberMarker* marker = MarkerAtStart(prefix);
    if (!marker) {
        Fail("Function not VIRTUAL STDCALL '" + declaration + "'. Please rebuild class view!", fnLine);
        return false;
    }
    Kind = marker->kind;

    // The text ends at a zero byte, so the "(" found may lie beyond it.
    const auto remembered = static_cast<std::size_t>(scan.firstParen - start);
    std::size_t paramStart = std::string::npos;
    if (scan.firstParen >= 0 && remembered >= namePosition && remembered < declaration.size())
        paramStart = remembered;
    else
        paramStart = declaration.find('(', namePosition);
    if (paramStart == std::string::npos) {
        Fail("Can not find parameters for function '" + declaration + "'. Please rebuild class view!", fnLine);
        return false;
    }
    const std::string paramText = file.Trim(declaration.substr(paramStart));

    Error.Line = fnLine;
    bool found = false;
    for (const std::string& word : Tokens(file, prefix, " ")) {
        if (word == marker->text)
            continue;
        const OLEParamType* type = types_->FindEntry(word);
        if (!type)
            continue;
        // A C pointer or a converted string cannot be handed back as the
        // value the type library promises.
        if (type->IsPointer || !type->Conversion.empty())
            break;
        RetType = type->VTType;
        RetTypeNum = type->Number;
        OriginalRetType = word;
        found = true;
        break;
    }
    if (!found) {
        Error.Text = "Can not parse return value of function '" + Name + "'";
        return false;
    }
    return ExtractParams(file, paramText);
}

bool clsOLEMEthod::ExtractParams(SharedFile& file, const std::string& szParams)
{
    params_.clear();
    // The parameters' texts are taken first: reading the words of each uses
    // the file's tokens too.
    std::vector<std::string> texts;
    for (const std::string& token : Tokens(file, szParams, "(),"))
        texts.push_back(TrimBlanks(token));
    for (const std::string& text : texts) {
        OLEParam param;
        param.Text = text;
        bool typed = false;
        for (const std::string& word : Tokens(file, text, " ")) {
            if (!typed) {
                const std::string vtType = types_->FindCParam(word, param.TypeNumber, param.IsPointer);
                if (!vtType.empty()) {
                    param.VTType = vtType;
                    param.OriginalType = word;
                    typed = true;
                    continue;
                }
            }
            param.Name = word;
        }
        if (!typed || param.Name.empty() || !IsAsciiLetter(param.Name.front())) {
            Error.Text = (typed ? "Error near parameter " : "Unknown OLE type for parameter ") + param.Name;
            params_.clear();
            return false;
        }
        if (param.IsPointer)
            param.VTType += " | VT_PTR";
        params_.push_back(std::move(param));
    }
    return true;
}

} // namespace cbuilder::comexport
