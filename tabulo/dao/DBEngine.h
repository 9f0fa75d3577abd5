// DBEngine: opens the wizard's two databases, the template store of the
// program folder and the programmer's database file.
#pragma once

#include "DaoObjects.h"
#include "DatabaseSignature.h"

namespace tabulo::dao {

class DBEngine {
public:
    // Reads the template store; a damaged one is refused with its line.
    std::unique_ptr<Database> OpenTemplateStore(const std::wstring& path);

    // Opens a database file read-only through the ODBC driver its first
    // bytes call for (settings "SQLite driver" and "Jet driver" of the
    // section "Drivers"). A missing file is refused, never created.
    std::unique_ptr<Database> OpenDatabase(const std::wstring& path);
};

// The ODBC driver for a kind of database file: the setting, else the
// default of the platform.
std::wstring DriverFor(DatabaseKind kind);

} // namespace tabulo::dao
