/*
 * Appends tagged lines to a string that the caller owns. Values go through Text, which escapes
 * them; Number and PaddedNumber only format theirs first. Tags and markup are written unescaped,
 * so the caller must pass well-formed ones and pair Open with Close.
 */
#include "XmlElementWriter.h"

#include "XmlTextEscaping.h"

#include <cstdio>

namespace velkast::libsift {

void XmlElementWriter::LineEnd()
{
    document_ += "\r\n";
}

void XmlElementWriter::Number(std::string_view tag, long long value)
{
    Text(tag, std::to_string(value));
}

void XmlElementWriter::Text(std::string_view tag, std::string_view text)
{
    document_ += '<';
    document_ += tag;
    document_ += '>';
    AppendEscapedText(document_, text);
    document_ += "</";
    document_ += tag;
    document_ += '>';
    LineEnd();
}

void XmlElementWriter::PaddedNumber(std::string_view tag, int value)
{
    char digits[16];
    // The width counts the sign: 42 gives 0000042 and -5 gives -000005.
    std::snprintf(digits, sizeof(digits), "%07i", value);
    Text(tag, digits);
}

void XmlElementWriter::Open(std::string_view tag)
{
    document_ += '<';
    document_ += tag;
    document_ += '>';
    LineEnd();
}

void XmlElementWriter::Close(std::string_view tag)
{
    document_ += "</";
    document_ += tag;
    document_ += '>';
    LineEnd();
}

void XmlElementWriter::Markup(std::string_view markup)
{
    // Callers pass a bare "\n"; a "\r\n" would come out with two carriage returns.
    for (char c : markup) {
        if (c == '\n')
            LineEnd();
        else
            document_ += c;
    }
}

void XmlElementWriter::ParamStart(std::string_view name)
{
    document_ += "<PARAM NAME=\"";
    AppendEscapedAttribute(document_, name);
    document_ += "\">";
    LineEnd();
}

} // namespace velkast::libsift
