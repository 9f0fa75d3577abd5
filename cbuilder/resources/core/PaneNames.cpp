// The names typed into the panes.
#include "PaneNames.h"

#include "ResourceNumber.h"
#include "UtilsPaths.h"

namespace cbuilder::resources {

namespace {

constexpr std::string_view LegalNameRule =
    "a name does not begin with a digit and holds no blank, quote, line break or punctuation.";

// A control character (a line break, a TAB) has no place in a name either.
bool HoldsControlCharacter(std::string_view name)
{
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32)
            return true;
    return false;
}

} // namespace

std::string RefusedName(std::string_view name, NameUse use)
{
    if (IsLegalName(name, false) && !HoldsControlCharacter(name))
        return "";
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (use == NameUse::identifier)
        return quoted + " is not a legal name: " + std::string(LegalNameRule);
    if (IsResourceNumber(name))
        return "";
    return quoted + " is neither a number nor a legal name: " + std::string(LegalNameRule);
}

} // namespace cbuilder::resources
