// The property wizard's second page: the connection list with its delete,
// move and function buttons, moving rows by dragging them, and highlighting
// the pair of the clicked row.
#include "frmPropSetWiz.h"

#include "PropSetWizShared.h"
#include "frmEditConnectionFn.h"

#include <commctrl.h>

namespace cbuilder::codegen {

namespace {

std::wstring FunctionColumn(const std::string& function)
{
    return function.empty() ? L"=" : Wide(function);
}

// The control name of a list cell, the text before "::".
std::string NameInCell(const std::wstring& cell)
{
    return Ansi(cell.substr(0, cell.find(L"::")));
}

int RowAt(HWND list, POINT point)
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    return ListView_HitTest(list, &hit);
}

} // namespace

bool ConnectionListView::OnNotify(NMHDR* header, LRESULT& result)
{
    if (header->code == LVN_BEGINDRAG) {
        result = 0;
        if (BeginDrag)
            BeginDrag();
        return true;
    }
    return ListView::OnNotify(header, result);
}

DWORD ConnectionListView::WindowStyle() const
{
    return ListView::WindowStyle() & ~static_cast<DWORD>(LVS_SINGLESEL);
}

void frmPropSetWiz::AddConnection(velkast::codegen::oneConnection_ connection)
{
    AddListRow(connection);
    connections_.AddConnection(std::move(connection));
    changed_ = true;
}

void frmPropSetWiz::AddListRow(const velkast::codegen::oneConnection_& connection)
{
    velkast::forms::ListItem& item = lvConnections.AddItem(
        L"", Wide(connection.SourceName + "::" + connection.SourceProperty));
    item.SetSubItem(1, Wide(connection.DestName + "::" + connection.DestProperty));
    item.SetSubItem(2, FunctionColumn(connection.Function));
}

void frmPropSetWiz::RefillList(const std::vector<std::size_t>& selectedRows)
{
    lvConnections.Clear();
    for (const velkast::codegen::oneConnection_& connection : connections_.Records())
        AddListRow(connection);
    for (std::size_t row : selectedRows)
        lvConnections.ListItems(static_cast<long>(row) + 1).SetSelected(true);
}

std::vector<std::size_t> frmPropSetWiz::SelectedRows()
{
    std::vector<std::size_t> rows;
    for (long index = 1; index <= lvConnections.ItemCount(); ++index)
        if (lvConnections.ListItems(index).Selected())
            rows.push_back(static_cast<std::size_t>(index - 1));
    return rows;
}

void frmPropSetWiz::cmdDelete_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdDelete_Click", [&] {
        const std::vector<std::size_t> rows = SelectedRows();
        if (rows.empty())
            return;
        const std::string question = rows.size() == 1 ? "Delete selected connection?"
                                                       : "Delete those " + std::to_string(rows.size()) + " connections?";
        if (!AskYesNo(question))
            return;
        connections_.Remove(rows);
        RefillList({});
        changed_ = true;
    });
}

void frmPropSetWiz::ApplyMove(bool changed, const std::vector<std::size_t>& movedRows)
{
    if (!changed)
        return;
    RefillList(movedRows);
    changed_ = true;
}

void frmPropSetWiz::cmdUp_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdUp_Click", [&] {
        std::vector<std::size_t> moved;
        const bool changed = connections_.MoveUp(SelectedRows(), moved);
        ApplyMove(changed, moved);
    });
}

void frmPropSetWiz::cmdDown_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdDown_Click", [&] {
        std::vector<std::size_t> moved;
        const bool changed = connections_.MoveDown(SelectedRows(), moved);
        ApplyMove(changed, moved);
    });
}

void frmPropSetWiz::cmdFn_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdFn_Click", [&] {
        const std::vector<std::size_t> rows = SelectedRows();
        if (rows.empty())
            return;
        frmEditConnectionFn editor(library_);
        editor.InitDialog(*this, connections_[rows.front()].Function);
        editor.Show(true, this);
        if (!editor.result)
            return;
        const std::string function = editor.szData.empty() ? "=" : editor.szData;
        for (std::size_t row : rows) {
            connections_.SetFunction(row, function);
            lvConnections.ListItems(static_cast<long>(row) + 1).SetSubItem(2, FunctionColumn(function));
        }
        changed_ = true;
    });
}

void frmPropSetWiz::lvConnections_ItemClick()
{
    RunHandler(library_, kPropSetWizModule, "lvConnections_ItemClick", [&] {
        if (chkHighlight.Value() != velkast::forms::vbChecked || currentForm_.IsNothing())
            return;
        velkast::forms::ListItem* item = lvConnections.SelectedItem();
        if (!item)
            return;
        DesignedObject first = currentForm_.Item(NameInCell(item->SubItems(0)));
        DesignedObject second = currentForm_.Item(NameInCell(item->SubItems(1)));
        if (!first.SameAs(highlightPair_[0]) || !second.SameAs(highlightPair_[1]))
            currentForm_.DeselectAll();
        StartHighlight(std::move(first), std::move(second));
    });
}

void frmPropSetWiz::chkHighlight_Click()
{
    if (chkHighlight.Value() != velkast::forms::vbChecked)
        DisableHighlight();
}

void frmPropSetWiz::lvConnections_BeginDrag()
{
    if (SelectedRows().empty())
        return;
    rowDragging_ = true;
    SetCapture(lvConnections.hWnd());
}

void frmPropSetWiz::SetDropHighlight(int row)
{
    if (row == dropRow_)
        return;
    if (dropRow_ >= 0)
        ListView_SetItemState(lvConnections.hWnd(), dropRow_, 0, LVIS_DROPHILITED);
    if (row >= 0)
        ListView_SetItemState(lvConnections.hWnd(), row, LVIS_DROPHILITED, LVIS_DROPHILITED);
    dropRow_ = row;
}

void frmPropSetWiz::lvConnections_MouseMove(POINT listPixels)
{
    if (rowDragging_)
        SetDropHighlight(RowAt(lvConnections.hWnd(), listPixels));
}

void frmPropSetWiz::lvConnections_MouseUp(POINT listPixels)
{
    if (!rowDragging_)
        return;
    RunHandler(library_, kPropSetWizModule, "lvConnections_MouseUp", [&] {
        rowDragging_ = false;
        ReleaseCapture();
        SetDropHighlight(-1);
        const int target = RowAt(lvConnections.hWnd(), listPixels);
        if (target < 0)
            return;
        std::vector<std::size_t> moved;
        const bool changed = connections_.MoveItems(SelectedRows(), static_cast<std::size_t>(target), moved);
        ApplyMove(changed, moved);
    });
}

} // namespace cbuilder::codegen
