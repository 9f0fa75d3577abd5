// frmOptions: the Options dialog, "Options (" the configuration's name ")":
// the program's start folder and parameters, and the run's switches and log
// file. OK writes them into the options object and saves its configuration.
#pragma once

#include "clsOptions.h"

#include "Buttons.h"
#include "Form.h"
#include "GdiObject.h"
#include "TextControls.h"

namespace tracewin {

class frmOptions : public velkast::forms::Form {
public:
    frmOptions();

    velkast::forms::Frame Frame1, Frame2;
    velkast::forms::Label Label1, Label2;
    velkast::forms::TextBox txtCurrentDir, txtCommandParams, txtLog;
    velkast::forms::CommandButton cmdCurDir, cmdCommandLine;
    velkast::forms::CheckBox cbAlwaysOnTop, cbDebugChild, cbAppendCRLF, cbCreateLog;
    velkast::forms::CommandButton cmdCancel, cmdOK;

    // Centres the dialog and fills it from the options object, which OK changes.
    void InitDialog(clsOptions& options);

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;

private:
    void cmdCurDir_Click();
    void cmdCommandLine_Click();
    void cbCreateLog_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    clsOptions* options_ = nullptr;
    velkast::win32::UniqueGdiObject<HFONT> frame1Bold_, frame2Bold_;
};

} // namespace tracewin
