// The fixture forms of data/ for the native tests: their paths, and their
// side files as a form whose folder is C:\Forms\ finds them.
#pragma once

#include "SideFile.h"

#include <string>
#include <string_view>

namespace formport::test {

inline constexpr std::string_view kFixtureFolder = "C:\\Forms\\";

inline std::string FixturePath(const std::string& name)
{
    return std::string(FORMPORT_TEST_DATA) + "/" + name;
}

class FixtureSideFiles : public SideFileSource {
public:
    std::optional<std::string_view> Open(const std::string& path) override
    {
        if (!path.starts_with(kFixtureFolder))
            return std::nullopt;
        return disk_.Open(FixturePath(path.substr(kFixtureFolder.size())));
    }

private:
    SideFilesOnDisk disk_;
};

} // namespace formport::test
