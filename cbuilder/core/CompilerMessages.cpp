// The readings of compiler messages, one per tool chain.
#include "CompilerMessages.h"

#include "NumericText.h"
#include "UtilsPaths.h"
#include "UtilsText.h"

#include <algorithm>
#include <cctype>

namespace cbuilder {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// Whether upper reads "*" + keyword + "*####*:*": the keyword (which starts
// with a blank), later four digits in a row, and later still a colon. The
// first place of each part leaves the most room for the parts after it.
bool HasMessageShape(std::string_view upper, std::string_view keyword)
{
    const std::size_t word = upper.find(keyword);
    if (word == std::string_view::npos)
        return false;
    for (std::size_t at = word + keyword.size(); at + 4 <= upper.size(); ++at) {
        if (std::all_of(upper.begin() + at, upper.begin() + at + 4, IsDigit))
            return upper.find(':', at + 4) != std::string_view::npos;
    }
    return false;
}

// C:\work\demo.cpp(12) : error C2065: ...
std::optional<MessageLocation> ReadMicrosoftMessage(std::string_view szLine, std::string_view projectFolder)
{
    const std::string upper = UpperCase(szLine);
    if (!HasMessageShape(upper, " ERROR") && !HasMessageShape(upper, " WARNING"))
        return std::nullopt;
    // A drive letter's colon stands in the second place.
    const std::size_t colon = szLine.size() > 2 ? szLine.find(':', 2) : std::string_view::npos;
    const std::string_view head = szLine.substr(0, colon);
    const std::size_t parenthesis = head.find('(');
    if (parenthesis == std::string_view::npos)
        return std::nullopt;
    MessageLocation location{TrimBlanks(head.substr(0, parenthesis)),
                             LeadingNumberToInt32(head.substr(parenthesis + 1))};
    if (location.file.find('\\') == std::string::npos)
        location.file = std::string(projectFolder) + location.file;
    return location;
}

// demo.cpp:12: error: ... A full Windows name keeps its drive: its colon in
// the second place, before a backslash, does not end the file name.
std::optional<MessageLocation> ReadGccMessage(std::string_view szLine, std::string_view projectFolder)
{
    const bool drive = szLine.size() > 2 && szLine[1] == ':' && szLine[2] == '\\';
    const std::size_t colon = szLine.find(':', drive ? 2 : 0);
    if (colon == std::string_view::npos)
        return std::nullopt;
    MessageLocation location{TrimBlanks(szLine.substr(0, colon)), 1};
    std::size_t digitsEnd = colon + 1;
    while (digitsEnd < szLine.size() && IsDigit(szLine[digitsEnd]))
        ++digitsEnd;
    if (digitsEnd > colon + 1)
        location.line = LeadingNumberToInt32(szLine.substr(colon + 1, digitsEnd - colon - 1));
    if (location.file.find('\\') == std::string::npos || location.file.front() == '.')
        location.file = std::string(projectFolder) + ExtractFilename(location.file, false);
    return location;
}

// The text after the first blank, trimmed; the text itself when it holds none.
std::string WithoutFirstWord(const std::string& text)
{
    const std::size_t blank = text.find(' ');
    return blank == std::string::npos ? text : TrimBlanks(std::string_view(text).substr(blank + 1));
}

// Error E2451 C:\work\demo.cpp 12: Undefined symbol ...
std::optional<MessageLocation> ReadBorlandMessage(std::string_view szLine)
{
    const std::string line = TrimBlanks(szLine);
    const std::string upper = UpperCase(line);
    if (upper.rfind("ERROR", 0) != 0 && upper.rfind("WARNING", 0) != 0)
        return std::nullopt;
    // The colon after the line number; the colons of a drive or of the
    // message text before it have no digit in front of them.
    std::size_t colon = line.find(':');
    while (colon != std::string::npos && colon >= 2 && !IsDigit(line[colon - 1]))
        colon = line.find(':', colon + 1);
    if (colon == std::string::npos)
        return std::nullopt;
    // The message kind and the message number go.
    const std::string rest = WithoutFirstWord(WithoutFirstWord(TrimBlanks(std::string_view(line).substr(0, colon))));
    // p counts from 1: it walks back over the trailing number to the blank before it.
    std::size_t p = rest.size();
    while (p > 0 && IsNumericText(std::string_view(rest).substr(p - 1))) {
        --p;
        if (p == 0 || rest[p - 1] == ' ')
            break;
    }
    if (p < 2)
        return MessageLocation{rest, 1};
    return MessageLocation{TrimBlanks(std::string_view(rest).substr(0, p)),
                           LeadingNumberToInt32(std::string_view(rest).substr(p - 1))};
}

} // namespace

std::optional<MessageLocation> ReadCompilerMessage(std::string_view compiler, std::string_view szLine,
                                                   std::string_view projectFolder)
{
    if (compiler == "CL")
        return ReadMicrosoftMessage(szLine, projectFolder);
    if (compiler == "GNU" || compiler == "MINGW")
        return ReadGccMessage(szLine, projectFolder);
    if (compiler == "BORLAND")
        return ReadBorlandMessage(szLine);
    return std::nullopt;
}

} // namespace cbuilder
