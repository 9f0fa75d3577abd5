// The "Goto line" dialog of the code window: a line number typed and
// confirmed with OK.
#pragma once

#include "Buttons.h"
#include "Form.h"
#include "TextControls.h"

namespace velkast::documents {

class frmGoto : public forms::Form {
public:
    frmGoto();

    forms::Label lblLine;
    forms::TextBox txtLineNum;
    forms::CommandButton cmdOK;
    forms::CommandButton cmdCancel;

    // True once OK took a number, which m_Line holds.
    bool result = false;
    long m_Line = 0;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

}
