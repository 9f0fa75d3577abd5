// Finding where an event handler's body ends in an implementation file: the
// brace that closes the first "{" from the handler's first line, looked for
// only up to a line limit (the class's next member, or the file's end), so
// that commenting a handler out never takes code that is not its own.
// Braces in comments, string and character literals do not count.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velkast::codegen {

// Line (from 1) of the closing brace of the body that opens at or after
// line start; nullopt when the body does not close by line limit.
std::optional<std::int32_t> FindClosingBraceLine(const std::function<std::string(std::int32_t)>& line,
                                                 std::int32_t start, std::int32_t limit);

} // namespace velkast::codegen
