// Icon and menu values of a form.
#include "ResourceValue.h"

namespace cbuilder::codegen {

namespace {
// Builds and splits the stored text of a resource around one shared separator, cutting at its
// first occurrence, so a name that holds the separator itself comes back whole: "36 - A - B" gives
// "A - B".
constexpr std::string_view separator = " - ";
}

std::string ResourceValueText(std::int32_t numeric, const std::string& name)
{
    return std::to_string(numeric) + std::string(separator) + name;
}

std::optional<std::string> ResourceNameOfValue(const std::string& value)
{
    if (value.empty() || value == "<none>")
        return std::nullopt;
    const auto at = value.find(separator);
    if (at == std::string::npos)
        return std::nullopt;
    return value.substr(at + separator.size());
}

} // namespace cbuilder::codegen
