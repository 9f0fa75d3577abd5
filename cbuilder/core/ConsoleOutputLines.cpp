// The console runner's text accumulator.
#include "ConsoleOutputLines.h"

namespace cbuilder {

void ConsoleOutputLines::Append(const std::string& chunk, const LineSink& sink)
{
    accumulator_ += chunk;
    Split(false, sink);
}

void ConsoleOutputLines::Split(bool final, const LineSink& sink)
{
    std::size_t lineEnd;
    while ((lineEnd = accumulator_.find_first_of("\r\n")) != std::string::npos) {
        // The line is taken out before it is reported: a handler may run
        // messages that bring the next chunk.
        std::string line = accumulator_.substr(0, lineEnd);
        accumulator_.erase(0, lineEnd + 1);
        if (!line.empty())
            sink(line);
    }
    if (final && !accumulator_.empty()) {
        std::string line;
        line.swap(accumulator_);
        sink(line);
    }
}

} // namespace cbuilder
