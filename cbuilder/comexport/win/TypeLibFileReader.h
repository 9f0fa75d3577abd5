// The reader of an earlier type library in the Windows build, over the
// shared type library file reader (nothing is registered).
#pragma once

#include "TypeLibReader.h"

namespace cbuilder::comexport::win {

class TypeLibFileReader : public TypeLibReader {
public:
    std::optional<std::vector<TypeLibTypeDescription>> OpenTypeLibrary(const std::string& fileName) override;
};

} // namespace cbuilder::comexport::win
