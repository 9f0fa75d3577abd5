// The wrapper file stem of a ProgID.
#include "ProgIDStem.h"

#include <cctype>

namespace cbuilder::comexport {

namespace {

// Cuts a ProgID down to a file stem in two steps, first the version suffix and then the library
// name, working on views until the result is copied.
bool HasVersionSuffix(std::string_view progID)
{
    for (std::size_t i = 0; i + 1 < progID.size(); ++i)
        if (progID[i] == '.' && std::isdigit(static_cast<unsigned char>(progID[i + 1])))
            return true;
    return false;
}

std::string_view TrimmedOfBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string ProgIDStem(std::string_view progID)
{
    if (HasVersionSuffix(progID))
        progID = progID.substr(0, progID.rfind('.'));
    // Searched after the version cut: "Calendar.7" is "Calendar" by now and stays whole instead of
    // giving "7".
    const std::size_t firstDot = progID.find('.');
    if (firstDot != std::string_view::npos)
        progID = TrimmedOfBlanks(progID.substr(firstDot + 1));
    return std::string(progID);
}

} // namespace cbuilder::comexport
