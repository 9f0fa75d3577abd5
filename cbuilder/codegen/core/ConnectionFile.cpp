// Reading and writing connection files.
#include "ConnectionFile.h"

#include "ConnectionNames.h"

#include "UtilsText.h"

#include <array>

namespace velkast::codegen {

namespace {

// The text before the next TAB, which the line loses with the TAB; empty,
// and the line left as it is, when no TAB is left.
std::string TakeField(std::string_view& line)
{
    // An empty result can mean an empty field or a missing TAB; LoadOneConnection rejects both
    // alike among its first six fields.
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return {};
    std::string field(line.substr(0, tab));
    line.remove_prefix(tab + 1);
    return field;
}

// Splits at LF and drops one CR before it, so files with plain LF ends are read too. A final line
// end adds no empty line. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

std::string ConnectionFileText(const std::string& formName, const std::vector<oneConnection_>& connections)
{
    std::string text = formName + "\r\n";
    // The order of the fields must match the one LoadOneConnection reads. No TAB follows Function,
    // the last field.
    for (const oneConnection_& c : connections)
        text += c.SourceName + '\t' + c.SourceProperty + '\t' + c.SourceClass + '\t' + c.DestName + '\t'
              + c.DestProperty + '\t' + c.DestClass + '\t' + c.Function + "\r\n";
    return text;
}

std::optional<oneConnection_> LoadOneConnection(std::string_view line)
{
    std::array<std::string, 6> fields;
    for (std::string& field : fields)
        field = TakeField(line);
    // Function may be empty. Without a further TAB it is the trimmed rest of the line; with one it
    // is the text up to that TAB, untrimmed, and what follows is ignored.
    std::string function = line.find('\t') != std::string_view::npos ? TakeField(line) : cbuilder::TrimBlanks(line);
    for (const std::string& field : fields)
        if (field.empty())
            return std::nullopt;
    oneConnection_ connection{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], std::move(function)};
    if (!HasLegalNames(connection))
        return std::nullopt;
    return connection;
}

ConnectionFileContent ReadConnectionFile(std::string_view text)
{
    ConnectionFileContent content;
    const std::vector<std::string_view> lines = Lines(text);
    // An empty text has no first line to take a name from, so the result stays empty.
    if (lines.empty())
        return content;
    content.formName = std::string(lines.front());
    for (std::size_t n = 1; n < lines.size(); ++n)
        if (std::optional<oneConnection_> connection = LoadOneConnection(lines[n]))
            content.connections.push_back(std::move(*connection));
    return content;
}

std::string ConnectionFilePath(const std::string& chosenPath)
{
    // "links" becomes "links.cdt", while "links.txt" is kept.
    return chosenPath.find('.') == std::string::npos ? chosenPath + ".cdt" : chosenPath;
}

} // namespace velkast::codegen
