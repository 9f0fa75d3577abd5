// A reader of earlier type libraries in the native tests: the type
// descriptions it answers for one file name, nothing for any other, or a
// failure while the library is listed.
#pragma once

#include "TypeLibReader.h"

#include "RuntimeError.h"

#include <map>

namespace cbuilder::comexport::testing {

class TableTypeLibReader : public TypeLibReader {
public:
    std::optional<std::vector<TypeLibTypeDescription>> OpenTypeLibrary(const std::string& fileName) override
    {
        opened.push_back(fileName);
        if (failure)
            throw velkast::errors::RuntimeError(failure, "The library is damaged");
        const auto found = libraries.find(fileName);
        if (found == libraries.end())
            return std::nullopt;
        return found->second;
    }

    std::map<std::string, std::vector<TypeLibTypeDescription>> libraries;
    long failure = 0;
    std::vector<std::string> opened;
};

} // namespace cbuilder::comexport::testing
