// VelkDbRecordset: the rows of a table, query or select statement, as the
// classes and forms the database wizard writes use them: moving through the
// rows, their fields by name or position, adding, changing and deleting.
// VelkADORecordset and VelkDaoRecordset name these calls as each engine's
// generated code expects. A failing call shows the engine's error in a box;
// a field read where there is no current row is empty.
#ifndef VELKDBRECORDSET_H
#define VELKDBRECORDSET_H

#include "VelkDbDatabase.h"
#include "VelkDbDispatch.h"
#include "VelkDbValue.h"

class VelkDbRecordset
{
public:
    VelkDbRecordset(const char* pszSource, VelkDbDatabase* pDatabase) : m_database(pDatabase), m_strSource(pszSource) {}
    virtual ~VelkDbRecordset() {}

    // Opens the rows on m_database; FALSE (after the error's box) when it
    // cannot.
    BOOL OpenRecordset()
    {
        if (!m_database || !m_database->IsOpen()) {
            MessageBoxA(0, VelkString("No database is open for ", m_strSource), "Database error", MB_ICONERROR | MB_OK);
            return FALSE;
        }
        try {
            m_database->OpenRecordsetOn(m_strSource, m_recordset);
            return TRUE;
        } catch (VelkCOMException* pError) {
            m_recordset.ReleaseDispatch();
            VelkDbReportError(pError, m_strSource);
            return FALSE;
        }
    }
    BOOL IsOpen() const { return m_recordset.GetIDispatch() != 0; }
    // No current row: before the first or after the last (or no rows).
    BOOL IsEOF() { return !IsOpen() || Property("EOF"); }
    BOOL IsBOF() { return !IsOpen() || Property("BOF"); }
    BOOL HasCurrentRow() { return !IsEOF() && !IsBOF(); }
    // Open with rows: an open recordset is both before its first and after
    // its last row only when it has none.
    BOOL HasRows() { return IsOpen() && !(IsEOF() && IsBOF()); }

    // Neither moves in a recordset without rows, where the engines refuse to.
    void MoveFirst()
    {
        if (HasRows())
            Method("MoveFirst");
    }
    void MoveLast()
    {
        if (HasRows())
            Method("MoveLast");
    }
    // Stops on the last row rather than after it.
    void MoveNext()
    {
        if (IsEOF())
            return;
        Method("MoveNext");
        if (IsEOF() && !IsBOF())
            MoveLast();
    }
    // Stops on the first row rather than before it.
    void MovePrevious()
    {
        if (IsBOF())
            return;
        Method("MovePrevious");
        if (IsBOF() && !IsEOF())
            MoveFirst();
    }
    // To the next row, past the last one too; FALSE when no row is
    // current any more.
    BOOL StepForward()
    {
        Method("MoveNext");
        return HasCurrentRow();
    }
    // To the row at position nRow (0 is the first).
    void MoveTo(long nRow)
    {
        MoveFirst();
        if (nRow <= 0 || IsEOF())
            return;
        try {
            m_recordset.InvokeHelper(VelkDbMember(m_recordset, "Move"), DISPATCH_METHOD, VT_EMPTY, 0,
                                     VELKDB_ONE_LONG, nRow);
            VelkDbCheck(m_recordset);
        } catch (VelkCOMException* pError) {
            VelkDbReportError(pError, m_strSource);
        }
    }
    // Starts changing the current row (the engines that need it).
    virtual void Edit() {}
    void AddNew() { Method("AddNew"); }
    void Update() { Method("Update"); }
    void CancelUpdate() { Method("CancelUpdate"); }
    void Delete() { Method("Delete"); }

    long GetFieldCount()
    {
        VelkDispatchDriver fields;
        try {
            VelkDbGetObject(m_recordset, "Fields", 0, fields);
            return VelkDbGetLong(fields, "Count");
        } catch (VelkCOMException* pError) {
            VelkDbReportError(pError, m_strSource);
            return 0;
        }
    }
    VelkString GetFieldName(long nColumn)
    {
        VelkDispatchDriver field;
        try {
            FieldAt(VelkVariant(nColumn), field);
            return VelkDbToString(VelkDbGetProperty(field, "Name"));
        } catch (VelkCOMException* pError) {
            VelkDbReportError(pError, m_strSource);
            return VelkString("");
        }
    }
    // A field of the current row, by name or by position (a VT_I4).
    VelkVariant GetValue(const VARIANT& field)
    {
        if (!HasCurrentRow())
            return VelkVariant();
        VelkDispatchDriver object;
        try {
            FieldAt(field, object);
            return VelkDbGetProperty(object, "Value");
        } catch (VelkCOMException* pError) {
            VelkDbReportError(pError, m_strSource);
            return VelkVariant();
        }
    }
    void SetValue(const VARIANT& field, const VARIANT& value)
    {
        VelkDispatchDriver object;
        try {
            FieldAt(field, object);
            object.InvokeHelper(VelkDbMember(object, "Value"), DISPATCH_PROPERTYPUT, VT_EMPTY, 0,
                                VELKDB_ONE_VARIANT, value);
            VelkDbCheck(object);
        } catch (VelkCOMException* pError) {
            VelkDbReportError(pError, m_strSource);
        }
    }
    VelkVariant GetValue(const char* pszField) { return GetValue(VelkVariant(pszField)); }
    void SetValue(const char* pszField, const VARIANT& value) { SetValue(VelkVariant(pszField), value); }

    // Where generated forms fill their combo boxes from.
    VelkDbDatabase* m_database;

protected:
    // The engine's edit mode: 0 when the current row is not being changed.
    long EditModeValue()
    {
        if (!IsOpen())
            return 0;
        try {
            return VelkDbGetLong(m_recordset, "EditMode");
        } catch (VelkCOMException* pError) {
            VelkDbReportError(pError, m_strSource);
            return 0;
        }
    }
    void Method(const char* pszName)
    {
        if (!IsOpen())
            return;
        try {
            VelkDbCall(m_recordset, pszName);
        } catch (VelkCOMException* pError) {
            VelkDbReportError(pError, m_strSource);
        }
    }

    VelkDispatchDriver m_recordset;
    VelkString m_strSource;

private:
    BOOL Property(const char* pszName)
    {
        try {
            return VelkDbGetBool(m_recordset, pszName);
        } catch (VelkCOMException* pError) {
            VelkDbReportError(pError, m_strSource);
            return TRUE;
        }
    }
    void FieldAt(const VARIANT& field, VelkDispatchDriver& object)
    {
        VelkDispatchDriver fields;
        VelkDbGetObject(m_recordset, "Fields", 0, fields);
        VelkDbGetObject(fields, "Item", &field, object);
    }

    VelkDbRecordset(const VelkDbRecordset&);
    VelkDbRecordset& operator=(const VelkDbRecordset&);
};

#endif
