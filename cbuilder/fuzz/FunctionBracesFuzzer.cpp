// Fuzzes the brace matcher that bounds a removed member function: the input's
// lines are an implementation file, searched from the first line to a series
// of limits. A closing line found is within its limit and is the one found
// without a limit; a body that closes before a limit is found with it.
#include "FunctionBraces.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = Lines(std::string(reinterpret_cast<const char*>(data), size));
    const auto line = [&](std::int32_t number) { return lines.at(static_cast<std::size_t>(number - 1)); };
    const auto count = static_cast<std::int32_t>(lines.size());
    const std::optional<std::int32_t> whole = cbuilder::FindClosingBraceLine(line, 1, count);
    // Every limit of a short file; of a long one a sample, so that a run stays fast.
    const std::int32_t step = count / 64 + 1;
    for (std::int32_t limit = 0; limit <= count; limit += step) {
        const std::optional<std::int32_t> closing = cbuilder::FindClosingBraceLine(line, 1, limit);
        if (closing && (*closing < 1 || *closing > limit || closing != whole))
            std::abort();
        if (!closing && whole && *whole <= limit)
            std::abort();
    }
    return 0;
}
