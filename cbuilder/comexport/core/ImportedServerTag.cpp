// The imported-server mark of a project file.
#include "ImportedServerTag.h"

namespace cbuilder::comexport {

namespace {

constexpr std::string_view tagStart = "asvr:";
constexpr int definitionFileKind = 2;

} // namespace

// The reader splits the mark at its first "/": a server path written with
// forward slashes (Windows takes them) is marked with backslashes, or its
// folders would be read as the library's name.
std::string MakeImportedServerTag(std::string_view serverFile, std::string_view libraryName)
{
    std::string tag(tagStart);
    for (const char c : serverFile)
        tag += c == '/' ? '\\' : c;
    tag += '/';
    tag += libraryName;
    return tag;
}

std::optional<ImportedServer> ReadImportedServerTag(std::string_view userData)
{
    if (!userData.starts_with(tagStart))
        return std::nullopt;
    const std::string_view rest = userData.substr(tagStart.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos)
        return ImportedServer{std::string(rest), {}};
    return ImportedServer{std::string(rest.substr(0, slash)), std::string(rest.substr(slash + 1))};
}

std::vector<ImportedServer> ImportedServersOf(const std::vector<TaggedProjectFile>& files)
{
    std::vector<ImportedServer> servers;
    for (const TaggedProjectFile& file : files) {
        if (file.Kind != definitionFileKind)
            continue;
        if (std::optional<ImportedServer> server = ReadImportedServerTag(file.UserData))
            servers.push_back(std::move(*server));
    }
    return servers;
}

} // namespace cbuilder::comexport
