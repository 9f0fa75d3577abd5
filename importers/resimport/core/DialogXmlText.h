// The text of a dialog XML document as it is built: its element lines and
// the escaping of the texts put into them. Texts arrive in the ANSI code
// page; "&", "<" and ">" (and in attribute values the double quote) become
// entities, and every character outside printable ASCII a character
// reference, so that the XML component reads the document, which carries
// no declaration, with its line breaks and accented letters intact.
#pragma once

#include <cstdint>
#include <string>

namespace velkast::resimport {

class DialogPlatform;

class DialogXmlText {
public:
    explicit DialogXmlText(DialogPlatform& platform) : platform_(platform) {}

    const std::string& Text() const { return text_; }

    // The line as it stands.
    void Line(const std::string& line) { text_ += line; }
    // "<tag>text</tag>\r\n", or "<tag/>\r\n" for an empty text.
    void TextElement(const char* tag, const std::string& ansiText);
    // "<tag>0x%X</tag>\r\n".
    void NumberElement(const char* tag, std::uint32_t value);

    std::string EscapedText(const std::string& ansiText) const;
    std::string EscapedAttribute(const std::string& ansiText) const;

private:
    std::string Escaped(const std::string& ansiText, bool attribute) const;

    DialogPlatform& platform_;
    std::string text_;
};

// "0x%X": upper-case hexadecimal without leading zeros.
std::string HexNumber(std::uint32_t value);

} // namespace velkast::resimport
