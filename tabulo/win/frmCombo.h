// frmCombo: "Combo box properties", how one combo box of the form is filled:
// from a table or query of the programmer's database, bound to one of its
// columns and showing another.
#pragma once

#include "DaoObjects.h"
#include "clsOneCombo.h"

#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "TextControls.h"

namespace tabulo {

class frmCombo : public velkast::forms::Form {
public:
    frmCombo();

    velkast::forms::Label lblMember, lblMemberName, lblColumn, lblColumnName;
    velkast::forms::OptionButton optRecordset, optList;
    velkast::forms::Label lblSource, lblBind, lblFill;
    velkast::forms::ComboBox cboSource, cboBind, cboFill;
    velkast::forms::CommandButton cmdOK, cmdCancel;

    // OK in recordset mode writes the source and the two columns into combo.
    void InitDialog(dao::Database& database, clsOneCombo& combo);

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;

private:
    std::wstring ChosenSource() const;
    // Lists the columns of the source, when it is not the one listed already.
    void ReadSource(const std::wstring& source);
    void SelectEntry(velkast::forms::ComboBox& box, const std::wstring& text);
    void cmdOK_Click();

    dao::Database* database_ = nullptr;
    clsOneCombo* combo_ = nullptr;
    std::wstring sourceRead_;
};

} // namespace tabulo
