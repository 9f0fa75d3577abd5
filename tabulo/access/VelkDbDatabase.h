// VelkDbDatabase: a database that generated recordsets and bound lists open
// their rows on; VelkADODatabase and VelkDaoDatabase are its two engines.
#ifndef VELKDBDATABASE_H
#define VELKDBDATABASE_H

#include "VelkDispatchDriver.h"

class VelkDbDatabase
{
public:
    virtual ~VelkDbDatabase() {}
    // The engine's recordset over a table, a query or a select statement,
    // open for changes, into recordset; throws a VelkCOMException pointer.
    virtual void OpenRecordsetOn(const char* pszSource, VelkDispatchDriver& recordset) = 0;
    virtual BOOL IsOpen() const = 0;
};

#endif
