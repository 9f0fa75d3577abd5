// frmTabulo's way through its steps: the checks made when a step is left,
// and the lists filled on the way (recordsets, fields, members, combos).
#include "frmTabulo.h"

#include "DaoConstants.h"
#include "MakeIdentifier.h"
#include "frmCombo.h"
#include "frmTabulo_FieldProps.h"

#include "mdlCommonDialog.h"

namespace tabulo {

namespace forms = velkast::forms;

namespace {

constexpr wchar_t kLineBreak[] = L"\r\n";
constexpr wchar_t kDataTypes[] = L"tblDataTypes";

// GetFileAttributesW fails for a path that names nothing, and a folder carries the directory bit,
// so both answer false here.
bool IsFile(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The buffer starts zeroed, so a call that writes nothing gives an empty string.
std::wstring CurrentFolder()
{
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return folder;
}

} // namespace

// A failed check answers -1 at steps 2 and 3, but the step's own number at step 5. The choices are
// read once, before the work of leaving the step runs, and that same copy decides which step
// follows.
int frmTabulo::NextStep(int current)
{
    const StepChoices choices = Choices();
    switch (current) {
    case 2:
        return OpenChosenDatabase() ? NextStepOf(current, choices) : -1;
    case 3:
        return LeaveRecordsetStep() ? NextStepOf(current, choices) : -1;
    case 4:
        LeaveMembersStep();
        return NextStepOf(current, choices);
    case 5:
        if (const std::optional<std::wstring> incomplete = combos_.FirstIncomplete()) {
            WizardBox(L"Enter data for the combo '" + *incomplete + L"' before proceeding!");
            return 5;
        }
        return NextStepOf(current, choices);
    default:
        return NextStepOf(current, choices);
    }
}

// Going back runs no checks and fills no lists.
int frmTabulo::PreviousStep(int current)
{
    return PreviousStepOf(current, Choices());
}

bool frmTabulo::OpenChosenDatabase()
{
    const std::wstring name = txtDatabase.Text();
    // An empty name names no file: it is told before the silent stay for a
    // name that names none.
    if (name.empty()) {
        WizardBox(L"Please select database first!");
        return false;
    }
    if (!IsFile(name))
        return false;
    const bool makesForm = Choices().MakesForm();
    cmdFieldUp.SetVisible(makesForm);
    cmdFieldDown.SetVisible(makesForm);
    // The old database is let go before the new one is opened. A failed open thus leaves database_
    // empty, the state in which cboRecordset_Click and cmdChangeCombo_Click return at once.
    database_.reset();
    try {
        database_ = engine_.OpenDatabase(name);
    } catch (const dao::DaoError& error) {
        WizardBox(std::wstring(L"DAO Jet Engine reported error while opening the database:") + kLineBreak +
                  error.Description() + kLineBreak + L"Please select another database!");
        return false;
    }
    FillRecordsetList();
    return true;
}

// The field list is emptied along with the recordsets, because its fields belong to a choice from
// the former list. With neither box checked the list stays empty, and LeaveRecordsetStep then lets
// nobody past.
void frmTabulo::FillRecordsetList()
{
    cboRecordset.Clear();
    fields_.clear();
    lstFields.Clear();
    try {
        // Names are gathered first and added only when both enumerations are through, so an error
        // halfway shows no partial list.
        std::vector<std::wstring> names;
        if (chkTables.Value() == forms::vbChecked) {
            for (const dao::TableDef& table : database_->TableDefs()) {
                if (IsUserTable(table.Attributes))
                    names.push_back(table.Name);
            }
        }
        if (chkQueries.Value() == forms::vbChecked) {
            for (const dao::QueryDef& query : database_->QueryDefs())
                names.push_back(query.Name);
        }
        for (const std::wstring& name : names)
            cboRecordset.AddItem(name);
    } catch (const dao::DaoError& error) {
        cboRecordset.Clear();
        WizardBox(std::wstring(L"Error enumerating the tables / queries:") + kLineBreak + error.Description());
    }
}

// Choosing a recordset starts over: the combo descriptions are dropped and every field is listed,
// checked, in the recordset's own order. This also happens when the same name is clicked again.
void frmTabulo::cboRecordset_Click()
{
    const long chosen = cboRecordset.ListIndex();
    if (chosen < 0 || !database_)
        return;
    const std::wstring name = cboRecordset.List(chosen);
    std::vector<FieldEntry> entries;
    combos_.Clear();
    try {
        const std::vector<dao::Field> fields = database_->OpenRecordset(name)->Fields();
        // The position is the field's index in the recordset. It travels with the entry when
        // MoveField reorders the list, and FillMemberList uses it to find the field again.
        for (size_t i = 0; i < fields.size(); ++i)
            entries.push_back({fields[i].Name, long(i), true});
    } catch (const dao::DaoError& error) {
        FillFieldList({}, -1);
        WizardBox(L"Error opening recordset '" + name + L"' :" + kLineBreak + error.Description());
        return;
    }
    FillFieldList(entries, entries.empty() ? -1 : 0);
}

// Keeps fields_ and the list box in step: entry i of one is row i of the other, which MoveField
// and FillMemberList rely on. A negative selected leaves no row selected.
void frmTabulo::FillFieldList(const std::vector<FieldEntry>& entries, long selected)
{
    fields_ = entries;
    lstFields.Clear();
    for (const FieldEntry& entry : fields_) {
        const long row = lstFields.AddItem(entry.name);
        lstFields.SetItemData(row, entry.position);
        lstFields.SetChecked(row, entry.checked);
    }
    if (selected >= 0)
        lstFields.SetListIndex(selected);
}

// Moves the selected field by the given number of rows; a move past either end does nothing. With
// three fields, row 2 and by 1 give target 3, which is refused. With no selection, -1 and by 1
// give target 0, so the selection needs its own test.
void frmTabulo::MoveField(int by)
{
    const long selected = lstFields.ListIndex();
    const long target = selected + by;
    if (selected < 0 || target < 0 || target >= long(fields_.size()))
        return;
    // The list box holds the current check marks. They are read back before the list is rebuilt,
    // or marks changed by the user would return to what fields_ last held.
    std::vector<FieldEntry> entries = fields_;
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].checked = lstFields.Checked(long(i));
    // With A, B, C at positions 0, 1, 2, moving row 2 by -1 gives A, C, B with positions 0, 2, 1,
    // and row 1 becomes the selected one.
    std::swap(entries[size_t(selected)], entries[size_t(target)]);
    FillFieldList(entries, target);
    lstFields.SetFocus();
}

// Only a missing choice keeps the user on this step. The member list is built anew on each pass,
// so names and types set through cmdChangeMember_Click begin again from the suggested ones.
bool frmTabulo::LeaveRecordsetStep()
{
    if (cboRecordset.ListIndex() < 0) {
        WizardBox(L"Select recordset source first!");
        return false;
    }
    const bool makesForm = Choices().MakesForm();
    lblTip.SetVisible(makesForm);
    FillMemberList();
    return true;
}

// Needs an open templates_, which FillMemberList checks first. The index must be set before Seek,
// whose two values match the key's fields in order. A type without a row answers nullopt, and DAO
// errors pass to the caller.
std::optional<std::wstring> frmTabulo::MemberTypeFromStore(int daoType, bool makesForm)
{
    auto types = templates_->OpenRecordset(kDataTypes);
    types->SetIndex(L"PrimaryKey");
    types->Seek(L"=", {StoreValue(long(daoType)), StoreValue(0L)});
    if (types->NoMatch())
        return std::nullopt;
    return StoreText(types->Value(MemberTypeColumn(makesForm)));
}

// Makes one member for each checked field, in the order of the field list, then shows them. Rows
// made before an error are kept and shown after the message.
void frmTabulo::FillMemberList()
{
    lvMembers.Clear();
    members_.clear();
    const StepChoices choices = Choices();
    const bool grid = choices.MakesForm() && choices.layout == FormLayout::DataGrid;
    try {
        // Thrown here so that a missing store is told through the same message as any other DAO
        // error.
        if (!templates_)
            throw dao::DaoError(dao::kFileNotFound, L"The template store is not open.");
        const std::vector<dao::Field> fields = database_->OpenRecordset(cboRecordset.List(cboRecordset.ListIndex()))->Fields();
        for (size_t row = 0; row < fields_.size(); ++row) {
            if (!lstFields.Checked(long(row)))
                continue;
            // The row number is not the field's index once fields were moved: row 1 may carry
            // position 2. A position beyond the fields now in the recordset makes at() throw,
            // which is why the handler below takes std::exception and not just DaoError.
            const dao::Field& field = fields.at(size_t(lstFields.ItemData(long(row))));
            const FieldChoice choice{field.Name, field.Type};
            members_.push_back(MakeMemberRow(choice, choices.MakesForm(), grid,
                                             MemberTypeFromStore(field.Type, choices.MakesForm())));
        }
    } catch (const std::exception& error) {
        const auto* dao = dynamic_cast<const dao::DaoError*>(&error);
        WizardBox(std::wstring(L"DAO Error while creating list of fields:") + kLineBreak +
                  (dao ? dao->Description() : dao::WideName(error.what())));
    }
    // Item i + 1 of the list stands for members_[i]; cmdChangeMember_Click counts back by that
    // rule.
    for (size_t i = 0; i < members_.size(); ++i) {
        forms::ListItem& item = lvMembers.AddItem(L"m" + std::to_wstring(i), members_[i].fieldName);
        item.SetSubItem(1, members_[i].memberName);
        item.SetSubItem(2, members_[i].typeName);
    }
}

// Proposes the names for the output from the recordset's name. All three text boxes are
// overwritten each time step 4 is left forwards, whatever was typed in them before.
void frmTabulo::LeaveMembersStep()
{
    const StepChoices choices = Choices();
    const std::wstring recordset = cboRecordset.ListIndex() >= 0 ? cboRecordset.List(cboRecordset.ListIndex()) : L"";
    if (!choices.MakesForm()) {
        lblName.SetCaption(L"&Class name:");
    } else {
        lblName.SetCaption(L"&Form name:");
        // Descriptions of members no longer combo boxes go even when no combo
        // box is left, so that none of them reaches the generated form.
        combos_.Reconcile(members_);
        if (choices.comboMember)
            FillComboList();
    }
    const std::wstring name = MakeIdentifier(L"C", recordset);
    txtName.SetText(name);
    // Both file names follow the identifier: CFoo gives CFoo.cpp and CFoo.h.
    txtImplementation.SetText(name + L".cpp");
    txtDefinition.SetText(name + L".h");
}

void frmTabulo::FillComboList()
{
    lvCombos.Clear();
    for (size_t i = 0; i < combos_.Count(); ++i) {
        lvCombos.AddItem(L"c" + std::to_wstring(i), combos_.Items()[i].Name);
        // List rows count from 1 and combos from 0, so combo 0 fills row 1.
        ShowComboRow(long(i + 1), combos_.Items()[i]);
    }
}

// Column 0 holds the combo's name, by which cmdChangeCombo_Click finds it, and is left as it is;
// only the three columns after it are written.
void frmTabulo::ShowComboRow(long row, const clsOneCombo& combo)
{
    forms::ListItem& item = lvCombos.ListItems(row);
    item.SetSubItem(1, combo.FillRecordset);
    item.SetSubItem(2, combo.BindColumn);
    item.SetSubItem(3, combo.FillColumn);
}

// Answers an empty list when the store is not open or has no row for the type.
std::vector<DataTypeRow> frmTabulo::DataTypeRowsOf(int daoType)
{
    std::vector<DataTypeRow> rows;
    if (!templates_)
        return rows;
    auto types = templates_->OpenRecordset(kDataTypes);
    types->SetIndex(L"Data Type");
    types->Seek(L"=", {StoreValue(long(daoType))});
    if (types->NoMatch())
        return rows;
    // Seek stops at the first match, and the index keeps equal types together, so the walk ends at
    // the first other type. EOF_ is tested first because there is no current row to read after the
    // last one.
    for (; !types->EOF_() && types->Value(L"Data Type") == StoreValue(long(daoType)); types->MoveNext())
        rows.push_back({StoreText(types->Value(L"C Name")), StoreText(types->Value(L"Control Class")),
                        StoreText(types->Value(L"DAO Name"))});
    return rows;
}

void frmTabulo::cmdChangeMember_Click()
{
    forms::ListItem* item = lvMembers.SelectedItem();
    if (!item)
        return;
    // This refers into members_ itself, so nothing may refill that vector while the dialog is
    // open.
    MemberRow& member = members_.at(size_t(item->Index() - 1));
    const StepChoices choices = Choices();
    frmTabulo_FieldProps dialog;
    // The try also covers DataTypeRowsOf, whose reads of the store can throw before the dialog is
    // filled.
    try {
        dialog.InitDialog(member.memberName, member.typeName, member.daoType, choices.MakesForm(),
                          choices.layout != FormLayout::SimpleForm, DataTypeRowsOf(member.daoType));
    } catch (const dao::DaoError& error) {
        WizardBox(error.Description());
        return;
    }
    dialog.Show(true, this);
    if (!dialog.Accepted())
        return;
    // The member and its row change together; Reconcile later works from members_, not from the
    // list.
    member.memberName = dialog.MemberName();
    member.typeName = dialog.MemberType();
    item->SetSubItem(1, member.memberName);
    item->SetSubItem(2, member.typeName);
}

void frmTabulo::cmdChangeCombo_Click()
{
    forms::ListItem* item = lvCombos.SelectedItem();
    if (!item)
        return;
    clsOneCombo* combo = combos_.Find(item->Text());
    if (!combo || !database_)
        return;
    frmCombo dialog;
    dialog.InitDialog(*database_, *combo);
    dialog.Show(true, this);
    // The row is written again from the description however the dialog was closed.
    ShowComboRow(item->Index(), *combo);
}

void frmTabulo::cmdBrowseDatabase_Click()
{
    std::wstring filter = L"Database (*.mdb)|*.mdb|All files (*.*)|*.*";
    const std::wstring chosen =
        velkast::shell::OpenDialog(this, filter, L"Select database", CurrentFolder(), txtDatabase.Text(), true);
    // An empty answer means no file was chosen, and the name already in the box stays. The two
    // save dialogs below keep to the same rule.
    if (!chosen.empty())
        txtDatabase.SetText(chosen);
}

void frmTabulo::cmdBrowseImplementation_Click()
{
    const std::wstring chosen = velkast::shell::SaveDialog(this, L"CPP Files (*.cpp)|*.cpp|All files (*.*)|*.*",
                                                           L"Select implementation file", CurrentFolder(),
                                                           txtImplementation.Text());
    if (!chosen.empty())
        txtImplementation.SetText(chosen);
}

void frmTabulo::cmdBrowseDefinition_Click()
{
    const std::wstring chosen = velkast::shell::SaveDialog(this, L"H Files (*.h)|*.h|All files (*.*)|*.*",
                                                           L"Select H file", CurrentFolder(), txtDefinition.Text());
    if (!chosen.empty())
        txtDefinition.SetText(chosen);
}

} // namespace tabulo
