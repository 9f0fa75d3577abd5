// The recording type library writer's GUID comparison: both forms read back
// into their fields.
#include "RecordingTypeLib.h"

#include "scanrep/core/GuidText.h"

#include <cstdio>

namespace cbuilder::comexport::testing {

bool RecordingTypeLib::IsGUIDEqual(const std::string& RegistryGUID, const std::string& CDefGUID)
{
    // Only the initializer is parsed; it is then written in registry form and compared as text, so
    // RegistryGUID must have braces and upper-case digits to match.
    const std::optional<scanrep::GuidFields> fields = scanrep::ParseGuidInitializer(CDefGUID);
    if (!fields)
        return false;
    // The text takes 38 characters and a terminator. Zero padding matters: the bytes 0xb0, 0xc
    // must give "B00C".
    char registry[40];
    std::snprintf(registry, sizeof registry, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  unsigned{fields->data1}, unsigned{fields->data2}, unsigned{fields->data3}, fields->data4[0],
                  fields->data4[1], fields->data4[2], fields->data4[3], fields->data4[4], fields->data4[5],
                  fields->data4[6], fields->data4[7]);
    return RegistryGUID == registry;
}

} // namespace cbuilder::comexport::testing
