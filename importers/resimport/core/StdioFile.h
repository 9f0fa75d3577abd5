// A C stream that closes itself.
#pragma once

#include <cstdio>
#include <memory>

namespace velkast::resimport {

struct StdioFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using StdioFile = std::unique_ptr<std::FILE, StdioFileCloser>;

} // namespace velkast::resimport
