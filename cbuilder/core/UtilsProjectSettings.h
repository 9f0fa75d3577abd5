// Utils: single keys of the open project's settings file (the project file's
// name followed by ".ini"), read and written with the profile functions.
#pragma once

#include <cstdint>
#include <string>

namespace cbuilder {

struct LibraryState;

// The value (at most 1,023 characters), or szDef when the key is missing.
std::string GetINILine(const LibraryState& library, const std::string& szSect, const std::string& szEntry,
                       const std::string& szDef);
std::int32_t GetININum(const LibraryState& library, const std::string& szSect, const std::string& szEntry,
                       std::int32_t lDef);
// Writes the key, creating file and section when needed.
void SaveINILine(const LibraryState& library, const std::string& szSect, const std::string& szEntry,
                 const std::string& szVal);

} // namespace cbuilder
