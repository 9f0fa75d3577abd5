// The reader of a type library file that the COM export reads earlier
// dispatch ids from (BrowseHelper's place): the library's type descriptions,
// each with its GUID in registry form and its members' names and ids. The
// Windows build reads with the system's type library loader, registering
// nothing; the native tests give a table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cbuilder::comexport {

struct TypeLibMember {
    std::string Name;
    std::int32_t MemberId = 0;
};

struct TypeLibTypeDescription {
    std::string GUIDAsString;  // "{" + 8-4-4-4-12 hexadecimal digits + "}"
    std::vector<TypeLibMember> Members;
};

class TypeLibReader {
public:
    virtual ~TypeLibReader() = default;
    // The type descriptions of the library in the file; nothing when the
    // file cannot be read as one. Throws velkast::errors::RuntimeError when
    // the library fails while it is listed.
    virtual std::optional<std::vector<TypeLibTypeDescription>> OpenTypeLibrary(const std::string& fileName) = 0;
};

} // namespace cbuilder::comexport
