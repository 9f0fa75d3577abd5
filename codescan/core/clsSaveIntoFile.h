// The project file's writer and reader: the header, then one record per file,
// class and member.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace codescan {

class clsAllFiles;
class clsBinaryFile;
class clsOneFile;
class ProjectContext;

// A project file read whole and not yet part of the project.
struct ProjectRecords {
    std::int32_t language = 0;
    std::int32_t id = 0;
    std::vector<std::shared_ptr<clsOneFile>> files;
};

class clsSaveIntoFile {
public:
    static constexpr const char* Magic = "VELKAST1.2";

    // Writes the project through the record file; the file stays untouched
    // unless every byte could be written.
    static bool Save(clsBinaryFile& output, const std::string& fileName, std::int32_t language, std::int32_t id,
                     clsAllFiles& files);
    // Reads a whole project from an open record file, touching no project:
    // false when the file is not a project file or is damaged anywhere, a
    // file cut short included. The files read belong to the context.
    static bool Load(clsBinaryFile& input, const std::shared_ptr<ProjectContext>& context,
                     ProjectRecords& project);
    // Adds the files of a project read whole to the collection, with their
    // nodes in the tree.
    static void AddLoadedFiles(const ProjectRecords& project, clsAllFiles& files);

    // The version from the text after "VELKAST": its leading number times ten, rounded.
    static int VersionOf(const std::string& magic);
};

} // namespace codescan
