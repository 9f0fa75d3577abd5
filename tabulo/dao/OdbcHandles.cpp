/*
 * Ties each ODBC handle to an object and turns failed calls into DaoError. Parents must outlive
 * children: environment, then connection, then statement, which the member order in OdbcDatabase
 * ensures.
 */
#include "OdbcHandles.h"

#include <vector>

namespace tabulo::dao {

OdbcHandle::OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : type_(type)
{
    // If this throws, the destructor does not run, so no null handle is freed.
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_)))
        throw DaoError(kDriverError, L"ODBC could not be started on this computer.");
}

OdbcHandle::~OdbcHandle()
{
    SQLFreeHandle(type_, handle_);
}

void OdbcHandle::Check(SQLRETURN result, const std::wstring& fallback) const
{
    if (SQL_SUCCEEDED(result))
        return;
    // Diagnostics belong to the handle of the failed call and are replaced by the next call on it,
    // so Check must follow directly.
    SQLWCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    SQLWCHAR message[1024] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN diagnosed =
        SQLGetDiagRecW(type_, handle_, 1, state, &nativeError, message, SQLSMALLINT(std::size(message)), &length);
    std::wstring description;
    if (SQL_SUCCEEDED(diagnosed))
        description.assign(reinterpret_cast<const wchar_t*>(message));
    throw DaoError(kDriverError, description.empty() ? fallback : description);
}

OdbcEnvironment::OdbcEnvironment() : OdbcHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE)
{
    // ODBC requires the version before a connection can be allocated from this environment.
    SQLSetEnvAttr(Get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
}

OdbcConnection::~OdbcConnection()
{
    // Runs before the base destructor frees the handle, as ODBC refuses to free a connection still
    // open.
    if (connected_)
        SQLDisconnect(Get());
}

std::wstring ColumnText(const OdbcStatement& statement, SQLUSMALLINT column)
{
    std::vector<SQLWCHAR> buffer(512);
    SQLLEN length = 0;
    if (!SQL_SUCCEEDED(SQLGetData(statement.Get(), column, SQL_C_WCHAR, buffer.data(),
                                  SQLLEN(buffer.size() * sizeof(SQLWCHAR)), &length)) ||
        length == SQL_NULL_DATA)
        return {};
    return reinterpret_cast<const wchar_t*>(buffer.data());
}

} // namespace tabulo::dao
