/*
 * Reads the dialog XML line by line instead of parsing XML in general, so an element counts only
 * when its opening and closing tags share a line. ReadDialogXml keeps a pointer to the element
 * being filled: the dialog at first, a new control from its "<CONTROL " line on, and the dialog
 * again after "</CONTROL>". Hexadecimal attributes of the opening lines end up in numbers, the
 * elements between them in texts.
 */
#include "DialogXmlReading.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// A numeric entity is read as decimal, so "&#65;" gives "A". An entity of an unknown name is
// dropped.
std::string Unescaped(std::string text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            plain += text[i];
            continue;
        }
        const size_t end = text.find(';', i);
        const std::string entity = text.substr(i + 1, end - i - 1);
        if (entity == "amp")
            plain += '&';
        else if (entity == "lt")
            plain += '<';
        else if (entity == "gt")
            plain += '>';
        else if (entity == "quot")
            plain += '"';
        else if (!entity.empty() && entity[0] == '#')
            plain += static_cast<char>(std::strtol(entity.c_str() + 1, 0, 10));
        // The loop's own step then moves past the semicolon.
        i = end;
    }
    return plain;
}

// NAME="0x1F" X="0xA" ... of an opening line.
void ReadAttributes(const std::string& line, DialogXmlElement& element)
{
    // For X="0xA" the name runs from the last space to the equals sign and the value between the
    // quotes, which stores 10 under X. A value that does not start with "0x" is left out.
    for (size_t at = line.find("=\""); at != std::string::npos; at = line.find("=\"", at + 2)) {
        const size_t nameStart = line.rfind(' ', at) + 1;
        const std::string value = line.substr(at + 2, line.find('"', at + 2) - at - 2);
        // Parsed as unsigned and then cast, so with the 32-bit long of Windows 0xFFFFFFFF becomes
        // -1 and a negative position survives.
        if (value.compare(0, 2, "0x") == 0)
            element.numbers[line.substr(nameStart, at - nameStart)] = static_cast<long>(std::strtoul(value.c_str(), 0, 16));
    }
}

// <TAG>text</TAG> or <TAG/>.
void ReadElement(const std::string& line, DialogXmlElement& element)
{
    if (line.size() < 3 || line[0] != '<' || line[1] == '/')
        return;
    const size_t close = line.find('>');
    // In "<TAG/>" the ">" is at 5, so the 3 characters from 1 on are the tag. It is stored with an
    // empty text, which lets Has tell it from a missing one.
    if (line[close - 1] == '/') {
        element.texts[line.substr(1, close - 2)] = "";
        return;
    }
    const std::string tag = line.substr(1, close - 1);
    const size_t end = line.find("</" + tag + ">");
    if (end != std::string::npos)
        element.texts[tag] = Unescaped(line.substr(close + 1, end - close - 1));
}

} // namespace

long DialogXmlElement::Number(const std::string& tag) const
{
    // A missing element reads as 0, since its text is empty; Has tells the two apart.
    return static_cast<long>(std::strtoul(Text(tag).c_str(), 0, 16));
}

std::string DialogXmlElement::Text(const std::string& tag) const
{
    const auto found = texts.find(tag);
    return found == texts.end() ? std::string() : found->second;
}

DialogXml ReadDialogXml(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DialogXml xml;
    DialogXmlElement* pCurrent = &xml.dialog;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // The carriage return must go, or the comparison with "</CONTROL>" below would fail.
        while (!line.empty() && line[line.size() - 1] == '\r')
            line.erase(line.size() - 1);
        start = end + 1;
        if (line.compare(0, 8, "<DIALOG ") == 0) {
            ReadAttributes(line, xml.dialog);
        } else if (line.compare(0, 9, "<CONTROL ") == 0) {
            xml.controls.push_back(DialogXmlElement());
            // Taken again after each push_back, because a growing vector may move its elements.
            pCurrent = &xml.controls.back();
            ReadAttributes(line, *pCurrent);
        } else if (line == "</CONTROL>") {
            pCurrent = &xml.dialog;
        } else {
            ReadElement(line, *pCurrent);
        }
    }
    return xml;
}

bool SizesItself(const DialogXmlElement& control)
{
    const std::string kind = control.Text("CLASS");
    // The low five bits of a static control's style are its type, and 16 to 18 are the etched
    // ones: 0x50000011 gives 0x11, which is 17. The type counts only together with the class
    // Shape!Rect, as other controls use these bits for other things.
    const long staticStyle = control.Number("BINARY_STYLE") & 0x1F;
    return kind == "Control!ComboBox" || kind == "Control!Image" ||
           (kind == "Shape!Rect" && staticStyle >= 16 && staticStyle <= 18);
}
