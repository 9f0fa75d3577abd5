// The resource editor's string table and symbol panes: two lists that hold
// the script's strings and the header's symbols while the user edits them,
// written back into the model when the script is saved.
#include "frmResourceEditor.h"

#include "ResourceEditorLists.h"
#include "ResourceNumber.h"
#include "frmResEditInclude.h"
#include "frmResEditStringTable.h"

#include "DialogHandler.h"

#include "Application.h"

#include <commctrl.h>

#include <optional>

namespace cbuilder::resources {

using velkast::forms::ListItem;
using velkast::forms::ListView;
using win::Ansi;
using win::Wide;

namespace {

// Where Enter leaves the last list point: use the selected row.
constexpr double EnterPoint = -100;
// The x at which a double-click looks for its row.
constexpr double RowProbeX = 30;

// The text of a row (from 1) and column, read by the row's place: the
// lists are read whole, and finding each row's item first would take as
// long as the list for every row.
std::string CellText(const ListView& list, long row, int column)
{
    // The buffer takes 1023 characters and the closing null.
    wchar_t text[1024] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 1024;
    // Rows count from 1 here but from 0 in the list view's messages, so row 1 asks for item 0.
    SendMessageW(list.hWnd(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&item));
    return Ansi(text);
}

std::vector<std::string> Column(const ListView& list, int column)
{
    // The texts are copies, so a check against them sees the list as it was when the call was
    // made.
    std::vector<std::string> texts;
    for (long row = 1; row <= list.ItemCount(); ++row)
        texts.push_back(CellText(list, row, column));
    return texts;
}

bool PlainKey(int Shift)
{
    return (Shift & (velkast::forms::vbShiftMask | velkast::forms::vbCtrlMask | velkast::forms::vbAltMask)) == 0;
}

} // namespace

void frmResourceEditor::FillSymbolicValues(velkast::forms::ComboBox& c)
{
    // The choices come from the symbol list itself, so symbols added but not yet saved are offered
    // too.
    c.Clear();
    for (const std::string& id : Column(lvIncludeMap, 0))
        c.AddItem(Wide(id));
}

void frmResourceEditor::RecordListPoint(double X, double Y)
{
    lastListX_ = X;
    lastListY_ = Y;
}

bool frmResourceEditor::InsertNewIncludeData(std::string& szName, bool InsertBefore)
{
    // A full list is refused before the dialog opens, so the user types nothing in vain.
    if (lvIncludeMap.ItemCount() >= clsResIncludes::MaxSymbols) {
        library_.ShowMessage("The symbol header is full: it holds " + std::to_string(clsResIncludes::MaxSymbols) +
                             " symbols.");
        return false;
    }
    // A name given by the caller is added without a question, with the next value worked out from
    // the value column. With an empty name the user is asked, and that value is only the proposal.
    ListEntry entry{szName, std::to_string(NextSymbolValue(Column(lvIncludeMap, 1)))};
    const bool asked = szName.empty();
    if (asked) {
        const std::optional<ListEntry> typed = AskForSymbol(ListEntry{"", entry.second});
        if (!typed)
            return false;
        entry = *typed;
        // The caller gets the typed name back here, before the duplicate check, so szName can be
        // filled even when the result is false.
        szName = entry.id;
    }
    // Callers that pass a name only want the symbol to exist, so a duplicate is reported only when
    // the user typed it. The result is true only when a row was added.
    if (IdentifierTaken(Column(lvIncludeMap, 0), entry.id)) {
        if (asked)
            library_.ShowMessage(SymbolList().duplicateText + entry.id + " already exist!");
        return false;
    }
    ListItem& row = PlaceNewRow(lvIncludeMap, InsertBefore, entry);
    // A symbol added from another pane leaves the selection in the hidden symbol list alone.
    if (pctIncludeRes.Visible())
        ShowNewRow(lvIncludeMap, row);
    MarkChanged(SymbolList());
    return true;
}

void frmResourceEditor::InsertNewStringData(bool InsertBefore)
{
    if (lvStringMap.ItemCount() >= clsResString::MaxEntries) {
        library_.ShowMessage("The string table is full: it holds " + std::to_string(clsResString::MaxEntries) +
                             " strings.");
        return;
    }
    // The first column is read again after the dialog for the duplicate check; here it only serves
    // to propose an ID.
    const std::optional<ListEntry> entry = AskForString(ListEntry{ProposedStringID(Column(lvStringMap, 0)), ""});
    if (!entry)
        return;
    if (IdentifierTaken(Column(lvStringMap, 0), entry->id)) {
        library_.ShowMessage(StringList().duplicateText + entry->id + " already exist!");
        return;
    }
    ListItem& row = PlaceNewRow(lvStringMap, InsertBefore, *entry);
    // A name is a symbol too; a quoted text or a number is none.
    if (entry->id.find('"') == std::string::npos && !IsResourceNumber(entry->id)) {
        // The result is not used: the string keeps its row even when the symbol exists already or
        // the header is full. An ID such as IDS_HELLO gets here, 101 does not.
        std::string symbol = entry->id;
        InsertNewIncludeData(symbol, false);
    }
    ShowNewRow(lvStringMap, row);
    MarkChanged(StringList());
}

frmResourceEditor::EditedList frmResourceEditor::StringList()
{
    // The list, its table's Dirty flag and its message texts travel together, so adding, rewriting
    // and deleting rows share their code between strings and symbols.
    return {lvStringMap, Model().m_strings.Dirty, "String with ID=", "Do you want to delete string "};
}

frmResourceEditor::EditedList frmResourceEditor::SymbolList()
{
    return {lvIncludeMap, Model().m_includes.Dirty, "Symbol ", "Do you want to delete item "};
}

void frmResourceEditor::MarkChanged(const EditedList& edited)
{
    // Every edit of the two lists has to come through here: StoreRows skips a table whose own
    // Dirty flag is not set, and the edit would then stay in the list only.
    Model().Dirty = true;
    edited.listDirty = true;
    EnableSaveButton();
}

std::optional<frmResourceEditor::ListEntry> frmResourceEditor::AskForString(const ListEntry& shown)
{
    frmResEditStringTable dialog;
    dialog.InitDialog(*this, shown.id, shown.second);
    dialog.Show(true, this);
    // The texts and the answer are taken before Unload. A cancelled dialog gives nothing, which
    // callers treat as no change.
    const ListEntry typed{dialog.ID(), dialog.Text()};
    const bool confirmed = dialog.result;
    dialog.Unload();
    return confirmed ? std::optional(typed) : std::nullopt;
}

std::optional<frmResourceEditor::ListEntry> frmResourceEditor::AskForSymbol(const ListEntry& shown)
{
    frmResEditInclude dialog;
    dialog.InitDialog(*this, shown.id, shown.second);
    dialog.Show(true, this);
    // These texts come straight from the dialog's controls, so they are read while it is still
    // loaded.
    const ListEntry typed{Ansi(dialog.txtID.Text()), Ansi(dialog.txtValue.Text())};
    const bool confirmed = dialog.result;
    dialog.Unload();
    return confirmed ? std::optional(typed) : std::nullopt;
}

ListItem& frmResourceEditor::PlaceNewRow(ListView& list, bool InsertBefore, const ListEntry& entry)
{
    ListItem* selected = list.SelectedItem();
    // With five rows and row 3 selected, inserting before gives place 3; without InsertBefore, or
    // with no selection, the row goes to place 6, the end.
    const long at = selected && InsertBefore ? selected->Index() : list.ItemCount() + 1;
    ListItem& row = list.InsertItem(at, L"", Wide(entry.id));
    row.SetSubItem(1, Wide(entry.second));
    return row;
}

void frmResourceEditor::ShowNewRow(ListView& list, ListItem& row)
{
    // The old selection is looked up before the new row is selected, or the new row itself could
    // be the one found and cleared.
    if (ListItem* selected = list.SelectedItem())
        selected->SetSelected(false);
    row.SetSelected(true);
    row.EnsureVisible();
}

void frmResourceEditor::RewriteRow(const EditedList& edited, ListItem& row, const std::optional<ListEntry>& entry)
{
    if (!entry)
        return;
    // The column includes the row being edited, so its present ID is passed along; keeping that ID
    // must not count as a duplicate.
    if (IdentifierTaken(Column(edited.list, 0), entry->id, Ansi(row.Text()))) {
        library_.ShowMessage(edited.duplicateText + entry->id + " already exist!");
        return;
    }
    // Column 0 is the ID and column 1 the text or value. Each is compared first, so confirming the
    // dialog without a change marks nothing as changed.
    for (const auto& [column, text] : {std::pair{0, entry->id}, {1, entry->second}}) {
        if (Ansi(row.SubItems(column)) == text)
            continue;
        row.SetSubItem(column, Wide(text));
        MarkChanged(edited);
    }
    EnableSaveButton();
}

ListItem* frmResourceEditor::RowToEdit(ListView& list, bool& addNew)
{
    addNew = false;
    // Two negative coordinates are the mark left by Enter: the selected row is used, which may be
    // null, and addNew stays false.
    if (lastListX_ < 0 && lastListY_ < 0)
        return list.SelectedItem();
    // The x is fixed near the left edge, so a double-click anywhere along a line finds its row;
    // only the recorded y matters.
    ListItem* row = list.HitTest(RowProbeX, lastListY_);
    if (!row) {
        addNew = true;
        return nullptr;
    }
    row->SetSelected(true);
    row->EnsureVisible();
    // Pending messages are handled now, so the list can show the new selection before the caller
    // opens its dialog.
    velkast::forms::DoEvents();
    return row;
}

void frmResourceEditor::lvStringMap_DblClick()
{
    HandleEvent("lvStringMap_DblClick", [&] {
        bool addNew = false;
        if (ListItem* row = RowToEdit(lvStringMap, addNew))
            RewriteRow(StringList(), *row, AskForString({Ansi(row->Text()), Ansi(row->SubItems(1))}));
        else if (addNew)
            InsertNewStringData(false);
    });
}

void frmResourceEditor::lvIncludeMap_DblClick()
{
    HandleEvent("lvIncludeMap_DblClick", [&] {
        bool addNew = false;
        if (ListItem* row = RowToEdit(lvIncludeMap, addNew)) {
            RewriteRow(SymbolList(), *row, AskForSymbol({Ansi(row->Text()), Ansi(row->SubItems(1))}));
        } else if (addNew) {
            // An empty name makes InsertNewIncludeData ask the user for the symbol.
            std::string name;
            InsertNewIncludeData(name, false);
        }
    });
}

void frmResourceEditor::HandleListKey(int& KeyCode, int Shift, const std::function<void()>& insert,
                                      const std::function<void()>& remove, const std::function<void()>& edit)
{
    // Keys pressed with Shift, Ctrl or Alt are left to the list, with KeyCode unchanged.
    if (!PlainKey(Shift))
        return;
    switch (KeyCode) {
    case VK_INSERT:
        HandleEvent("KeyDown", insert);
        break;
    case VK_DELETE:
        HandleEvent("KeyDown", remove);
        break;
    case VK_RETURN:
        // This replaces the point of the last click, so RowToEdit takes the selected row and not
        // the one clicked earlier.
        RecordListPoint(EnterPoint, EnterPoint);
        edit();
        break;
    default:
        return;
    }
    // Zero marks the key as handled. Other keys have returned above and keep their code.
    KeyCode = 0;
}

void frmResourceEditor::lvStringMap_KeyDown(int& KeyCode, int& Shift)
{
    // The Insert key puts the new string before the selected one, while a double-click below the
    // rows appends it.
    HandleListKey(
        KeyCode, Shift, [this] { InsertNewStringData(true); }, [this] { DeleteStringMap(); },
        [this] { lvStringMap_DblClick(); });
}

void frmResourceEditor::lvIncludeMap_KeyDown(int& KeyCode, int& Shift)
{
    HandleListKey(
        KeyCode, Shift,
        [this] {
            std::string name;
            InsertNewIncludeData(name, true);
        },
        [this] { DeleteInclude(); }, [this] { lvIncludeMap_DblClick(); });
}

void frmResourceEditor::DeleteSelectedRow(const EditedList& edited)
{
    ListItem* row = edited.list.SelectedItem();
    // Without a selected row no question is asked. The row is removed from the list only; the
    // model follows when the rows are stored.
    if (!row || !win::AskYesNoDefaultNo(edited.deleteQuestion + Ansi(row->Text()) + "?"))
        return;
    edited.list.RemoveItem(row->Index());
    MarkChanged(edited);
}

void frmResourceEditor::DeleteStringMap()
{
    // Only the string goes: a symbol that was added along with it stays in the symbol list.
    DeleteSelectedRow(StringList());
}

void frmResourceEditor::DeleteInclude()
{
    DeleteSelectedRow(SymbolList());
}

namespace {

// The model's table takes the list's rows, when the list changed it.
template <class Table>
void StoreRows(ListView& list, Table& table)
{
    // A table the user did not touch keeps its content. The flag is only read here, not cleared.
    if (!table.Dirty)
        return;
    // The count is set before the rows, which are then written at places 1 to that count.
    table.SetCount(static_cast<std::int32_t>(list.ItemCount()));
    for (long row = 1; row <= list.ItemCount(); ++row)
        table.SetAt(static_cast<std::int32_t>(row), CellText(list, row, 0), CellText(list, row, 1));
}

} // namespace

void frmResourceEditor::StoreStringMap()
{
    StoreRows(lvStringMap, Model().m_strings);
}

void frmResourceEditor::StoreIncludeMap()
{
    StoreRows(lvIncludeMap, Model().m_includes);
}

} // namespace cbuilder::resources
