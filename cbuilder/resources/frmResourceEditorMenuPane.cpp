// The resource editor's menu pane: one menu as a flat list whose dots show
// the nesting; the menu's name, the fields of the current entry, moving,
// inserting and deleting entries, the standard menus, the check of the
// structure, and new and deleted menus.
#include "frmResourceEditor.h"

#include "MenuRows.h"
#include "NewResources.h"
#include "PaneNames.h"
#include "ResEditDialog.h"
#include "ResourcePaneLayouts.h"
#include "StandardMenus.h"

#include "DialogHandler.h"

#include <algorithm>
#include <initializer_list>

namespace cbuilder::resources {

using velkast::forms::ControlLayout;
using win::Ansi;
using win::Wide;

namespace {

// The pane's design, in twips.
constexpr double LabelLeft = 120;
constexpr double FieldLeft = 1020;
constexpr double FieldWidth = 2280;
constexpr double RowHeight = 315;
constexpr double ButtonColumn = 3360;
constexpr double ButtonWidth = 600;
// The column of buttons starts at the same height as the list.
constexpr double ListTop = 1980;
constexpr double ListWidth = 3120;
constexpr double ListHeight = 2830;

bool Ticked(const velkast::forms::CheckBox& box)
{
    // Any value other than unchecked counts as ticked.
    return box.Value() != velkast::forms::vbUnchecked;
}

void Tick(velkast::forms::CheckBox& box, bool ticked)
{
    box.SetValue(ticked ? velkast::forms::vbChecked : velkast::forms::vbUnchecked);
}

} // namespace

std::vector<ControlLayout> frmResourceEditor::MenuPaneControls()
{
    // The verify button stands under the list, at 1980 + 2830 + 135 = 4945 twips;
    // pctMenuRes_Resize moves it later.
    std::vector<ControlLayout> layout = {
        {&Label6, L"Label6", L"&Resource:", LabelLeft, 150, 900, 255, &pctMenuRes},
        {&txtMenuResID, L"txtMenuResID", nullptr, FieldLeft, 120, FieldWidth, RowHeight, &pctMenuRes},
        {&cmdMenuResNumeric, L"cmdMenuResNumeric", L"1,2,3", ButtonColumn, 120, ButtonWidth, RowHeight, &pctMenuRes},
        {&Label4, L"Label4", L"&Caption:", LabelLeft, 555, 900, 255, &pctMenuRes},
        {&txtMenuResCaption, L"txtMenuResCaption", L"", FieldLeft, 525, FieldWidth, RowHeight, &pctMenuRes},
        {&Label5, L"Label5", L"&Name:", LabelLeft, 960, 900, 255, &pctMenuRes},
        {&txtMenuResName, L"txtMenuResName", L"", FieldLeft, 930, FieldWidth, RowHeight, &pctMenuRes},
        {&cmdMenuItemNumeric, L"cmdMenuItemNumeric", L"1,2,3", ButtonColumn, 930, ButtonWidth, RowHeight,
         &pctMenuRes},
        {&cbMenuResChecked, L"cbMenuResChecked", L"&Checked", FieldLeft, 1335, 1000, 255, &pctMenuRes},
        {&cbMenuResInactive, L"cbMenuResInactive", L"&Inactive", FieldLeft + 1020, 1335, 1000, 255, &pctMenuRes},
        {&cbMenuResGrayed, L"cbMenuResGrayed", L"&Grayed", FieldLeft + 2040, 1335, 900, 255, &pctMenuRes},
        {&Label3, L"Label3", L"&Menu:", LabelLeft, 1710, 900, 255, &pctMenuRes},
        {&lstMenuResView, L"lstMenuResView", nullptr, LabelLeft, ListTop, ListWidth, ListHeight, &pctMenuRes},
        {&cmdMenuResVerify, L"cmdMenuResVerify", L"&Verify menu structure", LabelLeft, ListTop + ListHeight + 135,
         2400, 375, &pctMenuRes}};
    // The buttons beside the list, top down.
    const struct {
        velkast::forms::CommandButton* button;
        const wchar_t* name;
        const wchar_t* caption;
    } buttons[] = {{&cmdMenuResUp, L"cmdMenuResUp", L"Up"},         {&cmdMenuResDown, L"cmdMenuResDown", L"Down"},
                   {&cmdMenuResLeft, L"cmdMenuResLeft", L"<"},      {&cmdMenuResRight, L"cmdMenuResRight", L">"},
                   {&cmdMenuResNew, L"cmdMenuResNew", L"New"},      {&cmdMenuResNewAfter, L"cmdMenuResNewAfter", L"After"},
                   {&cmdMenuResDelete, L"cmdMenuResDelete", L"Del"}, {&cmdMenuResStd, L"cmdMenuResStd", L"Std."}};
    // Buttons 315 high at steps of 360 leave gaps of 45. The eight of them span 7 * 360 + 315 =
    // 2835 twips, about the height of the list beside them.
    double top = ListTop;
    for (const auto& b : buttons) {
        layout.push_back({b.button, b.name, b.caption, ButtonColumn, top, ButtonWidth, RowHeight, &pctMenuRes});
        top += 360;
    }
    return layout;
}

void frmResourceEditor::WireMenuPane()
{
    // Several rows can be selected at once, so lstMenuResView_Click has to count them before it
    // shows an entry in the fields.
    lstMenuResView.MultiSelect = velkast::forms::vbMultiSelectExtended;
    for (auto [button, tip] : {std::pair{&cmdMenuResNumeric, L"Make include constant"},
                               {&cmdMenuItemNumeric, L"Make include constant"},
                               {&cmdMenuResLeft, L"Move menu item left"},
                               {&cmdMenuResRight, L"Move menu item right"},
                               {&cmdMenuResUp, L"Move menu item up"},
                               {&cmdMenuResDown, L"Move menu item down"},
                               {&cmdMenuResStd, L"Insert one of standard menus"},
                               {&cmdMenuResDelete, L"Delete menu item"},
                               {&cmdMenuResNew, L"Insert new menu item"},
                               {&cmdMenuResNewAfter, L"Insert new menu item after current"}})
        button->SetToolTipText(tip);
    mnuMenuStd.SetVisible(false);
    // This turns a member function without arguments into an event handler run through
    // HandleEvent. The closure keeps the procedure pointer, not a copy of the text, so it needs
    // names that outlive it, such as the string literals passed here.
    const auto handle = [this](const char* procedure, void (frmResourceEditor::*handler)()) {
        return [this, procedure, handler] { HandleEvent(procedure, [this, handler] { (this->*handler)(); }); };
    };
    lstMenuResView.Click = handle("lstMenuResView_Click", &frmResourceEditor::lstMenuResView_Click);
    lstMenuResView.KeyDown = [this](int& KeyCode, int& Shift) {
        HandleEvent("lstMenuResView_KeyDown", [&] { lstMenuResView_KeyDown(KeyCode, Shift); });
    };
    // Change also fires when code sets the text, so the handlers behind the fields check filling_
    // first and ignore what the pane itself writes.
    txtMenuResID.Change = handle("txtMenuResID_Change", &frmResourceEditor::txtMenuResID_Change);
    txtMenuResID.Click = [this] {
        HandleEvent("txtMenuResID_Click", [this] {
            ShowPickedItem(txtMenuResID);
            txtMenuResID_Change();
        });
    };
    txtMenuResCaption.Change = handle("txtMenuResCaption_Change", &frmResourceEditor::txtMenuResCaption_Change);
    txtMenuResName.Change = handle("txtMenuResName_Change", &frmResourceEditor::txtMenuResName_Change);
    txtMenuResName.LostFocus = handle("txtMenuResName_LostFocus", &frmResourceEditor::txtMenuResName_LostFocus);
    for (velkast::forms::TextBox* field : {&txtMenuResCaption, &txtMenuResName})
        field->GotFocus = [this] { EnterTextBox(); };
    txtMenuResID.GotFocus = [this] { EnterTextBox(); };
    // Each box is paired with the setter of its flag, so one handler serves all three.
    const std::pair<velkast::forms::CheckBox*, void (clsResMenu::*)(std::int16_t, bool)> flags[] = {
        {&cbMenuResChecked, &clsResMenu::SetChecked},
        {&cbMenuResInactive, &clsResMenu::SetInactive},
        {&cbMenuResGrayed, &clsResMenu::SetGrayed}};
    for (const auto& [box, setFlag] : flags) {
        // The pointers are captured by value because the flags array is gone when WireMenuPane
        // returns, long before the first click.
        box->Click = [this, box, setFlag] {
            HandleEvent("cbMenuResFlag_Click", [this, box, setFlag] { cbMenuResFlag_Click(*box, setFlag); });
        };
    }
    cmdMenuResNumeric.Click = handle("cmdMenuResNumeric_Click", &frmResourceEditor::cmdMenuResNumeric_Click);
    cmdMenuItemNumeric.Click = handle("cmdMenuItemNumeric_Click", &frmResourceEditor::cmdMenuItemNumeric_Click);
    const std::pair<velkast::forms::CommandButton*, MenuMove> moves[] = {{&cmdMenuResLeft, MenuMove::left},
                                                                          {&cmdMenuResRight, MenuMove::right},
                                                                          {&cmdMenuResUp, MenuMove::up},
                                                                          {&cmdMenuResDown, MenuMove::down}};
    // The four buttons differ only in the side they pass to MoveMenuSelection, which the arrow
    // keys use as well.
    for (const auto& [button, side] : moves)
        button->Click = [this, side] { HandleEvent("MoveMenuSelection", [this, side] { MoveMenuSelection(side); }); };
    cmdMenuResStd.Click = [this] { PopupMenu(mnuMenuStd); };
    // k is both the place in the popup menu and the offset of the string resource that
    // InsertStandardMenu loads.
    for (int k = 0; k < StandardMenuCount; ++k)
        mnuMenuStdEntry[static_cast<std::size_t>(k)].Click = [this, k] {
            HandleEvent("mnuMenuStd_Click", [this, k] { InsertStandardMenu(k); });
        };
    cmdMenuResNew.Click = handle("cmdMenuResNew_Click", &frmResourceEditor::cmdMenuResNew_Click);
    cmdMenuResNewAfter.Click = handle("cmdMenuResNewAfter_Click", &frmResourceEditor::cmdMenuResNewAfter_Click);
    cmdMenuResDelete.Click = handle("cmdMenuResDelete_Click", &frmResourceEditor::cmdMenuResDelete_Click);
    cmdMenuResVerify.Click = handle("cmdMenuResVerify_Click", &frmResourceEditor::cmdMenuResVerify_Click);
    pctMenuRes.Resize = [this] { pctMenuRes_Resize(); };
}

clsResMenu* frmResourceEditor::ShownMenu()
{
    // The Tag is the menu's tree key, one letter and then its ID, so "mMAIN" looks up "MAIN". An
    // empty Tag means no menu is shown.
    const std::wstring& key = pctMenuRes.Tag;
    return key.empty() ? nullptr : Model().m_menus.Find(Ansi(key.substr(1)));
}

void frmResourceEditor::ShowMenu(clsResMenu& menu, const std::wstring& key)
{
    // LoadMenus reuses the rows it finds, so the list is emptied first; otherwise the selection of
    // the menu shown before could carry over.
    lstMenuResView.Clear();
    pctMenuRes.Tag = key;
    LoadMenus(menu);
    // The current row is dropped before the fields are emptied. Their handlers change no entry
    // while it is below zero, so clearing the fields is not taken for an edit.
    currentMenuRow_ = -1;
    txtMenuResCaption.SetText(L"");
    txtMenuResCaption.SetEnabled(false);
    txtMenuResName.SetText(L"");
    // "0" says that the user has not edited the name, so leaving the field adds no symbol.
    txtMenuResName.Tag = L"0";
    for (velkast::forms::CheckBox* box : {&cbMenuResChecked, &cbMenuResInactive, &cbMenuResGrayed})
        Tick(*box, false);
    cmdMenuResDelete.SetEnabled(false);
    cmdMenuResNew.SetEnabled(false);
    // An empty menu has no row to select, so this button has to be usable at once for the first
    // entry.
    cmdMenuResNewAfter.SetEnabled(menu.MenuCount() == 0);
}

void frmResourceEditor::LoadMenus(clsResMenu& menu)
{
    // The earlier value comes back at the end, since some callers have set filling_ themselves and
    // still need it.
    const bool wasFilling = filling_;
    filling_ = true;
    FillSymbolicValues(txtMenuResID);
    txtMenuResID.SetText(Wide(menu.menuID));
    // Rows are updated in place and not rebuilt, so the selection lasts through a reload. The
    // caret is noted here and put back below.
    const long caret = static_cast<long>(SendMessageW(lstMenuResView.hWnd(), LB_GETCARETINDEX, 0, 0));
    // An int counts past a full menu's last entry, 32767.
    for (int entry = 1; entry <= menu.MenuCount(); ++entry) {
        const long row = entry - 1;
        const std::wstring text = Wide(MenuRowText(menu, static_cast<std::int16_t>(entry)));
        // If the list has 3 rows and the menu 5 entries, rows 0 to 2 are compared and rows 3 and 4
        // are added. Each row's item data is its entry number, one more than the row.
        if (lstMenuResView.ListCount() <= row) {
            lstMenuResView.AddItem(text);
            lstMenuResView.SetItemData(row, entry);
            continue;
        }
        // Only a row whose text differs is written, which spares the list needless redrawing when
        // one entry of a long menu changes.
        if (lstMenuResView.List(row) != text)
            lstMenuResView.SetList(row, text);
        if (lstMenuResView.ItemData(row) != entry)
            lstMenuResView.SetItemData(row, entry);
    }
    // After a deletion the texts have already moved up, so the surplus rows are the last ones.
    while (lstMenuResView.ListCount() > menu.MenuCount())
        lstMenuResView.RemoveItem(lstMenuResView.ListCount() - 1);
    // A row written again keeps its selection but not the caret.
    if (caret >= 0 && caret < lstMenuResView.ListCount())
        SendMessageW(lstMenuResView.hWnd(), LB_SETCARETINDEX, static_cast<WPARAM>(caret), FALSE);
    if (lstMenuResView.ListCount() == 0)
        cmdMenuResNewAfter.SetEnabled(true);
    filling_ = wasFilling;
}

std::vector<std::int16_t> frmResourceEditor::SelectedMenuEntries() const
{
    // The numbers come out in ascending order because the rows are walked from the top. They fit
    // 16 bits, since the entries do.
    std::vector<std::int16_t> entries;
    for (long row = 0; row < lstMenuResView.ListCount(); ++row)
        if (lstMenuResView.Selected(row))
            entries.push_back(static_cast<std::int16_t>(lstMenuResView.ItemData(row)));
    return entries;
}

long frmResourceEditor::FirstSelectedMenuRow() const
{
    for (long row = 0; row < lstMenuResView.ListCount(); ++row)
        if (lstMenuResView.Selected(row))
            return row;
    // -1 tells the callers that nothing is selected; they then add a new entry without a
    // neighbour, or delete nothing.
    return -1;
}

void frmResourceEditor::SelectMenuRow(long row)
{
    lstMenuResView.SetListIndex(row);
}

void frmResourceEditor::lstMenuResView_Click()
{
    clsResMenu* menu = ShownMenu();
    if (!menu)
        return;
    // Showing an entry sets the same controls the user edits; without the guard each of them would
    // write back into the menu.
    filling_ = true;
    long selected = 0;
    // Counting stops at two, as it matters only whether none, one or several rows are selected.
    for (long row = 0; row < lstMenuResView.ListCount() && selected < 2; ++row)
        selected += lstMenuResView.Selected(row);
    const long current = lstMenuResView.ListIndex();
    // ListIndex gives the current row even when no row is selected, so that row is shown too. With
    // several selected the fields stay empty, because they can edit only one entry.
    if (selected < 2 && current >= 0) {
        currentMenuRow_ = current;
        const auto entry = static_cast<std::int16_t>(lstMenuResView.ItemData(current));
        for (velkast::forms::Control* control : std::initializer_list<velkast::forms::Control*>{
                 &cmdMenuResDelete, &cmdMenuResNew, &cmdMenuResNewAfter, &txtMenuResCaption})
            control->SetEnabled(true);
        // Setting the caption also serves to enable or disable the name and the boxes: the Change
        // handler does that before it looks at filling_. A separator is shown as "-", which
        // disables them.
        txtMenuResCaption.SetText(Wide(menu->Separator(entry) ? "-" : ShownMenuCaption(menu->Text(entry))));
        txtMenuResName.SetText(Wide(menu->ID(entry)));
        // The name just shown is the entry's own, not one typed by the user, so it is no candidate
        // for a new symbol.
        txtMenuResName.Tag = L"0";
        Tick(cbMenuResChecked, menu->Checked(entry));
        Tick(cbMenuResInactive, menu->Inactive(entry));
        Tick(cbMenuResGrayed, menu->Grayed(entry));
    } else {
        // No entry is shown, so none can be edited.
        currentMenuRow_ = -1;
        txtMenuResCaption.SetText(L"");
        txtMenuResCaption.SetEnabled(false);
        txtMenuResName.SetText(L"");
        txtMenuResName.Tag = L"0";
        for (velkast::forms::CheckBox* box : {&cbMenuResChecked, &cbMenuResInactive, &cbMenuResGrayed})
            Tick(*box, false);
        cmdMenuResDelete.SetEnabled(false);
        // New entries can still be added when nothing is selected, but not while several rows are,
        // as their place would be unclear.
        cmdMenuResNew.SetEnabled(selected < 2);
        cmdMenuResNewAfter.SetEnabled(selected < 2);
    }
    // The guard is switched off here, not restored, so a caller must be done with its own filling
    // before it calls this.
    filling_ = false;
}

void frmResourceEditor::lstMenuResView_KeyDown(int& KeyCode, int& Shift)
{
    const bool ctrl = (Shift & velkast::forms::vbCtrlMask) != 0;
    // Up and Down need Ctrl because the plain keys move through the list. Left and Right change
    // the nesting without it.
    if ((KeyCode == VK_UP || KeyCode == VK_DOWN) && ctrl) {
        MoveMenuSelection(KeyCode == VK_UP ? MenuMove::up : MenuMove::down);
        // The code is cleared so that the list does not also act on the key and move its
        // selection.
        KeyCode = 0;
    } else if (KeyCode == VK_LEFT || KeyCode == VK_RIGHT) {
        MoveMenuSelection(KeyCode == VK_LEFT ? MenuMove::left : MenuMove::right);
        KeyCode = 0;
    } else if (KeyCode == VK_DELETE && cmdMenuResDelete.Enabled()) {
        // The keys call the button's handler only while the button is enabled, so they follow the
        // same rules as the mouse.
        cmdMenuResDelete_Click();
    } else if (KeyCode == VK_INSERT && cmdMenuResNewAfter.Enabled()) {
        cmdMenuResNewAfter_Click();
    }
}

void frmResourceEditor::MenuChanged(clsResMenu& menu)
{
    // The menu is marked as changed and its rows are brought up to date. Choosing which row to
    // select afterwards is left to the caller.
    MarkResourceChanged(menu.Dirty);
    LoadMenus(menu);
}

void frmResourceEditor::MoveMenuSelection(MenuMove side)
{
    clsResMenu* menu = ShownMenu();
    if (!menu)
        return;
    filling_ = true;
    // The entries to move are read from the rows before the reload. The result holds the entry
    // numbers to select afterwards.
    const std::vector<std::int16_t> selected = MoveMenuEntries(*menu, side, SelectedMenuEntries());
    MenuChanged(*menu);
    if (side == MenuMove::up || side == MenuMove::down) {
        // Entries that moved up or down stand in other rows now, so the selection is set anew: row
        // 3 is selected when entry 4 is in the result. Moves to the left or right leave the
        // entries in their rows.
        for (long row = 0; row < lstMenuResView.ListCount(); ++row)
            lstMenuResView.SetSelected(row, std::find(selected.begin(), selected.end(), row + 1) != selected.end());
        // Entry numbers start at 1 and list box rows at 0, hence the minus one. The caret goes to
        // the first of the moved entries.
        if (!selected.empty())
            SendMessageW(lstMenuResView.hWnd(), LB_SETCARETINDEX, static_cast<WPARAM>(selected.front() - 1), FALSE);
    }
    // This has to come before the click handler below, which sets and clears the flag itself.
    filling_ = false;
    // The fields show the entry now in the current row.
    lstMenuResView_Click();
}

// A menu holds at most MaxEntries entries: more is refused before anything
// is added.
bool frmResourceEditor::MenuHasRoom(const clsResMenu& menu, std::size_t more)
{
    // The sum is made in size_t, so a nearly full menu cannot overflow a narrower count. The whole
    // number of new entries is tested at once: if the limit is 32767, a menu of 32765 entries has
    // no room for three more.
    if (static_cast<std::size_t>(menu.MenuCount()) + more <= static_cast<std::size_t>(clsResMenu::MaxEntries))
        return true;
    library_.ShowMessage("The menu is full: it holds " + std::to_string(clsResMenu::MaxEntries) + " items.");
    return false;
}

void frmResourceEditor::cmdMenuResNew_Click()
{
    clsResMenu* menu = ShownMenu();
    if (!menu || !MenuHasRoom(*menu, 1))
        return;
    // Only the first selected row counts. The new entry takes its place, so the same row is
    // selected after the reload.
    const long first = FirstSelectedMenuRow();
    if (first >= 0)
        menu->InsertBefore(static_cast<std::int16_t>(lstMenuResView.ItemData(first)));
    else
        menu->InsertNew();
    MenuChanged(*menu);
    SelectMenuRow(first >= 0 ? first : 0);
}

void frmResourceEditor::cmdMenuResNewAfter_Click()
{
    clsResMenu* menu = ShownMenu();
    if (!menu || !MenuHasRoom(*menu, 1))
        return;
    const long first = FirstSelectedMenuRow();
    long row = 0;
    // There is no insert-after in use here, so the entry goes before the one that follows. With
    // entry 3 of 5 selected in row 2, InsertBefore gets 4 and row 3 is selected.
    if (first >= 0 && lstMenuResView.ItemData(first) < menu->MenuCount()) {
        menu->InsertBefore(static_cast<std::int16_t>(lstMenuResView.ItemData(first) + 1));
        row = first + 1;
    } else {
        // After the last entry, or with nothing selected, InsertNew returns the new entry's
        // number, and its row is one less.
        row = menu->InsertNew() - 1;
    }
    MenuChanged(*menu);
    SelectMenuRow(row);
}

void frmResourceEditor::cmdMenuResDelete_Click()
{
    clsResMenu* menu = ShownMenu();
    const long first = FirstSelectedMenuRow();
    if (!menu || first < 0)
        return;
    // One entry is deleted per call, the first selected one.
    menu->Delete(static_cast<std::int16_t>(lstMenuResView.ItemData(first)));
    MenuChanged(*menu);
    // The entry that moved up into the row is selected next. If the last of four rows was deleted,
    // first is 3 and the count is 3, so row 2 is taken; an emptied menu gives -1.
    SelectMenuRow(std::min(first, lstMenuResView.ListCount() - 1));
}

void frmResourceEditor::cmdMenuResVerify_Click()
{
    clsResMenu* menu = ShownMenu();
    if (!menu)
        return;
    const std::string error = menu->Verify();
    if (!error.empty())
        library_.ShowMessage("There is following error in the menu structure:\r\n" + error);
    else
        library_.ShowMessage("Menu structure is OK!", MessageIcon::information);
}

void frmResourceEditor::InsertStandardMenu(int k)
{
    clsResMenu* menu = ShownMenu();
    // The string ID is the first standard menu's ID plus k. If the string is missing or empty, the
    // menu stays as it is.
    const std::optional<std::string> text =
        library_.os->LoadStringResource(FirstStandardMenuString + static_cast<std::uint32_t>(k));
    if (!menu || !text || text->empty())
        return;
    // The items are worked out before anything is added, so the room is checked for all of them
    // and a standard menu is never inserted in part.
    const std::vector<StandardMenuItem> items = StandardMenuItems(*text);
    if (!MenuHasRoom(*menu, items.size()))
        return;
    // The names the new entries need are added as symbols, and those already in the list are
    // passed over without a message. The loop variable is a copy because InsertNewIncludeData
    // takes a reference it may write to.
    for (std::string symbol : AppendStandardMenu(*menu, items))
        InsertNewIncludeData(symbol, false);
    MenuChanged(*menu);
    // The fields and buttons are brought in line with the longer list.
    lstMenuResView_Click();
}

void frmResourceEditor::txtMenuResID_Change()
{
    const std::string name = Ansi(txtMenuResID.Text());
    // Text set by the pane itself and an emptied field are ignored, so the menu keeps its last ID
    // until a new one is typed.
    clsResMenu* menu = filling_ || name.empty() ? nullptr : ShownMenu();
    if (!menu)
        return;
    if (NameRefused(name, true)) {
        // The old ID is put back under the guard, so this text does not start another rename.
        filling_ = true;
        txtMenuResID.SetText(Wide(menu->menuID));
        filling_ = false;
        return;
    }
    menu->menuID = name;
    // ShownMenu finds the menu by the ID inside the tree key, so the node is renamed together with
    // the menu.
    RenameNode(pctMenuRes.Tag, name);
    MarkResourceChanged(menu->Dirty);
}

void frmResourceEditor::txtMenuResCaption_Change()
{
    const std::string caption = Ansi(txtMenuResCaption.Text());
    // A separator or an entry without a caption has no name or flags to edit. The controls are
    // switched before the filling_ check below, so this also works when an entry is only being
    // shown.
    const bool item = caption != "-" && !caption.empty();
    for (velkast::forms::Control* control : std::initializer_list<velkast::forms::Control*>{
             &txtMenuResName, &cbMenuResChecked, &cbMenuResInactive, &cbMenuResGrayed})
        control->SetEnabled(item);
    clsResMenu* menu = filling_ || currentMenuRow_ < 0 ? nullptr : ShownMenu();
    if (!menu)
        return;
    // The entry number is read from the row's item data, not worked out from its place.
    const auto entry = static_cast<std::int16_t>(lstMenuResView.ItemData(currentMenuRow_));
    // The caption is converted for storing; lstMenuResView_Click converts it the other way for
    // showing.
    menu->SetText(entry, StoredMenuCaption(caption));
    // A separator given a caption becomes an item again: else the caption
    // would be lost on saving.
    if (caption != "-")
        menu->SetSeparator(entry, false);
    MarkResourceChanged(menu->Dirty);
    // The list shows the caption as it is typed. The current row does not change, so the next
    // keystroke reaches the same entry.
    filling_ = true;
    LoadMenus(*menu);
    filling_ = false;
}

void frmResourceEditor::txtMenuResName_Change()
{
    const std::string name = Ansi(txtMenuResName.Text());
    clsResMenu* menu = filling_ || currentMenuRow_ < 0 ? nullptr : ShownMenu();
    if (!menu)
        return;
    const auto entry = static_cast<std::int16_t>(lstMenuResView.ItemData(currentMenuRow_));
    // An empty name leaves the entry without an identifier, as a popup has.
    if (!name.empty() && NameRefused(name, false)) {
        // The entry's last accepted name returns to the field, under the guard that keeps this
        // from being stored again.
        filling_ = true;
        txtMenuResName.SetText(Wide(menu->ID(entry)));
        filling_ = false;
        return;
    }
    menu->SetID(entry, name);
    // "1" records that the user edited the name. The symbol is added only when the field loses the
    // focus, or each keystroke would leave a symbol of its own: I, ID, IDM and so on.
    txtMenuResName.Tag = L"1";
    MarkResourceChanged(menu->Dirty);
}

// The field may still hold a refused name while the box that says why takes
// the focus: only a legal one becomes a symbol.
void frmResourceEditor::txtMenuResName_LostFocus()
{
    // The Tag stays "1" after this, so leaving the field again tries the same name once more;
    // InsertNewIncludeData then finds it taken and adds nothing.
    std::string name = Ansi(txtMenuResName.Text());
    if (txtMenuResName.Tag == L"1" && RefusedName(name, NameUse::identifier).empty())
        InsertNewIncludeData(name, false);
}

void frmResourceEditor::cbMenuResFlag_Click(velkast::forms::CheckBox& box,
                                            void (clsResMenu::*setFlag)(std::int16_t, bool))
{
    // lstMenuResView_Click sets the boxes for the entry it shows under filling_, so only a click
    // by the user gets past this test.
    clsResMenu* menu = filling_ || currentMenuRow_ < 0 ? nullptr : ShownMenu();
    if (!menu)
        return;
    (menu->*setFlag)(static_cast<std::int16_t>(lstMenuResView.ItemData(currentMenuRow_)), Ticked(box));
    MarkResourceChanged(menu->Dirty);
}

void frmResourceEditor::cmdMenuResNumeric_Click()
{
    const std::string name = Ansi(txtMenuResID.Text());
    if (filling_ || name.empty() || NameRefused(name, false))
        return;
    // Refilling the drop-down and putting the ID back would otherwise run the rename again.
    filling_ = true;
    std::string symbol = name;
    InsertNewIncludeData(symbol, false);
    FillSymbolicValues(txtMenuResID);
    txtMenuResID.SetText(Wide(name));
    filling_ = false;
}

void frmResourceEditor::cmdMenuItemNumeric_Click()
{
    std::string name = Ansi(txtMenuResName.Text());
    if (filling_ || name.empty() || NameRefused(name, false))
        return;
    filling_ = true;
    // The name field is a plain text box without a list of symbols, so unlike the menu's ID it
    // needs no refill.
    InsertNewIncludeData(name, false);
    filling_ = false;
}

void frmResourceEditor::InsertNewMenu()
{
    clsResMenu& menu = InsertNewMenuResource(Model().m_menus);
    MarkResourceChanged(menu.Dirty);
    // A copy goes to InsertNewIncludeData, so the menu's ID stays as it is. If the symbol exists
    // already, the new menu simply uses it.
    std::string symbol = menu.menuID;
    InsertNewIncludeData(symbol, false);
    // The key is "m" and the ID, as ShownMenu expects it.
    ShowNewResourceNode(L"menus", "m" + menu.menuID, menu.menuID);
}

void frmResourceEditor::DeleteMenu()
{
    if (pctMenuRes.Tag.empty()) {
        MessageBeep(0);
        return;
    }
    clsResMenu* menu = ShownMenu();
    if (!menu)
        return;
    // A menu already marked as deleted is not asked about again, only the view is reset.
    if (!menu->Deleted && win::AskYesNo("Do you want to delete menu " + menu->menuID + " ?")) {
        // The menu stays in the model with the flag set, and just its tree node is removed.
        menu->Deleted = true;
        tvTreeView.RemoveNode(pctMenuRes.Tag);
        MarkResourceChanged(menu->Dirty);
    }
    // The view is reset after either answer, not only when the menu was deleted.
    MakePresentation(nullptr);
}

void frmResourceEditor::pctMenuRes_Resize()
{
    // Only the height matters here, as the pane's controls keep their widths. Each place is
    // optional, and one that is not given leaves its control where it was.
    const MenuPanePlaces places = MenuPaneLayout(pctMenuRes.ScaleHeight(), lstMenuResView.Top());
    if (places.verifyTop)
        cmdMenuResVerify.Move(cmdMenuResVerify.Left(), *places.verifyTop, cmdMenuResVerify.Width(),
                              cmdMenuResVerify.Height());
    if (places.listHeight)
        lstMenuResView.Move(lstMenuResView.Left(), lstMenuResView.Top(), lstMenuResView.Width(), *places.listHeight);
}

} // namespace cbuilder::resources
