// The path rules of the console's utility module.
#pragma once

#include <string>

namespace tracewin {

// The path up to and including its last backslash; "" when it has none.
std::wstring ExtractPath(const std::wstring& path);

// The part after the last backslash (all of it when there is none); with
// removeExtension set, cut before its first ".".
std::wstring ExtractFilename(const std::wstring& path, bool removeExtension);

// The folder with one trailing backslash taken off, when it ends in one.
std::wstring WithoutTrailingBackslash(const std::wstring& folder);

} // namespace tracewin
