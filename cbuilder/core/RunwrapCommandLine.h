// The command line through which the console runner starts Runwrap, and its
// reading in Runwrap: Runwrap's path in double quotes, the stop event's
// handle value in decimal, and the command, whose double quotes travel as
// character 174 so that they survive as one argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cbuilder {

// The character that stands for a double quote of the command.
constexpr char runwrapQuote = static_cast<char>(174);

// "<builderFolder>\Runwrap.exe" <stopEvent> <command with quotes as 174>
std::string RunwrapCommandLine(const std::string& builderFolder, std::uint64_t stopEvent,
                               const std::string& command);

// What Runwrap reads from its own command line.
struct RunwrapRequest {
    std::uint64_t stopEvent = 0;
    std::string command;  // the double quotes restored
};

// Reads Runwrap's whole command line (its own program name first, quoted or
// not); nothing when the stop event's number or the command is missing.
std::optional<RunwrapRequest> ReadRunwrapCommandLine(const std::string& commandLine);

} // namespace cbuilder
