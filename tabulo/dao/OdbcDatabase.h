// The programmer's database read through an ODBC driver, read-only: tables
// from the catalogue's "TABLE" rows, queries from its "VIEW" rows, and the
// fields of a table or query from a statement that returns no rows.
#pragma once

#include "DaoObjects.h"
#include "OdbcHandles.h"

namespace tabulo::dao {

class OdbcDatabase : public Database {
public:
    // Connects with the driver named; the file has been checked to exist.
    // checkStatement, when given, is run once to make the driver read the
    // file, as some read it only when a statement needs it.
    OdbcDatabase(const std::wstring& driver, const std::wstring& databaseFile, bool jetFile,
                 const std::wstring& checkStatement);

    std::vector<TableDef> TableDefs() override;
    std::vector<QueryDef> QueryDefs() override;
    std::unique_ptr<Recordset> OpenRecordset(const std::wstring& name) override;

private:
    struct CatalogueRow {
        std::wstring name;
        std::wstring type;
    };
    std::vector<CatalogueRow> Catalogue();
    void Run(std::wstring sql);

    OdbcEnvironment environment_;
    OdbcConnection connection_;
    std::wstring quote_;
};

} // namespace tabulo::dao
