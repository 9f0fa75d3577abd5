/*
 * Connects to a database file through an ODBC driver and answers questions about its structure,
 * never about its rows. The constructor connects, learns the driver's quote character and tries
 * the catalogue, so an unusable file fails there and not at the first question. Tables and queries
 * come from a fresh catalogue read at each call, split by row type. Each operation uses a
 * statement of its own, freed on return or when a failed check throws.
 */
#include "OdbcDatabase.h"

#include "DaoConstants.h"
#include "DatabaseSignature.h"
#include "IdentifierQuoting.h"
#include "SqlTypeMapping.h"
#include "TextCompare.h"

namespace tabulo::dao {

namespace {

// What the wizard says when a driver refuses a file without a word (the
// MDBTools driver prints its reason to standard output instead).
constexpr wchar_t kNoDiagnostic[] = L"The database driver could not read this file as a database and gave no reason.";

// Holds a list of fields taken out of a statement, so it stays valid after the statement and even
// the connection are gone. It overrides none of the row methods, which therefore throw
// kNotSupported.
class RecordsetFields : public Recordset {
public:
    explicit RecordsetFields(std::vector<Field> fields) : fields_(std::move(fields)) {}
    const std::vector<Field>& Fields() const override { return fields_; }

private:
    std::vector<Field> fields_;
};

std::wstring ConnectionString(const std::wstring& driver, const std::wstring& file, bool jetFile)
{
    // Jet's drivers take the file as DBQ. The file name stands alone in its
    // attribute: the caller has
    // refused names holding ";", "{" or "}", so no name can add an attribute.
    if (jetFile)
        return L"DRIVER={" + driver + L"};DBQ=" + file + L";ReadOnly=1;";
    // Driver "SQLite3" and file "/data/a.db" give
    // "DRIVER={SQLite3};Database=/data/a.db;NoCreat=1;". NoCreat is the driver's own spelling and
    // keeps it from creating a missing file.
    return L"DRIVER={" + driver + L"};Database=" + file + L";NoCreat=1;";
}

Field DescribedField(const OdbcStatement& statement, SQLUSMALLINT column)
{
    SQLWCHAR name[256] = {};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT sqlType = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = 0;
    statement.Check(SQLDescribeColW(statement.Get(), column, name, SQLSMALLINT(std::size(name)), &nameLength,
                                    &sqlType, &size, &digits, &nullable),
                    kNoDiagnostic);
    // The result of the next call is not checked: a driver that cannot answer leaves SQL_FALSE,
    // and the field counts as an ordinary one.
    SQLLEN autoIncrement = SQL_FALSE;
    SQLColAttributeW(statement.Get(), column, SQL_DESC_AUTO_UNIQUE_VALUE, nullptr, 0, nullptr, &autoIncrement);
    Field field;
    field.Name = reinterpret_cast<const wchar_t*>(name);
    field.Type = DaoTypeOfSqlType(sqlType, static_cast<long long>(size));
    field.Attributes = autoIncrement == SQL_TRUE ? dbAutoIncrField : 0;
    // ODBC has no word for a text that may be empty: every text may be.
    field.AllowZeroLength = true;
    return field;
}

} // namespace

OdbcDatabase::OdbcDatabase(const std::wstring& driver, const std::wstring& databaseFile, bool jetFile,
                           const std::wstring& checkStatement)
    : connection_(environment_)
{
    // Must come before connecting to cover the whole connection. ODBC treats the mode as a hint to
    // the driver, so it does not by itself guarantee that writes are refused.
    SQLSetConnectAttrW(connection_.Get(), SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
    // A local, non-const copy, because the ODBC functions take their text through non-const
    // pointers; Run takes its statement by value for the same reason.
    std::wstring text = ConnectionString(driver, databaseFile, jetFile);
    SQLWCHAR completed[1024] = {};
    SQLSMALLINT completedLength = 0;
    connection_.Check(SQLDriverConnectW(connection_.Get(), nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                        SQLSMALLINT(text.size()), completed, SQLSMALLINT(std::size(completed)),
                                        &completedLength, SQL_DRIVER_NOPROMPT),
                      kNoDiagnostic);
    // Set only after success, so that the destructor disconnects if a later line of this
    // constructor throws, but not if connecting itself failed.
    connection_.MarkConnected();

    SQLWCHAR quote[8] = {};
    SQLSMALLINT quoteLength = 0;
    // The buffer size is given in bytes here, unlike the character counts above. If the call
    // fails, quote_ stays empty.
    if (SQL_SUCCEEDED(SQLGetInfoW(connection_.Get(), SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof quote, &quoteLength)))
        quote_ = reinterpret_cast<const wchar_t*>(quote);
    // A file of no database fails here, in the driver's own words.
    if (!checkStatement.empty())
        Run(checkStatement);
    // The rows are dropped; the call is made only so that a driver unable to list its tables
    // throws now.
    Catalogue();
}

void OdbcDatabase::Run(std::wstring sql)
{
    OdbcStatement statement(connection_);
    statement.Check(SQLExecDirectW(statement.Get(), reinterpret_cast<SQLWCHAR*>(sql.data()), SQLINTEGER(sql.size())),
                    kNoDiagnostic);
}

std::vector<OdbcDatabase::CatalogueRow> OdbcDatabase::Catalogue()
{
    OdbcStatement statement(connection_);
    statement.Check(SQLTablesW(statement.Get(), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0), kNoDiagnostic);
    std::vector<CatalogueRow> rows;
    SQLRETURN fetched;
    // SQLTables puts the table name in column 3 and its type in column 4. They are read in
    // ascending order, which some drivers require of SQLGetData.
    while (SQL_SUCCEEDED(fetched = SQLFetch(statement.Get())))
        rows.push_back({ColumnText(statement, 3), ColumnText(statement, 4)});
    // SQL_NO_DATA is the normal end; any other failure must throw, or a broken read would pass for
    // a short catalogue.
    if (fetched != SQL_NO_DATA)
        statement.Check(fetched, kNoDiagnostic);
    return rows;
}

std::vector<TableDef> OdbcDatabase::TableDefs()
{
    std::vector<TableDef> tables;
    // Rows of other types, views among them, are left out. Only plain tables have their attributes
    // worked out from the name.
    for (const CatalogueRow& row : Catalogue()) {
        if (EqualNoCase(row.type, L"TABLE"))
            tables.push_back({row.name, TableAttributesOf(row.name)});
        else if (EqualNoCase(row.type, L"SYSTEM TABLE"))
            tables.push_back({row.name, dbSystemObject});
    }
    return tables;
}

std::vector<QueryDef> OdbcDatabase::QueryDefs()
{
    std::vector<QueryDef> queries;
    for (const CatalogueRow& row : Catalogue()) {
        if (EqualNoCase(row.type, L"VIEW"))
            queries.push_back({row.name});
    }
    return queries;
}

std::unique_ptr<Recordset> OdbcDatabase::OpenRecordset(const std::wstring& name)
{
    const std::optional<std::wstring> sql = ColumnsStatement(name, quote_);
    if (!sql)
        throw DaoError(kItemNotFound, L"The name '" + name + L"' cannot be used with this database driver.");
    OdbcStatement statement(connection_);
    std::wstring text = *sql;
    statement.Check(SQLExecDirectW(statement.Get(), reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size())),
                    kNoDiagnostic);
    // The statement returns no rows; its columns describe the recordset.
    SQLSMALLINT columns = 0;
    statement.Check(SQLNumResultCols(statement.Get(), &columns), kNoDiagnostic);
    std::vector<Field> fields;
    // ODBC numbers result columns from 1.
    for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(columns); ++column)
        fields.push_back(DescribedField(statement, column));
    return std::make_unique<RecordsetFields>(std::move(fields));
}

} // namespace tabulo::dao
