// The ODBC handles of a connection, freed with it, and the driver's
// diagnostic as the engine's error. Only the W entry points are called:
// under Wine the A ones are not there.
#pragma once

#include "DaoObjects.h"

#include <windows.h>

#include <sql.h>
#include <sqlext.h>

namespace tabulo::dao {

class OdbcHandle {
public:
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent);
    ~OdbcHandle();
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    SQLHANDLE Get() const { return handle_; }
    SQLSMALLINT Type() const { return type_; }

    // Throws the driver's first diagnostic, or the fallback when the driver
    // gave none, when result is not a success.
    void Check(SQLRETURN result, const std::wstring& fallback) const;

private:
    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

class OdbcEnvironment : public OdbcHandle {
public:
    OdbcEnvironment();
};

class OdbcConnection : public OdbcHandle {
public:
    explicit OdbcConnection(const OdbcEnvironment& environment) : OdbcHandle(SQL_HANDLE_DBC, environment.Get()) {}
    ~OdbcConnection();
    void MarkConnected() { connected_ = true; }

private:
    bool connected_ = false;
};

class OdbcStatement : public OdbcHandle {
public:
    explicit OdbcStatement(const OdbcConnection& connection) : OdbcHandle(SQL_HANDLE_STMT, connection.Get()) {}
};

// A text column of the current row of a statement, empty for Null.
std::wstring ColumnText(const OdbcStatement& statement, SQLUSMALLINT column);

} // namespace tabulo::dao
