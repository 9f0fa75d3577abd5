// Resource scripts and the files they include held in memory, by path, for
// the parser's tests and its fuzzer.
#pragma once

#include "RcScriptParser.h"

#include <map>
#include <string>

namespace velkast::rescribe::testing {

class MemoryScripts {
public:
    MemoryScripts& Add(const std::string& path, const std::string& text)
    {
        files_[path] = text;
        return *this;
    }

    ReadScriptFile Reader() const
    {
        return [this](const std::string& path) -> std::optional<std::string> {
            const auto found = files_.find(path);
            if (found == files_.end())
                return std::nullopt;
            return found->second;
        };
    }

    std::vector<ScriptDialog> Parse(const std::string& path) const { return ParseScript(path, Reader()); }

private:
    std::map<std::string, std::string> files_;
};

} // namespace velkast::rescribe::testing
