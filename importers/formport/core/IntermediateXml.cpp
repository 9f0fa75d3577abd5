// The elements of the intermediate XML. Numbers are formatted as printf does
// in the C locale, which the program never leaves.
#include "IntermediateXml.h"

#include <cstdio>

namespace formport {

namespace {

// printf of one number into a string of any length.
template <class Number>
std::string Formatted(const char* format, Number value)
{
    // The first call only measures: for "%04.2f" and 6.0 it returns 4, the length of 6.00. A
    // negative result, an error, leads to an empty string.
    const int length = std::snprintf(nullptr, 0, format, value);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    // One more than the size, as snprintf also writes a terminating zero; it lands where the
    // string keeps its own.
    std::snprintf(text.data(), text.size() + 1, format, value);
    return text;
}

// Only a to z change, so the result depends on no locale and other bytes, such as those of
// accented letters, stay as they are.
std::string UpperName(std::string_view name)
{
    std::string upper = EscapeXml(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The value goes in as it is, so a caller with free text must escape it first; formatted numbers
// need no escaping.
std::string Element(std::string_view name, std::string_view value)
{
    const std::string tag = UpperName(name);
    return "<" + tag + ">" + std::string(value) + "</" + tag + ">";
}

} // namespace

// Each input character is looked at once and the output is never read again, so the "&" that
// starts an added entity is not escaped a second time.
std::string EscapeXml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '"':
            escaped += "&quot;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void IntermediateXml::AppendLine(std::string_view text)
{
    text_ += text;
    text_ += "\r\n";
}

void IntermediateXml::FormStart(double version)
{
    Append("<FORM VERSION='" + Formatted("%04.2f", version) + "'>");
}

// The class is the first parameter but the second element written, after the name. No line end
// follows the path.
void IntermediateXml::FormName(std::string_view className, std::string_view name, std::string_view folder)
{
    AppendLine("<NAME>" + EscapeXml(name) + "</NAME><CLASS>" + EscapeXml(className) + "</CLASS>");
    Append("<PATH>" + EscapeXml(folder) + "</PATH>");
}

void IntermediateXml::FormEnd()
{
    Append("</FORM>");
}

// The reference's text up to the first "#" is the class id, the text between
// the first and the second "#" the version.
void IntermediateXml::Import(std::string_view reference, std::string_view file)
{
    // "{A}#2.0#0" gives the class id {A} and the version 2.0. Without a "#" the whole reference is
    // the class id and the version stays empty; without a second one the version runs to the end.
    const std::size_t first = reference.find('#');
    const std::string_view clsid = reference.substr(0, first);
    std::string_view version;
    if (first != std::string_view::npos) {
        version = reference.substr(first + 1);
        version = version.substr(0, version.find('#'));
    }
    AppendLine("<IMPORT CLSID=\"" + EscapeXml(clsid) + "\" VER=\"" + EscapeXml(version) + "\" FILE=\""
               + EscapeXml(file) + "\"/>");
}

void IntermediateXml::DispPropertyStart(std::string_view name)
{
    Append("<DISPPROPERTY NAME='" + EscapeXml(name) + "'>");
}

void IntermediateXml::DispPropertyEnd()
{
    Append("</DISPPROPERTY>");
}

void IntermediateXml::FontStart()
{
    Append("<FONT>");
}

void IntermediateXml::FontEnd()
{
    Append("</FONT>");
}

void IntermediateXml::IntegerProperty(std::string_view name, std::int32_t value)
{
    AppendLine(Element(name, Formatted("%i", value)));
}

void IntermediateXml::FloatProperty(std::string_view name, double value)
{
    AppendLine(Element(name, Formatted("%05.3f", value)));
}

void IntermediateXml::TextProperty(std::string_view name, std::string_view text)
{
    AppendLine(Element(name, EscapeXml(text)));
}

// Writes a reference into the side file in place of the value. The offset becomes decimal: 0x1A is
// written as 26.
void IntermediateXml::BinaryProperty(std::string_view name, std::int32_t offset, std::string_view storage)
{
    AppendLine("<" + UpperName(name) + " ID=\"BINARY_PROPERTY\" SUBKEY=\"" + Formatted("%i", offset)
               + "\" STORAGE=\"" + EscapeXml(storage) + "\"/>");
}

void IntermediateXml::SideFileText(std::string_view name, std::string_view text)
{
    Append(Element(name, EscapeXml(text)));
}

// Leaves the element open until ControlEnd. Nothing here checks the pairing, so the caller must
// balance the calls; a control started in between becomes a child.
void IntermediateXml::ControlStart(std::string_view className, std::string_view name)
{
    AppendLine("<CONTROL NAME=\"" + EscapeXml(name) + "\"><CLASS>" + EscapeXml(className) + "</CLASS>");
}

void IntermediateXml::ControlEnd()
{
    AppendLine("</CONTROL>");
}

} // namespace formport
