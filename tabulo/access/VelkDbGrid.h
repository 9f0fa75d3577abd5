// VelkDbGrid: the grid of a generated grid form: a list of the recordset's
// rows, one column per field, added under the form's controls (the window
// grows by its height). The controls attached to columns show the selected
// row's values; when one of them changes, ControlChanged stores them all
// into that row. The list reports its selection to the form's window, whose
// procedure the grid takes over for that one notification.
#ifndef VELKDBGRID_H
#define VELKDBGRID_H

#include <windows.h>
#include <commctrl.h>

#include "VelkBaseCtrl.h"
#include "VelkCheckBox.h"
#include "VelkComboBox.h"
#include "VelkDbBoundList.h"
#include "VelkDbPicture.h"
#include "VelkDbRecordset.h"
#include "VelkImage.h"
#include "VelkWindow.h"

// Builds the list view and takes over the form's procedure in the constructor, then copies the
// recordset into the list, row n of the list standing for position n of the recordset. From then
// on the recordset's current row follows the selection: FormProc sees the change,
// OnSelectionChanged moves the recordset, and ShowRow reads the fields into the controls.
// ControlChanged goes the other way and relies on that current row. m_bShowing keeps the two
// directions apart, and a non-zero m_pfnFormProc means the form's procedure is still replaced.
#define VELKDB_GRID_PROPERTY "VelkDbGrid"
#define VELKDB_GRID_HEIGHT 200
#define VELKDB_GRID_COLUMNS 64

class VelkDbGrid
{
public:
    VelkDbGrid(VelkWindow* pWindow, VelkDbRecordset* pRecordset)
        : m_hList(0), m_pWindow(pWindow), m_pRecordset(pRecordset), m_pfnFormProc(0), m_bShowing(FALSE), m_nColumns(0)
    {
        // The slots are emptied before FillRows, whose selection of the first row already comes
        // back through FormProc to ShowRow, which reads them.
        for (int i = 0; i < VELKDB_GRID_COLUMNS; ++i) {
            m_pControls[i] = 0;
            m_bBound[i] = FALSE;
        }
        // The list view's window class comes with the common controls.
        LoadLibraryA("comctl32.dll");
        // The list has to exist first: FillRows does nothing when CreateList could not make one.
        CreateList();
        FillRows();
    }
    virtual ~VelkDbGrid()
    {
        // After WM_NCDESTROY the pointer is zero already, so the procedure is not put back twice.
        // The window object is read here and must outlive the grid.
        if (m_pfnFormProc && m_pWindow->m_hWnd)
            ReleaseForm(m_pWindow->m_hWnd);
    }

    // The control shows and edits column nColumn; a bound combo box stands
    // for the column's value through its items' data.
    void AddControlForCol(int nColumn, VelkBaseCtrl* pControl, BOOL bBoundList = FALSE)
    {
        // The arrays end at index 63, so a later column still appears in the list but takes no
        // control.
        if (nColumn < 0 || nColumn >= VELKDB_GRID_COLUMNS)
            return;
        m_pControls[nColumn] = pControl;
        // TRUE is a promise that pControl is a VelkComboBox: ShowValue and ControlValue cast it
        // without a check.
        m_bBound[nColumn] = bBoundList;
        ShowRow();
    }

    // Stores the attached controls into the selected row.
    void ControlChanged()
    {
        // Filling the controls in ShowRow can raise their change events; without the flag a row
        // shown only in part would be written back.
        if (m_bShowing || !m_pRecordset->HasCurrentRow())
            return;
        m_pRecordset->Edit();
        for (int i = 0; i < VELKDB_GRID_COLUMNS; ++i)
            if (m_pControls[i])
                m_pRecordset->SetValue(VelkVariant(static_cast<long>(i)), ControlValue(i));
        m_pRecordset->Update();
        // The list's row is read again from the recordset, not from the controls, so it shows what
        // the fields hold after the update.
        const int nRow = SelectedRow();
        if (nRow >= 0)
            FillCells(nRow);
    }

