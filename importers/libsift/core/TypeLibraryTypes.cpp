/*
 * Gives type kinds and GUIDs the fixed spellings that the XML document uses.
 */
#include "TypeLibraryTypes.h"

#include <cstdio>

namespace velkast::libsift {

namespace {

// Indexed by TypeKind's values, so the order must follow that enum.
const char* const KindNames[] = {"ENUM", "RECORD", "MODULE", "INTERFACE", "DISPINTERFACE",
                                 "COCLASS", "ALIAS", "UNION", "MAX"};

} // namespace

std::string_view KindName(int kind)
{
    return kind >= 0 && kind < static_cast<int>(std::size(KindNames)) ? KindNames[kind] : "";
}

std::string GuidText(const Guid& guid)
{
    // The text takes 38 characters and a terminator, so it fits.
    char text[40];
    std::snprintf(text, sizeof(text), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(guid.data1), guid.data2, guid.data3, guid.data4[0], guid.data4[1],
                  guid.data4[2], guid.data4[3], guid.data4[4], guid.data4[5], guid.data4[6], guid.data4[7]);
    return text;
}

} // namespace velkast::libsift
