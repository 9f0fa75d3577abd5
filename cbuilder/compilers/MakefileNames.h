// Which names a makefile can carry. File and folder names reach make's rules
// and the shell's command lines unquoted, so they may hold only letters,
// digits and the marks _ - . + @ besides their separators \ and / (and the
// colon of a drive); configuration names reach them in double quotes, so they
// may hold anything but quotes, $, #, \ and control characters. A name that
// cannot be carried is refused before the makefile is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cbuilder {

// The message that refuses a file or folder name; nothing when it can be carried.
std::optional<std::string> RefusedInFileName(std::string_view name);
// The message that refuses a configuration name; nothing when it can be carried.
std::optional<std::string> RefusedInConfigurationName(std::string_view name);

} // namespace cbuilder
