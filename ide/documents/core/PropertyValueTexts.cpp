// Texts of the property window's editors.
#include "PropertyValueTexts.h"

#include "BlankTrim.h"
#include "NameHelpers.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cwctype>

namespace velkast::documents {

namespace {

// Converts between the texts shown in the property window's editors and the values behind them,
// and words the messages for failed writes. GetColorValue strips the frame with ColourParts and
// the prefixes with WithoutHexPrefixes, then reads up to three parts with ReadColourPart. Both
// message functions share UpperHex, and no state is kept.
std::wstring UpperHex(long number)
{
    wchar_t text[16];
    std::swprintf(text, sizeof text / sizeof text[0], L"%X", static_cast<unsigned>(static_cast<std::uint32_t>(number)));
    return text;
}

// Leading blanks skipped, then as many hexadecimal digits as there are; a
// colour part holds at most FF.
long ReadColourPart(const std::wstring& part)
{
    long value = 0;
    std::size_t position = part.find_first_not_of(L' ');
    for (; position < part.size() && std::iswxdigit(part[position]); ++position) {
        const wchar_t digit = part[position];
        const long digitValue = digit <= L'9' ? digit - L'0' : (std::towupper(digit) - L'A' + 10);
        // Capping at each digit keeps a long run from overflowing: "1FF" goes 1, 31, then 511 cut
        // to 255.
        value = std::min(value * 16 + digitValue, 255L);
    }
    return value;
}

std::wstring WithoutHexPrefixes(std::wstring text)
{
    // ReadColourPart stops at the first character that is no hexadecimal digit, so with its prefix
    // left on "0xFF" would read as 0.
    for (std::size_t found = text.find(L"0x"); found != std::wstring::npos; found = text.find(L"0x", found))
        text.erase(found, 2);
    return text;
}

// The text of the colour's parts between "RGB(" and ")".
std::wstring ColourParts(const std::wstring& value)
{
    // Drops four characters in front and one behind whatever they are; the size test keeps size()
    // - 5 from wrapping around.
    return value.size() < 5 ? L"" : value.substr(4, value.size() - 5);
}

}

std::wstring ListValueToWrite(const std::wstring& listText, bool userProperty)
{
    if (userProperty)
        return listText;
    const std::size_t dash = listText.size() < 2 ? std::wstring::npos : listText.find(L'-', 1);
    return TrimBlanks(listText.substr(0, dash));
}

std::wstring ToggledUserPropertyValue(const std::wstring& listText)
{
    return listText == L"0 - False" ? L"-1 - True" : L"0 - False";
}

bool IsLegalObjectName(const std::wstring& value)
{
    // The name rules look at ASCII characters only; any other stays legal.
    std::string narrow;
    for (wchar_t c : value)
        narrow += c < 128 ? static_cast<char>(c) : '\x80';
    return shell::IsLegalName(narrow, true);
}

std::wstring InvalidPropertyValueMessage(long number)
{
    return L"Invalid property value (0x" + UpperHex(number) + L")";
}

std::wstring CannotSetPropertyMessage(long result)
{
    return L"Can not set property (" + UpperHex(result) + L")";
}

long GetColorValue(const std::wstring& value)
{
    const std::wstring parts = WithoutHexPrefixes(ColourParts(value));
    const std::size_t firstComma = parts.find(L',');
    // Without a first comma the second is not searched for, and green and blue become 0 below.
    // Otherwise npos + 1 would wrap to 0 and read the red part again.
    const std::size_t secondComma = firstComma == std::wstring::npos ? firstComma : parts.find(L',', firstComma + 1);
    const long red = ReadColourPart(parts.substr(0, firstComma));
    const long green = firstComma == std::wstring::npos ? 0 : ReadColourPart(parts.substr(firstComma + 1, secondComma - firstComma - 1));
    const long blue = secondComma == std::wstring::npos ? 0 : ReadColourPart(parts.substr(secondComma + 1));
    // Each part is at most 255, so the shifted bytes cannot overlap: FF, 80, 0 gives 0x0080FF.
    return red | (green << 8) | (blue << 16);
}

NewHandlerAnswer ReadNewHandlerAnswer(const std::wstring& answer)
{
    if (answer == L"0")
        return {true, L""};
    // Without a "(" find answers npos and substr keeps the whole answer.
    return {false, TrimBlanks(answer.substr(0, answer.find(L'(')))};
}

}
