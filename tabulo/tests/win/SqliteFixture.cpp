/*
 * Makes the temporary folders and the SQLite database that the tests work on, and reads, writes
 * and looks for files on their behalf. A test takes an emptied folder from TestFolder first and
 * hands a path inside it to MakeSqliteFixture, which runs kStatements in order over one ODBC
 * connection. A connection or statement that fails goes through Check and ends in a
 * std::runtime_error, so no test goes on with half a database. The functions share no state but
 * that constant list.
 */
#include "SqliteFixture.h"

#include "WineUnix.h"

#include <windows.h>

#include <sql.h>
#include <sqlext.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace tabulo::testing {

namespace {

// The order counts, since the INSERT and the view need Customers to exist. Inside a quoted SQL
// name a quote is written twice, so the second table's name comes out as Odd "Names" [x].y, the
// same text as kOddTable.
const wchar_t* const kStatements[] = {
    L"CREATE TABLE Customers (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(40) NOT NULL, "
    L"Notes TEXT, Active BIT, Small TINYINT, Age SMALLINT, Points INTEGER, Amount DOUBLE, "
    L"Born TIMESTAMP, Code VARBINARY(16), Photo LONGVARBINARY, Long_Name VARCHAR(300), "
    L"Total NUMERIC(10,2), Ratio REAL, Uid GUID)",
    L"INSERT INTO Customers (Name, Points) VALUES ('Ann', 3)",
    L"CREATE TABLE \"Odd \"\"Names\"\" [x].y\" (\"Unit Price\" DOUBLE, \"Order ID\" INTEGER, "
    L"\"a]b\" VARCHAR(10), \"it's\" VARCHAR(5))",
    L"CREATE VIEW \"Customer Names\" AS SELECT ID, Name FROM Customers",
};

// Success with information passes as success. The type must be that of the handle, or the driver's
// message can not be fetched; the text is then what alone, as the message buffer starts zeroed.
void Check(SQLRETURN result, SQLSMALLINT type, SQLHANDLE handle, const char* what)
{
    if (SQL_SUCCEEDED(result))
        return;
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR message[512] = {};
    SQLSMALLINT length = 0;
    SQLGetDiagRecW(type, handle, 1, state, &native, message, 512, &length);
    std::string text(what);
    for (const SQLWCHAR* c = message; *c; ++c)
        text += char(*c < 0x80 ? *c : '?');
    throw std::runtime_error(text);
}

} // namespace

// The process id keeps test programs that run at the same time apart. The same name asked for
// twice in one process gives the same folder, with its files deleted.
std::wstring TestFolder(const std::wstring& name)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + L"tabulo_" + name + L"_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        // The search also returns "." and "..", which need no filter because DeleteFileW does not
        // delete directories.
        do {
            DeleteFileW((folder + L"\\" + found.cFileName).c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return folder;
}

void MakeSqliteFixture(const std::wstring& path)
{
    const std::string unixPath = velkast::toolbridge::UnixPath(path).value();
    std::wstring connection = L"DRIVER={SQLite3};Database=" + std::wstring(unixPath.begin(), unixPath.end()) + L";";
    SQLHANDLE environment = SQL_NULL_HANDLE, dbc = SQL_NULL_HANDLE, statement = SQL_NULL_HANDLE;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    // ODBC wants the version set on the environment before a connection is allocated from it.
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &dbc);
    SQLWCHAR out[512];
    SQLSMALLINT outLength = 0;
    Check(SQLDriverConnectW(dbc, nullptr, reinterpret_cast<SQLWCHAR*>(connection.data()), SQLSMALLINT(connection.size()),
                            out, 512, &outLength, SQL_DRIVER_NOPROMPT),
          SQL_HANDLE_DBC, dbc, "connect: ");
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement);
    for (const wchar_t* sql : kStatements) {
        // The ODBC call takes a pointer to non-const text, hence the copy of the constant
        // statement.
        std::wstring text = sql;
        Check(SQLExecDirectW(statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size())),
              SQL_HANDLE_STMT, statement, "statement: ");
        // SQL_CLOSE ends any open cursor but keeps the handle, ready for the next statement.
        SQLFreeStmt(statement, SQL_CLOSE);
    }
    // Handles go in the reverse order of their making: a connection must be disconnected before it
    // is freed, and the environment comes last.
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
}

std::string FileBytes(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteFile(const std::wstring& path, const std::string& bytes)
{
    // Binary mode writes line ends just as the caller gave them, and the file is closed when the
    // statement ends, so another program can read it at once.
    std::ofstream(path.c_str(), std::ios::binary) << bytes;
}

} // namespace tabulo::testing
