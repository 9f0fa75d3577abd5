// The mark of a project file written by a COM server import, kept as the
// file's UserData: "asvr:" + server file + "/" + type library name. The
// builder lists the servers imported into a project from these marks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::comexport {

struct ImportedServer {
    std::string ServerFile;
    std::string LibraryName;
};

// The server path's forward slashes are written as backslashes.
std::string MakeImportedServerTag(std::string_view serverFile, std::string_view libraryName);

// The server named by a file's UserData; none unless it begins with "asvr:"
// (case-sensitive). The rest is split at its first "/"; without one it is
// all the server file and the library name stays empty.
std::optional<ImportedServer> ReadImportedServerTag(std::string_view userData);

// One project file as the listing sees it: its kind and its UserData.
struct TaggedProjectFile {
    int Kind = 0;
    std::string UserData;
};

// The servers of the definition files (kind 2) that carry the mark, in the
// order of the project's files.
std::vector<ImportedServer> ImportedServersOf(const std::vector<TaggedProjectFile>& files);

} // namespace cbuilder::comexport
