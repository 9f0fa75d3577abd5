// The readings of a compiler message: where a line that a tool chain printed
// points to, as file name and line number. Each tool chain writes its
// messages its own way; the builder option Compiler names the one in use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cbuilder {

struct MessageLocation {
    std::string file;
    std::int32_t line = 0;
};

// The file and line a line of the Build pane names, read the way the tool
// chain compiler ("CL", "GNU", "MINGW" or "BORLAND") writes its messages;
// projectFolder (complete, ending in "\") stands before relative names.
// Nothing when the line is no message of that tool chain, when its line number
// does not fit 32 bits, or when compiler is none of the four.
std::optional<MessageLocation> ReadCompilerMessage(std::string_view compiler, std::string_view szLine,
                                                   std::string_view projectFolder);

} // namespace cbuilder
