// Bound lists: a combo box of a generated form that shows the rows of
// another table (the fill column) and stands for the value of one of its
// columns (the bind column), kept as each item's data.
#ifndef VELKDBBOUNDLIST_H
#define VELKDBBOUNDLIST_H

#include "VelkComboBox.h"
#include "VelkDbRecordset.h"

// Fills the combo box with the rows of the fill recordset.
inline void VelkDbFillBoundList(VelkDbDatabase* pDatabase, VelkComboBox& combo, const char* pszFillRecordset,
                                const char* pszBindColumn, const char* pszFillColumn)
{
    if (!combo.m_hWnd)
        return;
    SendMessageA(combo.m_hWnd, CB_RESETCONTENT, 0, 0);
    VelkDbRecordset rows(pszFillRecordset, pDatabase);
    if (!rows.OpenRecordset())
        return;
    for (BOOL bRow = rows.HasCurrentRow(); bRow; bRow = rows.StepForward()) {
        const VelkString text = VelkDbToString(rows.GetValue(pszFillColumn));
        const LRESULT index =
            SendMessageA(combo.m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(text)));
        if (index >= 0)
            SendMessageA(combo.m_hWnd, CB_SETITEMDATA, index, VelkDbToLong(rows.GetValue(pszBindColumn)));
    }
}

// Selects the item that stands for the value; none when no item does.
inline void VelkDbSetBoundList(VelkComboBox& combo, const VARIANT& value)
{
    if (!combo.m_hWnd)
        return;
    const long wanted = VelkDbToLong(value);
    const LRESULT count = SendMessageA(combo.m_hWnd, CB_GETCOUNT, 0, 0);
    int found = -1;
    for (int i = 0; i < count && found < 0 && value.vt != VT_NULL && value.vt != VT_EMPTY; ++i)
        if (static_cast<long>(SendMessageA(combo.m_hWnd, CB_GETITEMDATA, i, 0)) == wanted)
            found = i;
    combo.SetListIndex(found);
}

#endif
