// VelkADO.h: the database classes of the programs that the database wizard
// writes for ADO ("Use Velkast wrapper of ADO"), over "ADODB.Connection" and
// "ADODB.Recordset" called by name. A program opens the connection once,
//     VelkADODatabase::Default().Open("<connection string>");
// and every generated class and form then opens its rows on it.
#ifndef VELKADO_H
#define VELKADO_H

#include "VelkDbBoundList.h"
#include "VelkDbGrid.h"
#include "VelkDbPicture.h"
#include "VelkDbRecordset.h"

// The values of a recordset's EditMode.
enum VelkADOEditMode { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2, adEditDelete = 4 };

class VelkADODatabase : public VelkDbDatabase
{
public:
    // The connection generated classes open their rows on.
    static VelkADODatabase& Default()
    {
        static VelkADODatabase database;
        return database;
    }

    // FALSE (after the error's box) when the connection cannot be opened.
    BOOL Open(const char* pszConnectionString)
    {
        static const BYTE parameters[] = {0x7F, 0};
        try {
            if (!m_connection.CreateDispatch("ADODB.Connection"))
                m_connection.ThrowCOMError(m_connection.GetStatus());
            m_connection.InvokeHelper(VelkDbMember(m_connection, "Open"), DISPATCH_METHOD, VT_EMPTY, 0, parameters,
                                      pszConnectionString);
            VelkDbCheck(m_connection);
            return TRUE;
        } catch (VelkCOMException* pError) {
            m_connection.ReleaseDispatch();
            // The connection string may hold a password: the box does not show it.
            VelkDbReportError(pError, "The database connection");
            return FALSE;
        }
    }
    void Close() { m_connection.ReleaseDispatch(); }
    virtual BOOL IsOpen() const { return m_connection.GetIDispatch() != 0; }

    // A keyset cursor with optimistic locking, so that rows can be changed.
    virtual void OpenRecordsetOn(const char* pszSource, VelkDispatchDriver& recordset)
    {
        static const BYTE parameters[] = {0x7F, VT_DISPATCH, VT_I4, VT_I4, VT_I4, 0};
        const long adOpenKeyset = 1, adLockOptimistic = 3, adCmdUnknown = 8;
        if (!recordset.CreateDispatch("ADODB.Recordset"))
            recordset.ThrowCOMError(recordset.GetStatus());
        recordset.InvokeHelper(VelkDbMember(recordset, "Open"), DISPATCH_METHOD, VT_EMPTY, 0, parameters, pszSource,
                               m_connection.GetIDispatch(), adOpenKeyset, adLockOptimistic, adCmdUnknown);
        VelkDbCheck(recordset);
    }

    VelkDispatchDriver m_connection;
};

// The rows of a generated class or form, with the field calls its code
// makes: GetFieldVal_<type> and SetFieldVal_<type> by field name.
class VelkADORecordset : public VelkDbRecordset
{
public:
    explicit VelkADORecordset(const char* pszSource, VelkADODatabase* pDatabase = &VelkADODatabase::Default())
        : VelkDbRecordset(pszSource, pDatabase)
    {
    }

    long get_EditMode() { return EditModeValue(); }
    // ADO changes the current row as soon as a field is set.
    virtual void Edit() {}

    BOOL GetFieldVal_BOOL(const char* pszField) { return VelkDbToBool(GetValue(pszField)); }
    BYTE GetFieldVal_BYTE(const char* pszField) { return static_cast<BYTE>(VelkDbToLong(GetValue(pszField))); }
    short GetFieldVal_Short(const char* pszField) { return static_cast<short>(VelkDbToLong(GetValue(pszField))); }
    long GetFieldVal_Long(const char* pszField) { return VelkDbToLong(GetValue(pszField)); }
    int GetFieldVal_Int(const char* pszField) { return VelkDbToLong(GetValue(pszField)); }
    float GetFieldVal_Float(const char* pszField) { return static_cast<float>(VelkDbToDouble(GetValue(pszField))); }
    double GetFieldVal_Double(const char* pszField) { return VelkDbToDouble(GetValue(pszField)); }
    VelkString GetFieldVal_String(const char* pszField) { return VelkDbToString(GetValue(pszField)); }
    VelkVariant GetFieldVal_Variant(const char* pszField) { return GetValue(pszField); }
    // A copy that the caller owns and clears.
    VARIANT GetFieldVal_VARIANT(const char* pszField) { return VelkDbOwnedCopy(GetValue(pszField)); }

    void SetFieldVal_BOOL(const char* pszField, BOOL value) { SetValue(pszField, VelkDbFromBool(value)); }
    void SetFieldVal_BYTE(const char* pszField, BYTE value) { SetValue(pszField, VelkDbFromLong(value)); }
    void SetFieldVal_Short(const char* pszField, short value) { SetValue(pszField, VelkDbFromLong(value)); }
    void SetFieldVal_Long(const char* pszField, long value) { SetValue(pszField, VelkDbFromLong(value)); }
    void SetFieldVal_Int(const char* pszField, long value) { SetValue(pszField, VelkDbFromLong(value)); }
    void SetFieldVal_Float(const char* pszField, float value) { SetValue(pszField, VelkDbFromDouble(value)); }
    void SetFieldVal_Double(const char* pszField, double value) { SetValue(pszField, VelkDbFromDouble(value)); }
    void SetFieldVal_String(const char* pszField, const char* value) { SetValue(pszField, VelkDbFromString(value)); }
    void SetFieldVal_Variant(const char* pszField, const VARIANT& value) { SetValue(pszField, value); }
};

// The grid of a generated grid form.
class VelkADOGrid : public VelkDbGrid
{
public:
    VelkADOGrid(VelkWindow* pWindow, VelkADORecordset* pRecordset) : VelkDbGrid(pWindow, pRecordset) {}
};

inline void VelkADOFillBoundList(VelkDbDatabase* pDatabase, VelkComboBox& combo, const char* pszFillRecordset,
                                 const char* pszBindColumn, const char* pszFillColumn)
{
    VelkDbFillBoundList(pDatabase, combo, pszFillRecordset, pszBindColumn, pszFillColumn);
}

inline void VelkADOSetBoundList(VelkADORecordset* pRecordset, const char* pszColumn, VelkComboBox& combo)
{
    VelkDbSetBoundList(combo, pRecordset->GetValue(pszColumn));
}

inline void VelkADOLoadPicture(VelkADORecordset* pRecordset, const char* pszField, VelkImage& image)
{
    VelkDbLoadPicture(pRecordset->GetValue(pszField), image);
}

inline void VelkADOSavePicture(VelkADORecordset* pRecordset, const char* pszField, VelkImage& image)
{
    pRecordset->SetValue(pszField, VelkDbPictureBytes(image));
}

#endif
