// The writers every element of the type-library document is written with.
// Each line ends in CR LF, as the document has always been written on
// Windows, whatever the platform.
#pragma once

#include <string>
#include <string_view>

namespace velkast::libsift {

class XmlElementWriter {
public:
    explicit XmlElementWriter(std::string& document) : document_(document) {}

    // <tag>value</tag>, signed decimal.
    void Number(std::string_view tag, long long value);
    // <tag>text</tag>, the text escaped.
    void Text(std::string_view tag, std::string_view text);
    // <tag>value</tag>, at least seven digits, zero-filled.
    void PaddedNumber(std::string_view tag, int value);
    // <tag> and </tag> on lines of their own.
    void Open(std::string_view tag);
    void Close(std::string_view tag);
    // Markup as it stands; "\n" in it is written as CR LF.
    void Markup(std::string_view markup);
    // <PARAM NAME="name">, the name escaped as an attribute, and its line end.
    void ParamStart(std::string_view name);

private:
    void LineEnd();

    std::string& document_;
};

} // namespace velkast::libsift
