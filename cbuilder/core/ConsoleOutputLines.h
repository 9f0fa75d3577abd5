// The console runner's text accumulator: output arrives in chunks of any
// size and leaves as whole lines. A carriage return, a line feed or both end
// a line; empty lines are dropped; only the unfinished last line is kept
// between chunks, and it is reported at the end of the output even without a
// line end.
#pragma once

#include <functional>
#include <string>

namespace cbuilder {

class ConsoleOutputLines {
public:
    using LineSink = std::function<void(const std::string& line)>;

    // Adds a chunk of output and reports every line it completes.
    void Append(const std::string& chunk, const LineSink& sink);
    // Reports the lines still held; with final, the unfinished last line too.
    void Split(bool final, const LineSink& sink);
    void Clear() { accumulator_.clear(); }

private:
    std::string accumulator_;
};

} // namespace cbuilder
