/*
 * Picks the driver kind from header bytes and marks engine-owned tables by name prefix.
 */
#include "DatabaseSignature.h"

#include "DaoConstants.h"
#include "TextCompare.h"

namespace tabulo {

DatabaseKind DatabaseKindOf(std::string_view header)
{
    using namespace std::string_view_literals;
    // The engine name takes bytes 4 to 18, so a header under 19 bytes cannot hold it and counts as
    // SQLite.
    if (header.size() >= 19) {
        const std::string_view engine = header.substr(4, 15);
        if (engine == "Standard Jet DB"sv || engine == "Standard ACE DB"sv)
            return DatabaseKind::Jet;
    }
    return DatabaseKind::SQLite;
}

long TableAttributesOf(const std::wstring& tableName)
{
    if (StartsWithNoCase(tableName, L"sqlite_") || StartsWithNoCase(tableName, L"MSys"))
        return dbSystemObject;
    return 0;
}

} // namespace tabulo
