/*
 * Edits how one combo box gets its list, working directly on objects owned by the caller.
 * InitDialog loads the form, offers the user tables and the queries and shows the combo's present
 * settings; picking a source runs ReadSource, which refills both column boxes. sourceRead_ ties
 * these together: it names the source last read, prevents a repeated reading and is what
 * cmdOK_Click writes back. InitDialog has to run before OK can be used, since combo_ is null until
 * then.
 */
#include "frmCombo.h"

#include "DaoConstants.h"
#include "frmTabulo.h"

#include "FormPlacement.h"

namespace tabulo {

namespace forms = velkast::forms;

frmCombo::frmCombo()
    : Form(L"frmCombo", {L"Combo box properties", 0, 0, 5520, 4080, forms::vbFixedDialog, false, forms::vbTwips, false})
{
    cmdOK.Default = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Cancel = true;
    cmdCancel.Click = [this] { Unload(); };
    cboSource.Style = forms::vbComboDropdownList;
    cboSource.Click = [this] { ReadSource(ChosenSource()); };
    cboBind.Style = forms::vbComboDropdownList;
    cboFill.Style = forms::vbComboDropdownList;
}

std::vector<forms::ControlLayout> frmCombo::Layout()
{
    return {
        {&lblMember, L"lblMember", L"Combo box:", 120, 180, 1800, 255},
        {&lblMemberName, L"lblMemberName", L"", 1980, 180, 3360, 255},
        {&lblColumn, L"lblColumn", L"Shows the field:", 120, 480, 1800, 255},
        {&lblColumnName, L"lblColumnName", L"", 1980, 480, 3360, 255},
        {&optRecordset, L"optRecordset", L"Fill from a &recordset", 120, 900, 2640, 300},
        {&optList, L"optList", L"Values &typed in the program", 2820, 900, 2520, 300},
        {&lblSource, L"lblSource", L"&Source table or query:", 120, 1380, 5160, 255},
        {&cboSource, L"cboSource", L"", 120, 1650, 5220, 2400},
        {&lblBind, L"lblBind", L"&Bind to this column:", 120, 2100, 2520, 255},
        {&cboBind, L"cboBind", L"", 120, 2370, 2520, 2400},
        {&lblFill, L"lblFill", L"&Fill list box with this column:", 2820, 2100, 2520, 255},
        {&cboFill, L"cboFill", L"", 2820, 2370, 2520, 2400},
        {&cmdOK, L"cmdOK", L"OK", 2880, 3060, 1155, 375},
        {&cmdCancel, L"cmdCancel", L"Cancel", 4185, 3060, 1155, 375},
    };
}

void frmCombo::InitDialog(dao::Database& database, clsOneCombo& combo)
{
    Load();
    // Both are kept as plain pointers, so database and combo must outlive the form's use of them.
    database_ = &database;
    combo_ = &combo;
    forms::CentreOnScreen(*this);
    try {
        for (const dao::TableDef& table : database.TableDefs()) {
            if (IsUserTable(table.Attributes))
                cboSource.AddItem(table.Name);
        }
        for (const dao::QueryDef& query : database.QueryDefs())
            cboSource.AddItem(query.Name);
    } catch (const dao::DaoError& error) {
        WizardBox(error.Description());
    }
    lblMemberName.SetCaption(combo.Name);
    lblColumnName.SetCaption(combo.OriginalSourceColumn);
    if (combo.FillRecordset == kTypedList) {
        optList.SetValue(true);
        return;
    }
    optRecordset.SetValue(true);
    SelectEntry(cboSource, combo.FillRecordset);
    // The columns must be listed before SelectEntry can find the bound and the shown one. If
    // selecting the source has listed them already, the call returns at once.
    ReadSource(combo.FillRecordset);
    SelectEntry(cboBind, combo.BindColumn);
    SelectEntry(cboFill, combo.FillColumn);
}

std::wstring frmCombo::ChosenSource() const
{
    return cboSource.ListIndex() >= 0 ? cboSource.List(cboSource.ListIndex()) : L"";
}

void frmCombo::ReadSource(const std::wstring& source)
{
    if (source == sourceRead_)
        return;
    // Set before the recordset is opened, so a source that fails is not tried again until another
    // has been chosen.
    sourceRead_ = source;
    cboBind.Clear();
    cboFill.Clear();
    if (source.empty() || !database_)
        return;
    try {
        // The recordset is a temporary that ends with this statement, so the fields go into a
        // vector of their own.
        const std::vector<dao::Field> fields = database_->OpenRecordset(source)->Fields();
        for (const dao::Field& field : fields) {
            cboBind.AddItem(field.Name);
            cboFill.AddItem(field.Name);
        }
    } catch (const dao::DaoError& error) {
        WizardBox(error.Description());
    }
}

void frmCombo::SelectEntry(forms::ComboBox& box, const std::wstring& text)
{
    // The match is exact, case included; without one the selection stays as it was.
    for (long i = 0; i < box.ListCount(); ++i) {
        if (box.List(i) == text)
            box.SetListIndex(i);
    }
}

void frmCombo::cmdOK_Click()
{
    if (optRecordset.Value()) {
        // Taken from sourceRead_ and not from the box, so a stored source that the box does not
        // offer survives OK as long as no other is picked.
        combo_->FillRecordset = sourceRead_;
        combo_->BindColumn = cboBind.ListIndex() >= 0 ? cboBind.List(cboBind.ListIndex()) : L"";
        combo_->FillColumn = cboFill.ListIndex() >= 0 ? cboFill.List(cboFill.ListIndex()) : L"";
    }
    Unload();
}

} // namespace tabulo
