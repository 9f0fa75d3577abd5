// IntermediateXml: the intermediate XML document that the parser's actions
// write while they parse, one operation per action, in the formats the form
// converter reads (C locale, CR LF line ends). Text values are escaped;
// property names are escaped and then put in upper case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace formport {

// The five characters double quote, "&", "'", "<" and ">" as entities.
std::string EscapeXml(std::string_view text);

class IntermediateXml {
public:
    void FormStart(double version);
    void FormName(std::string_view className, std::string_view name, std::string_view folder);
    void FormEnd();
    // The object's first string (a GUID, "#", version, "#", ...) and its file.
    void Import(std::string_view reference, std::string_view file);
    void DispPropertyStart(std::string_view name);
    void DispPropertyEnd();
    void FontStart();
    void FontEnd();
    void IntegerProperty(std::string_view name, std::int32_t value);
    void FloatProperty(std::string_view name, double value);
    void TextProperty(std::string_view name, std::string_view text);
    void BinaryProperty(std::string_view name, std::int32_t offset, std::string_view storage);
    // A text read from the side file, without a line end after it.
    void SideFileText(std::string_view name, std::string_view text);
    void ControlStart(std::string_view className, std::string_view name);
    void ControlEnd();

    const std::string& Text() const { return text_; }

private:
    void Append(std::string_view text) { text_ += text; }
    void AppendLine(std::string_view text);

    std::string text_;
};

} // namespace formport
