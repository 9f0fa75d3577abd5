// Side files held in memory by path, for the parser's tests.
#pragma once

#include "SideFile.h"

#include <map>
#include <string>
#include <vector>

namespace formport::test {

class MemorySideFiles : public SideFileSource {
public:
    std::optional<std::string_view> Open(const std::string& path) override
    {
        opened.push_back(path);
        const auto found = files.find(path);
        if (found == files.end())
            return std::nullopt;
        return std::string_view(found->second);
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> opened;
};

// A record of the side file: a 32-bit little-endian length and the bytes.
inline std::string Record(std::string_view bytes)
{
    std::string record;
    for (int shift = 0; shift < 32; shift += 8)
        record += static_cast<char>((bytes.size() >> shift) & 0xFF);
    return record + std::string(bytes);
}

} // namespace formport::test
