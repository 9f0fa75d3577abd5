// Utils: single keys of the open project's settings file.
#include "UtilsProjectSettings.h"

#include "LibraryState.h"

namespace cbuilder {

// Passes single-key reads and writes on to the profile functions of library.os. Each call asks for
// the settings file's name anew and nothing is cached here, so the functions keep no state between
// calls.
std::string GetINILine(const LibraryState& library, const std::string& szSect, const std::string& szEntry,
                       const std::string& szDef)
{
    return library.os->ProfileString(library.SettingsFileName(), szSect, szEntry, szDef, 1024);
}

// lDef is handed on as the value for a missing key.
std::int32_t GetININum(const LibraryState& library, const std::string& szSect, const std::string& szEntry,
                       std::int32_t lDef)
{
    return library.os->ProfileInt(library.SettingsFileName(), szSect, szEntry, lDef);
}

void SaveINILine(const LibraryState& library, const std::string& szSect, const std::string& szEntry,
                 const std::string& szVal)
{
    library.os->WriteProfileValue(library.SettingsFileName(), szSect, szEntry, szVal);
}

} // namespace cbuilder
