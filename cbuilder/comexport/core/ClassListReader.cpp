// The reader of the control style sheet's class list.
#include "ClassListReader.h"

#include <cctype>
#include <cstdint>

namespace cbuilder::comexport {

namespace {

constexpr std::uint64_t sourceInterfaceFlag = 2;

std::string_view NextLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The leading decimal number of a text, as Basic's Val reads one: blanks
// before it are skipped; no digits is 0. Only the low bits matter here, so
// an overlong number wraps instead of failing.
std::uint64_t LeadingNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    std::uint64_t value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

} // namespace

std::string WrapperClassOf(std::string_view classList, std::string_view clsid)
{
    bool inSection = false;
    while (!classList.empty()) {
        const std::string_view line = NextLine(classList);
        if (line.starts_with('{')) {
            if (inSection)
                break;
            inSection = line == clsid;
            continue;
        }
        const std::size_t mark = line.find("@@");
        if (!inSection || mark == std::string_view::npos)
            continue;
        std::string_view flags = line.substr(mark + 2);
        if (!flags.empty())
            flags.remove_prefix(1); // the separator
        if ((LeadingNumber(flags) & sourceInterfaceFlag) == 0)
            return std::string(line.substr(0, mark));
    }
    return {};
}

} // namespace cbuilder::comexport
