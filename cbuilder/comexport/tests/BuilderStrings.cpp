// The builder's string resources, read from its resource script.
#include "BuilderStrings.h"

#include <fstream>
#include <regex>

namespace cbuilder::comexport::testing {

// The script is read once, on the first call, and the map then lives until the program ends, so
// the reference stays valid. A script that cannot be opened gives an empty map.
const std::map<std::uint32_t, std::string>& BuilderStrings()
{
    static const std::map<std::uint32_t, std::string> strings = [] {
        std::map<std::uint32_t, std::string> read;
        std::ifstream script(CBUILDER_RESOURCE_SCRIPT);
        const std::regex entry(R"re(^\s*(\d+)\s+"(.*)"\s*$)re");
        std::smatch match;
        for (std::string line; std::getline(script, line);)
            if (std::regex_match(line, match, entry))
                read[static_cast<std::uint32_t>(std::stoul(match[1]))] = match[2];
        return read;
    }();
    return strings;
}

std::optional<std::string> BuilderString(std::uint32_t id)
{
    const auto found = BuilderStrings().find(id);
    if (found == BuilderStrings().end())
        return std::nullopt;
    return found->second;
}

} // namespace cbuilder::comexport::testing
