// The resource editor's accelerator pane: one accelerator table, its name
// and its entries one a row, edited in "Edit accelerator"; new and deleted
// tables.
#include "frmResourceEditor.h"

#include "AcceleratorRows.h"
#include "NewResources.h"
#include "ResEditDialog.h"
#include "ResourcePaneLayouts.h"
#include "frmResEditAccel.h"

#include "DialogHandler.h"

#include <optional>

namespace cbuilder::resources {

using velkast::forms::ControlLayout;
using velkast::forms::ListItem;
using win::Ansi;
using win::Wide;

namespace {

// The pane's design, in twips.
constexpr double FieldLeft = 720;
constexpr double ButtonWidth = 555;
constexpr double RowHeight = 315;
// The design layout and pctAccelRes_Resize use the same place for the list, so only its width and
// height follow the pane.
constexpr double ListLeft = 120;
constexpr double ListTop = 570;
constexpr double Margin = 120;

// The entry a row stands for; nothing for a tag that is no number.
std::optional<std::int32_t> EntryOfRow(const ListItem& row)
{
    // stoi throws when the tag has no leading number or one too large for an int, and both
    // exceptions derive from std::exception. An empty tag therefore ends in the handler below.
    try {
        std::size_t used = 0;
        const int entry = std::stoi(row.Tag, &used);
        // stoi stops at the first character that is no digit, so the length it used is compared
        // with the whole tag: "12" gives 12, while "12x" uses only two of three characters and
        // gives nothing.
        return used == row.Tag.size() ? std::optional<std::int32_t>(entry) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::vector<ControlLayout> frmResourceEditor::AccelPaneControls()
{
    // The design assumes a pane 4100 twips wide, which leaves the list 4100 - 240 = 3860.
    // pctAccelRes_Resize works out the same row again for the real width.
    const PaneFieldRow row = PaneFieldRowLayout(4100, FieldLeft);
    return {{&Label7, L"Label7", L"&ID:", Margin, 150, 600, 255, &pctAccelRes},
            {&txtAccelID, L"txtAccelID", nullptr, FieldLeft, 120, row.fieldWidth, RowHeight, &pctAccelRes},
            {&cmdAccelResNumeric, L"cmdAccelResNumeric", L"1,2,3", row.buttonLeft, 120, ButtonWidth, RowHeight,
             &pctAccelRes},
            {&lvAccelMap, L"lvAccelMap", nullptr, ListLeft, ListTop, 4100 - 2 * Margin, 4800, &pctAccelRes}};
}

void frmResourceEditor::WireAccelPane()
{
    cmdAccelResNumeric.SetToolTipText(L"Make include constant");
    mnuAccel.SetVisible(false);
    mnuAccel_Delete.SetVisible(false);
    txtAccelID.Change = [this] { HandleEvent("txtAccelID_Change", [this] { txtAccelID_Change(); }); };
    // A pick from the drop-down is passed on to the Change handler, so it renames the table by the
    // same checks as typing.
    txtAccelID.Click = [this] {
        HandleEvent("txtAccelID_Click", [this] {
            ShowPickedItem(txtAccelID);
            txtAccelID_Change();
        });
    };
    txtAccelID.GotFocus = [this] { EnterTextBox(); };
    cmdAccelResNumeric.Click = [this] {
        HandleEvent("cmdAccelResNumeric_Click", [this] { cmdAccelResNumeric_Click(); });
    };
    // DblClick brings no coordinates, so the point is kept at mouse-down for RowToEdit to find the
    // row under it.
    lvAccelMap.MouseDown = [this](int, int, double X, double Y) { RecordListPoint(X, Y); };
    lvAccelMap.DblClick = [this] { HandleEvent("lvAccelMap_DblClick", [this] { lvAccelMap_DblClick(); }); };
    lvAccelMap.KeyDown = [this](int& KeyCode, int& Shift) { lvAccelMap_KeyDown(KeyCode, Shift); };
    mnuAccelNewTable.Click = [this] { HandleEvent("InsertNewAccelTable", [this] { InsertNewAccelTable(); }); };
    mnuAccelNewAccel.Click = [this] {
        HandleEvent("mnuAccelNewAccel_Click", [this] {
            if (clsResAccel* table = EditableAccelTable())
                InsertNewAccel(*table, -1);
        });
    };
    mnuAccelDeleteTable.Click = [this] { HandleEvent("DeleteAccelTable", [this] { DeleteAccelTable(); }); };
    mnuAccelDeleteAccel.Click = [this] { HandleEvent("DeleteSelectedAccel", [this] { DeleteSelectedAccel(); }); };
    pctAccelRes.Resize = [this] { pctAccelRes_Resize(); };
}

clsResAccel* frmResourceEditor::ShownAccelTable()
{
    // The Tag holds the tree key of the shown table, one letter followed by its name: "aMAIN"
    // looks up "MAIN". An empty Tag means that no table is shown, and substr(1) is not reached.
    const std::wstring& key = pctAccelRes.Tag;
    return key.empty() ? nullptr : Model().m_accel.Find(Ansi(key.substr(1)));
}

clsResAccel* frmResourceEditor::EditableAccelTable()
{
    // A deleted table stays in the model with its Deleted flag set, so it can still be found; the
    // handlers that edit or add get null for it and do nothing.
    clsResAccel* table = ShownAccelTable();
    return table && !table->Deleted ? table : nullptr;
}

void frmResourceEditor::LoadAccelMap(clsResAccel& accel)
{
    // The old value is put back at the end instead of false, so a caller that is itself filling
    // the pane keeps its guard. While filling_ is set, txtAccelID_Change takes no text as a
    // rename.
    const bool wasFilling = filling_;
    filling_ = true;
    // The choices are refilled first and the name is set last, so the field ends with the table's
    // name whatever the refill does to its text.
    FillSymbolicValues(txtAccelID);
    lvAccelMap.Clear();
    for (std::int32_t entry = 1; entry <= accel.count(); ++entry)
        LoadOnlyOneAccel(accel, entry, nullptr);
    txtAccelID.SetText(Wide(accel.Name));
    filling_ = wasFilling;
}

void frmResourceEditor::LoadOnlyOneAccel(clsResAccel& accel, std::int32_t Index, ListItem* li)
{
    // With no row given the entry is appended, otherwise the row is overwritten in place. Either
    // way the Tag gets the entry number, which EntryOfRow reads back when the row is edited or
    // deleted.
    const std::vector<std::string> columns = {accel.ID(Index), AcceleratorRowKey(accel, Index),
                                              AcceleratorRowType(accel, Index)};
    if (!li) {
        AppendRow(lvAccelMap, columns).Tag = std::to_wstring(Index);
        return;
    }
    for (std::size_t column = 0; column < columns.size(); ++column)
        li->SetSubItem(static_cast<int>(column), Wide(columns[column]));
    li->Tag = std::to_wstring(Index);
}

void frmResourceEditor::txtAccelID_Change()
{
    const std::string name = Ansi(txtAccelID.Text());
    // An empty field is no rename: the table keeps its last name while the user clears the field
    // to type another.
    clsResAccel* table = filling_ || name.empty() ? nullptr : EditableAccelTable();
    if (!table)
        return;
    if (NameRefused(name, true)) {
        // The old name goes back under filling_, so that setting the text is not handled as
        // another edit.
        filling_ = true;
        txtAccelID.SetText(Wide(table->Name));
        filling_ = false;
        return;
    }
    // Picking the name the table already has also comes here, and must not mark the table as
    // changed.
    if (table->Name != name) {
        table->Name = name;
        MarkResourceChanged(table->Dirty);
    }
    RenameNode(pctAccelRes.Tag, name);
    EnableSaveButton();
}

void frmResourceEditor::cmdAccelResNumeric_Click()
{
    const std::string name = Ansi(txtAccelID.Text());
    if (filling_ || name.empty() || NameRefused(name, false))
        return;
    filling_ = true;
    // InsertNewIncludeData takes its name by reference, so it works on a copy and the field's own
    // text can be put back after the refill. A name that is already a symbol is left as it is,
    // without a message.
    std::string symbol = name;
    InsertNewIncludeData(symbol, false);
    FillSymbolicValues(txtAccelID);
    txtAccelID.SetText(Wide(name));
    filling_ = false;
}

// A table holds at most MaxEntries entries: one more is refused before the
// user types it.
void frmResourceEditor::InsertNewAccel(clsResAccel& accel, std::int32_t Index)
{
    // Only a new entry, with an Index below 1, needs room. Entries of a full table can still be
    // edited.
    if (Index < 1 && accel.count() >= clsResAccel::MaxEntries) {
        library_.ShowMessage("The accelerator table is full: it holds " + std::to_string(clsResAccel::MaxEntries) +
                             " accelerators.");
        return;
    }
    frmResEditAccel dialog(library_);
    dialog.InitDialog(*this, accel, Index);
    dialog.Show(true, this);
    // The answer and the entry number are copied out before the dialog is unloaded.
    const bool confirmed = dialog.result;
    const std::int32_t written = dialog.accIndex;
    dialog.Unload();
    if (!confirmed)
        return;
    // An edited entry is found by its row's Tag and rewritten there. A new entry has no row yet,
    // so the pointer stays null and LoadOnlyOneAccel appends one. A Tag that is no number never
    // equals the entry.
    ListItem* row = nullptr;
    for (long index = 1; index <= lvAccelMap.ItemCount() && !row; ++index)
        if (EntryOfRow(lvAccelMap.ListItems(index)) == written)
            row = &lvAccelMap.ListItems(index);
    if (row || written > 0)
        LoadOnlyOneAccel(accel, written, row);
    MarkResourceChanged(accel.Dirty);
}

void frmResourceEditor::lvAccelMap_DblClick()
{
    bool addNew = false;
    // There are three outcomes: a row to edit, a click below the rows that asks for a new entry,
    // or neither, when Enter is pressed with nothing selected.
    ListItem* row = RowToEdit(lvAccelMap, addNew);
    clsResAccel* table = EditableAccelTable();
    if (!table)
        return;
    if (row) {
        if (const std::optional<std::int32_t> entry = EntryOfRow(*row))
            InsertNewAccel(*table, *entry);
    } else if (addNew) {
        InsertNewAccel(*table, -1);
    }
}

void frmResourceEditor::lvAccelMap_KeyDown(int& KeyCode, int& Shift)
{
    // HandleListKey runs the insert and delete actions inside HandleEvent but calls the edit
    // action bare, so that one brings its own HandleEvent.
    HandleListKey(
        KeyCode, Shift,
        [this] {
            if (clsResAccel* table = EditableAccelTable())
                InsertNewAccel(*table, -1);
        },
        [this] { DeleteSelectedAccel(); }, [this] { HandleEvent("lvAccelMap_DblClick", [this] { lvAccelMap_DblClick(); }); });
}

// The rows below the deleted one stand for the entries that moved up.
void frmResourceEditor::DeleteSelectedAccel()
{
    clsResAccel* table = ShownAccelTable();
    ListItem* row = lvAccelMap.SelectedItem();
    const std::optional<std::int32_t> entry = row ? EntryOfRow(*row) : std::nullopt;
    if (!table || !entry)
        return;
    if (!win::AskYesNo("Do you want to delete accelerator " + table->ID(*entry) + " ?"))
        return;
    // The model's entry and its row both go before the loop, so the loop meets only the rows that
    // remain.
    table->Delete(*entry);
    lvAccelMap.RemoveItem(row->Index());
    // Each remaining Tag must follow its entry: when entry 2 of 4 is deleted, the rows for 3 and 4
    // have to stand for 2 and 3. Otherwise the next edit would open the wrong entry.
    for (long index = 1; index <= lvAccelMap.ItemCount(); ++index) {
        ListItem& other = lvAccelMap.ListItems(index);
        if (const std::optional<std::int32_t> otherEntry = EntryOfRow(other))
            other.Tag = std::to_wstring(EntryAfterDelete(*otherEntry, *entry));
    }
    MarkResourceChanged(table->Dirty);
}

void frmResourceEditor::InsertNewAccelTable()
{
    filling_ = true;
    clsResAccel& table = InsertNewAcceleratorTable(Model().m_accel);
    MarkResourceChanged(table.Dirty);
    std::string symbol = table.Name;
    InsertNewIncludeData(symbol, false);
    filling_ = false;
    // The node key is "a" and the name, the form that ShownAccelTable takes apart again. filling_
    // is already off here.
    ShowNewResourceNode(L"accel", "a" + table.Name, table.Name);
}

void frmResourceEditor::DeleteAccelTable()
{
    // The shown table counts only while accelerators are the current kind; otherwise the command
    // just beeps.
    clsResAccel* table = currentKind_ == ResourceKind::accelerators ? ShownAccelTable() : nullptr;
    if (!table) {
        MessageBeep(0);
        return;
    }
    if (win::AskYesNo("Dou you want to delete accelerator table " + table->Name + " ?")) {
        // The table is only flagged and stays in the model, while its tree node goes at once.
        table->Deleted = true;
        tvTreeView.RemoveNode(pctAccelRes.Tag);
        MarkResourceChanged(table->Dirty);
    }
    MakePresentation(nullptr);
}

void frmResourceEditor::pctAccelRes_Resize()
{
    const PaneFieldRow row = PaneFieldRowLayout(pctAccelRes.ScaleWidth(), FieldLeft);
    txtAccelID.Move(FieldLeft, txtAccelID.Top(), row.fieldWidth, txtAccelID.Height());
    cmdAccelResNumeric.Move(row.buttonLeft, cmdAccelResNumeric.Top(), ButtonWidth, cmdAccelResNumeric.Height());
    // In a very small pane the differences fall below zero, so they are held at 0: a width of 200
    // would give 200 - 240 = -40.
    lvAccelMap.Move(ListLeft, ListTop, std::max(pctAccelRes.ScaleWidth() - 2 * Margin, 0.0),
                    std::max(pctAccelRes.ScaleHeight() - ListTop - Margin, 0.0));
    // The columns are placed last, when the list has its new size.
    PlaceListColumns(lvAccelMap);
}

} // namespace cbuilder::resources
