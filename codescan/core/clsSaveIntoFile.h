// The project file's writer and reader: the header, then one record per file,
// class and member.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace codescan {

class clsAllFiles;
class clsBinaryFile;
class ProjectContext;

class clsSaveIntoFile {
public:
    enum class LoadResult {
        Loaded,
        // The first number is neither the magic's length nor a legacy language.
        Unrecognised,
        WrongMagic,
        // A count or a length that the file cannot hold, or a bad value; the
        // files read before it stay in the project.
        Damaged,
    };

    static constexpr const char* Magic = "VELKAST1.2";

    // Writes the project through the record file; the file stays untouched
    // unless every byte could be written.
    static bool Save(clsBinaryFile& output, const std::string& fileName, std::int32_t language, std::int32_t id,
                     clsAllFiles& files);
    // Reads the project from an open record file: the language into the
    // context, the owning add-in's id into id, the files into the collection.
    static LoadResult Load(clsBinaryFile& input, const std::shared_ptr<ProjectContext>& context,
                           std::int32_t& id, clsAllFiles& files);

    // The version from the text after "VELKAST": its leading number times ten, rounded.
    static int VersionOf(const std::string& magic);
};

} // namespace codescan
