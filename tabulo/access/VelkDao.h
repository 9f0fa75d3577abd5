// VelkDao.h: the database classes of the programs that the database wizard
// writes for DAO, over "DAO.DBEngine.35" and its databases and recordsets
// called by name. A program opens its database once,
//     VelkDaoDatabase::Default().Open("<database file>");
// and every generated class and form then opens its rows on it.
#ifndef VELKDAO_H
#define VELKDAO_H

#include "VelkDbBoundList.h"
#include "VelkDbGrid.h"
#include "VelkDbPicture.h"
#include "VelkDbRecordset.h"

// The values of a recordset's EditMode.
enum VelkDaoEditMode { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };

class VelkDaoDatabase : public VelkDbDatabase
{
public:
    // The database generated classes open their rows on.
    static VelkDaoDatabase& Default()
    {
        static VelkDaoDatabase database;
        return database;
    }

    // FALSE (after the error's box) when the database cannot be opened.
    BOOL Open(const char* pszFileName)
    {
        static const BYTE parameters[] = {0x7F, 0};
        try {
            if (!m_engine.GetIDispatch() && !m_engine.CreateDispatch("DAO.DBEngine.35"))
                m_engine.ThrowCOMError(m_engine.GetStatus());
            IDispatch* pDatabase = 0;
            m_engine.InvokeHelper(VelkDbMember(m_engine, "OpenDatabase"), DISPATCH_METHOD, VT_DISPATCH, &pDatabase,
                                  parameters, pszFileName);
            VelkDbCheck(m_engine);
            VelkDbTakeObject(m_database, pDatabase);
            return TRUE;
        } catch (VelkCOMException* pError) {
            m_database.ReleaseDispatch();
            VelkDbReportError(pError, pszFileName);
            return FALSE;
        }
    }
    void Close() { m_database.ReleaseDispatch(); }
    virtual BOOL IsOpen() const { return m_database.GetIDispatch() != 0; }

    // A dynaset, so that rows can be changed.
    virtual void OpenRecordsetOn(const char* pszSource, VelkDispatchDriver& recordset)
    {
        static const BYTE parameters[] = {0x7F, VT_I4, 0};
        const long dbOpenDynaset = 2;
        IDispatch* pRecordset = 0;
        m_database.InvokeHelper(VelkDbMember(m_database, "OpenRecordset"), DISPATCH_METHOD, VT_DISPATCH, &pRecordset,
                                parameters, pszSource, dbOpenDynaset);
        VelkDbCheck(m_database);
        VelkDbTakeObject(recordset, pRecordset);
    }

    VelkDispatchDriver m_engine;
    VelkDispatchDriver m_database;
};

// The rows of a generated class or form, with the field calls its code
// makes: GetCollect_<type> and SetCollect_<type> by field name.
class VelkDaoRecordset : public VelkDbRecordset
{
public:
    explicit VelkDaoRecordset(const char* pszSource, VelkDaoDatabase* pDatabase = &VelkDaoDatabase::Default())
        : VelkDbRecordset(pszSource, pDatabase)
    {
    }

    long GetEditMode() { return EditModeValue(); }
    virtual void Edit() { Method("Edit"); }

    BOOL GetCollect_BOOL(const char* pszField) { return VelkDbToBool(GetValue(pszField)); }
    BYTE GetCollect_BYTE(const char* pszField) { return static_cast<BYTE>(VelkDbToLong(GetValue(pszField))); }
    short GetCollect_Short(const char* pszField) { return static_cast<short>(VelkDbToLong(GetValue(pszField))); }
    long GetCollect_Long(const char* pszField) { return VelkDbToLong(GetValue(pszField)); }
    int GetCollect_Int(const char* pszField) { return VelkDbToLong(GetValue(pszField)); }
    float GetCollect_Float(const char* pszField) { return static_cast<float>(VelkDbToDouble(GetValue(pszField))); }
    double GetCollect_Double(const char* pszField) { return VelkDbToDouble(GetValue(pszField)); }
    VelkString GetCollect_String(const char* pszField) { return VelkDbToString(GetValue(pszField)); }
    VelkVariant GetCollect_Variant(const char* pszField) { return GetValue(pszField); }
    // A copy that the caller owns and clears.
    VARIANT GetCollect_VARIANT(const char* pszField) { return VelkDbOwnedCopy(GetValue(pszField)); }

    void SetCollect_BOOL(const char* pszField, BOOL value) { SetValue(pszField, VelkDbFromBool(value)); }
    void SetCollect_BYTE(const char* pszField, BYTE value) { SetValue(pszField, VelkDbFromLong(value)); }
    void SetCollect_Short(const char* pszField, short value) { SetValue(pszField, VelkDbFromLong(value)); }
    void SetCollect_Long(const char* pszField, long value) { SetValue(pszField, VelkDbFromLong(value)); }
    void SetCollect_Int(const char* pszField, long value) { SetValue(pszField, VelkDbFromLong(value)); }
    void SetCollect_Float(const char* pszField, float value) { SetValue(pszField, VelkDbFromDouble(value)); }
    void SetCollect_Double(const char* pszField, double value) { SetValue(pszField, VelkDbFromDouble(value)); }
    void SetCollect_String(const char* pszField, const char* value) { SetValue(pszField, VelkDbFromString(value)); }
    void SetCollect_Variant(const char* pszField, const VARIANT& value) { SetValue(pszField, value); }
};

// The grid of a generated grid form.
class VelkDaoGrid : public VelkDbGrid
{
public:
    VelkDaoGrid(VelkWindow* pWindow, VelkDaoRecordset* pRecordset) : VelkDbGrid(pWindow, pRecordset) {}
};

inline void VelkDaoFillBoundList(VelkDbDatabase* pDatabase, VelkComboBox& combo, const char* pszFillRecordset,
                                 const char* pszBindColumn, const char* pszFillColumn)
{
    VelkDbFillBoundList(pDatabase, combo, pszFillRecordset, pszBindColumn, pszFillColumn);
}

inline void VelkDaoSetBoundList(VelkDaoRecordset* pRecordset, const char* pszColumn, VelkComboBox& combo)
{
    VelkDbSetBoundList(combo, pRecordset->GetValue(pszColumn));
}

inline void VelkDaoLoadPicture(VelkDaoRecordset* pRecordset, const char* pszField, VelkImage& image)
{
    VelkDbLoadPicture(pRecordset->GetValue(pszField), image);
}

inline void VelkDaoSavePicture(VelkDaoRecordset* pRecordset, const char* pszField, VelkImage& image)
{
    pRecordset->SetValue(pszField, VelkDbPictureBytes(image));
}

#endif