    HWND m_hList;

protected:
    void CreateList()
    {
        HWND hForm = m_pWindow->m_hWnd;
        if (!hForm)
            return;
        // The client area is measured before the form grows, so its old bottom edge becomes the
        // list's top: with a client height of 300 the list takes 300 to 500.
        RECT client;
        GetClientRect(hForm, &client);
        RECT frame;
        GetWindowRect(hForm, &frame);
        SetWindowPos(hForm, 0, 0, 0, frame.right - frame.left, frame.bottom - frame.top + VELKDB_GRID_HEIGHT,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_hList = CreateWindowExA(WS_EX_CLIENTEDGE, "SysListView32", "",
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                                  0, client.bottom, client.right, VELKDB_GRID_HEIGHT, hForm, 0,
                                  GetModuleHandleA(0), 0);
        if (!m_hList)
            return;
        SendMessageA(m_hList, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // The property goes on before the procedure is replaced, because FormProc finds the grid
        // through it and otherwise passes messages to DefWindowProcA, past the form's own
        // procedure.
        SetPropA(hForm, VELKDB_GRID_PROPERTY, this);
        m_pfnFormProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hForm, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&VelkDbGrid::FormProc)));
    }

    void FillRows()
    {
        if (!m_hList || !m_pRecordset->IsOpen())
            return;
        m_nColumns = m_pRecordset->GetFieldCount();
        for (long i = 0; i < m_nColumns; ++i) {
            VelkString name = m_pRecordset->GetFieldName(i);
            LVCOLUMNA column = {};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.cx = 100;
            column.pszText = name.GetBuffer();
            SendMessageA(m_hList, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
        }
        int nRow = 0;
        m_pRecordset->MoveFirst();
        // StepForward goes past the last row and so ends the loop; MoveNext would return to the
        // last row and the loop would not end.
        for (BOOL bRow = m_pRecordset->HasCurrentRow(); bRow; bRow = m_pRecordset->StepForward()) {
            LVITEMA item = {};
            item.mask = LVIF_TEXT;
            item.iItem = nRow;
            // LVM_SETITEMTEXTA needs an existing item, so the row goes in empty and FillCells then
            // sets its texts, column 0 included.
            item.pszText = const_cast<char*>("");
            SendMessageA(m_hList, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
            FillCells(nRow++);
        }
        m_pRecordset->MoveFirst();
        if (nRow > 0) {
            // The list reports this change to the form as it does a click, so OnSelectionChanged
            // runs for row 0.
            LVITEMA item = {};
            item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessageA(m_hList, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
        }
    }

    // The current row's values in the list's row nRow.
    void FillCells(int nRow)
    {
        for (long i = 0; i < m_nColumns; ++i) {
            VelkString text = VelkDbToString(m_pRecordset->GetValue(VelkVariant(i)));
            LVITEMA item = {};
            item.iSubItem = i;
            item.pszText = text.GetBuffer();
            SendMessageA(m_hList, LVM_SETITEMTEXTA, nRow, reinterpret_cast<LPARAM>(&item));
        }
    }

    int SelectedRow() const
    {
        return m_hList ? static_cast<int>(SendMessageA(m_hList, LVM_GETNEXTITEM, -1, LVNI_SELECTED)) : -1;
    }

    // The selected row into the attached controls.
    void ShowRow()
    {
        m_bShowing = TRUE;
        for (int i = 0; i < VELKDB_GRID_COLUMNS; ++i)
            if (m_pControls[i])
                ShowValue(i, m_pRecordset->GetValue(VelkVariant(static_cast<long>(i))));
        m_bShowing = FALSE;
    }

    void ShowValue(int nColumn, const VARIANT& value)
    {
        VelkBaseCtrl* pControl = m_pControls[nColumn];
        // This test comes first; a combo box attached without the flag falls through to SetText.
        if (m_bBound[nColumn]) {
            VelkDbSetBoundList(*static_cast<VelkComboBox*>(pControl), value);
        } else if (VelkCheckBox* pCheck = dynamic_cast<VelkCheckBox*>(pControl)) {
            pCheck->SetCheck(VelkDbToBool(value));
        } else if (VelkImage* pImage = dynamic_cast<VelkImage*>(pControl)) {
            VelkDbLoadPicture(value, *pImage);
        } else {
            pControl->SetText(VelkDbToString(value));
        }
    }

    VelkVariant ControlValue(int nColumn)
    {
        VelkBaseCtrl* pControl = m_pControls[nColumn];
        if (m_bBound[nColumn]) {
            VelkComboBox* pCombo = static_cast<VelkComboBox*>(pControl);
            const int nIndex = pCombo->GetListIndex();
            // No selection is stored as Null and not as 0, because 0 can be the data of a real
            // item.
            if (nIndex < 0) {
                VelkVariant none;
                none.vt = VT_NULL;
                return none;
            }
            return VelkDbFromLong(static_cast<long>(pCombo->GetItemData(nIndex)));
        }
        if (VelkCheckBox* pCheck = dynamic_cast<VelkCheckBox*>(pControl))
            return VelkDbFromBool(pCheck->GetCheck());
        if (VelkImage* pImage = dynamic_cast<VelkImage*>(pControl))
            return VelkDbPictureBytes(*pImage);
        VelkString text;
        pControl->GetText(text);
        return VelkDbFromString(text);
    }

    void OnSelectionChanged(int nRow)
    {
        // The move comes first, since ShowRow reads whatever row is current.
        m_pRecordset->MoveTo(nRow);
        ShowRow();
    }

    static LRESULT CALLBACK FormProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        VelkDbGrid* pGrid = static_cast<VelkDbGrid*>(GetPropA(hWnd, VELKDB_GRID_PROPERTY));
        if (!pGrid)
            return DefWindowProcA(hWnd, message, wParam, lParam);
        // Copied now because ReleaseForm zeroes the member, while the call at the end still needs
        // the procedure to pass on WM_NCDESTROY.
        const WNDPROC pfnFormProc = pGrid->m_pfnFormProc;
        if (message == WM_NCDESTROY)
            pGrid->ReleaseForm(hWnd);
        else if (message == WM_NOTIFY) {
            // Only the common header may be read until sender and code match, as other
            // notifications carry other structures. Going from row 2 to row 5 reports both rows,
            // but only row 5 gains LVIS_SELECTED, so the controls are filled once.
            const NMLISTVIEW* pChange = reinterpret_cast<const NMLISTVIEW*>(lParam);
            if (pChange->hdr.hwndFrom == pGrid->m_hList && pChange->hdr.code == LVN_ITEMCHANGED &&
                (pChange->uChanged & LVIF_STATE) && (pChange->uNewState & LVIS_SELECTED) &&
                !(pChange->uOldState & LVIS_SELECTED))
                pGrid->OnSelectionChanged(pChange->iItem);
        }
        return CallWindowProcA(pfnFormProc, hWnd, message, wParam, lParam);
    }

    // The form's own procedure again.
    void ReleaseForm(HWND hForm)
    {
        SetWindowLongPtrA(hForm, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnFormProc));
        RemovePropA(hForm, VELKDB_GRID_PROPERTY);
        m_pfnFormProc = 0;
    }

    VelkWindow* m_pWindow;
    VelkDbRecordset* m_pRecordset;
    WNDPROC m_pfnFormProc;
    BOOL m_bShowing;
    long m_nColumns;
    VelkBaseCtrl* m_pControls[VELKDB_GRID_COLUMNS];
    BOOL m_bBound[VELKDB_GRID_COLUMNS];

private:
    // Not to be copied: the form's property points at this one object, and a copy would restore
    // the procedure too.
    VelkDbGrid(const VelkDbGrid&);
    VelkDbGrid& operator=(const VelkDbGrid&);
};

#endif
