// The COM export tag of a class: the text that the project model keeps as
// the class's UserData, "@@" + external name + "|" + dispatch interface GUID
// + "|" + event interface GUID + "|" + coclass GUID + "|" + instancing code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cbuilder {
class SharedFile;
}

namespace cbuilder::comexport {

// Instancing codes, as the class table of the class library counts them.
enum Instancing : std::int32_t {
    CLASS_PRIVATE = 0,
    CLASS_DISPATCH = 1,
    CLASS_SINGLE = 2,
    CLASS_MULTIPLE = 3,
};

struct ComExportTag {
    std::string ExternName;
    std::string OutGUID;    // the dispatch interface's GUID
    std::string SinkGUID;   // the event interface's GUID
    std::string ClassGUID;  // the coclass's GUID
    std::int32_t Scope = CLASS_PRIVATE;
};

// Whether a class's user data is a tag (begins with "@@").
bool HasComExportTag(std::string_view userData);

// Reads a tag: the text after "@@" is split at "|" as strtok splits it (with
// the shared file's tokens), so empty fields are skipped and the later ones
// move up. A missing external name is the class name; a missing GUID stays
// empty (the gathering replaces it); the fifth token counts only when numeric.
ComExportTag ReadComExportTag(SharedFile& file, std::string_view userData, const std::string& className);

// The written form, always with all five fields.
std::string MakeComExportTag(const ComExportTag& tag);

// The constant of the class table entry: CLASS_PRIVATE ... CLASS_MULTIPLE,
// or "0" for any other code.
std::string InstancingConstant(std::int32_t scope);

} // namespace cbuilder::comexport
