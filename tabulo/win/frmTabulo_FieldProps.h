// frmTabulo_FieldProps: "Field properties", the member name and type of one
// field of the member list. Its types are those the template store offers
// for the field's DAO type and the kind of output.
#pragma once

#include "MemberRows.h"

#include "Buttons.h"
#include "Form.h"
#include "ListControls.h"
#include "TextControls.h"

namespace tabulo {

class frmTabulo_FieldProps : public velkast::forms::Form {
public:
    frmTabulo_FieldProps();

    velkast::forms::Label lblName, lblType, lblDaoName;
    velkast::forms::TextBox txtName;
    velkast::forms::ComboBox cboType;
    velkast::forms::CommandButton cmdOK, cmdCancel;

    // dataTypeRows: the store's rows of the field's DAO type, in index order.
    void InitDialog(const std::wstring& memberName, const std::wstring& memberType, int daoType, bool makesForm,
                    bool notSimpleForm, const std::vector<DataTypeRow>& dataTypeRows);

    bool Accepted() const { return accepted_; }
    const std::wstring& MemberName() const { return name_; }
    const std::wstring& MemberType() const { return type_; }

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;

private:
    void cmdOK_Click();

    bool accepted_ = false;
    std::wstring name_, type_;
};

} // namespace tabulo
