// The configuration names of a project.
#include "ConfigurationNames.h"

#include "CCompiler.h"
#include "FileCapacity.h"
#include "LibraryState.h"
#include "UtilsProjectSettings.h"

namespace cbuilder {

namespace {

// The shortest entry of the list the file can store: "Config1=x" on a line.
constexpr std::uint32_t shortestStoredName = 11;
// Runwrap's stand-in for a double quote on its command line.
constexpr char runwrapQuote = static_cast<char>(174);

} // namespace

std::optional<std::vector<std::string>> ListedConfigurationNames(const LibraryState& library, const CCompiler& compiler)
{
    const std::string section = compiler.CompilerPrefix() + "Configs";
    std::int32_t count = GetININum(library, section, "Num", -1);
    if (count <= 0)
        return std::nullopt;
    count = CountFileCanHold(*library.os, library.SettingsFileName(), count, shortestStoredName);
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= count; ++i) {
        std::string name = GetINILine(library, section, "Config" + std::to_string(i), "");
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

std::string NewConfigurationNameProblem(const std::string& name)
{
    if (name.find('"') == std::string::npos && name.find(runwrapQuote) == std::string::npos)
        return "";
    return "The name of a configuration can not hold a double quote (\") or the character \xAE: "
           "the build passes the name to make inside double quotes, and either character would end them.";
}

} // namespace cbuilder
