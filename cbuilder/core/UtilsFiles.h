// Utils: small file helpers. None of them reports: they answer false, an
// empty text or nothing.
#pragma once

#include <string>
#include <string_view>

namespace cbuilder {

class OperatingSystem;

// True when the file's length can be read and is not 0.
bool FileExists(OperatingSystem& os, const std::string& FileName);
// Creates the file when no ordinary file of that name exists: empty, or with
// four zero bytes.
void CreateEmptyFile(OperatingSystem& os, const std::string& sFile, bool fillZero);
// Writes szFile as the file's whole content. The bytes go to a temporary file
// in the same folder first, which then takes the target's place: a failure
// leaves an existing file as it was.
bool SaveAsFile(OperatingSystem& os, const std::string& FileName, std::string_view szFile);
// The whole content, without one final CR LF when it is longer than two
// characters; empty for a missing or unreadable file.
std::string ReadFileAsString(OperatingSystem& os, const std::string& FileName);
// A custom resource of the library as text, zero bytes left out; empty when
// there is none.
std::string GetResourceAsString(OperatingSystem& os, const std::string& ResourceName,
                                const std::string& ResourceType);

} // namespace cbuilder
