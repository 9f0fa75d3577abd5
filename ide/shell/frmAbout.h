// The about box: the program's title and version, its description, and a
// button that starts the system's system-information program.
#pragma once

#include "Buttons.h"
#include "Form.h"
#include "TextControls.h"

#include <string>

namespace velkast::shell {

class frmAbout : public forms::Form {
public:
    frmAbout();

    forms::Label lblTitle, lblVersion, lblDescription, lblNotice, lblWarning;
    forms::CommandButton cmdOK, cmdSysInfo;

    // Starts the system-information program the registry names, or says it
    // is unavailable.
    void StartSysInfo();

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;

private:
    void cmdOK_Click() { Unload(); }
    void cmdSysInfo_Click() { StartSysInfo(); }
};

// Reads value SubKeyRef of key KeyName under KeyRoot, opened for reading
// only, into KeyVal: a string as it is, a REG_DWORD as its decimal number;
// another type leaves KeyVal as it came. False, with KeyVal empty, when the
// key or the value cannot be read.
bool GetKeyValue(HKEY KeyRoot, const std::wstring& KeyName, const std::wstring& SubKeyRef, std::wstring& KeyVal);

}
