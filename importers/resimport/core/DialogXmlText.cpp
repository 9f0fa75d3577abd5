/*
 * Builds the dialog XML by appending to one string and escapes the texts on the way. Each text
 * goes from the ANSI code page to UTF-16 and then to plain ASCII, with character references for
 * the rest. Tags and whole lines are taken as given, so callers must escape what they put into a
 * Line.
 */
#include "DialogXmlText.h"

#include "DialogPlatform.h"

#include <cstdio>

namespace velkast::resimport {

namespace {

// A character an XML document may hold; others are written as U+FFFD.
bool IsXmlCharacter(std::uint32_t c)
{
    if (c < 0x20)
        return c == '\t' || c == '\n' || c == '\r';
    // Leaves out the surrogate range D800 to DFFF, so half a pair standing alone becomes U+FFFD.
    return (c < 0xD800 || c >= 0xE000) && c != 0xFFFE && c != 0xFFFF;
}

} // namespace

std::string HexNumber(std::uint32_t value)
{
    // Room enough: "0x", at most eight digits and the terminator take 11 bytes.
    char text[16];
    std::snprintf(text, sizeof(text), "0x%X", static_cast<unsigned>(value));
    return text;
}

void DialogXmlText::TextElement(const char* tag, const std::string& ansiText)
{
    const std::string escaped = EscapedText(ansiText);
    if (escaped.empty())
        text_ += std::string("<") + tag + "/>\r\n";
    else
        text_ += std::string("<") + tag + ">" + escaped + "</" + tag + ">\r\n";
}

void DialogXmlText::NumberElement(const char* tag, std::uint32_t value)
{
    text_ += std::string("<") + tag + ">" + HexNumber(value) + "</" + tag + ">\r\n";
}

std::string DialogXmlText::EscapedText(const std::string& ansiText) const
{
    return Escaped(ansiText, false);
}

std::string DialogXmlText::EscapedAttribute(const std::string& ansiText) const
{
    return Escaped(ansiText, true);
}

std::string DialogXmlText::Escaped(const std::string& ansiText, bool attribute) const
{
    const std::u16string text = platform_.Utf16FromAnsi(ansiText);
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        // Joins a surrogate pair into one character and steps over its second half: D83D DE00
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written as reference 128512.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"' && attribute)
            escaped += "&quot;";
        else if (c >= 0x20 && c < 0x7F)
            escaped += static_cast<char>(c);
        else
            escaped += "&#" + std::to_string(IsXmlCharacter(c) ? c : 0xFFFD) + ";";
    }
    return escaped;
}

} // namespace velkast::resimport
