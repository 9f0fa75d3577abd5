/*
 * Edits a clsOptions object through a dialog whose controls hold the values until OK. InitDialog
 * loads the form, keeps a pointer to the options and fills the controls; the handlers wired up in
 * the constructor then change the controls alone. cmdOK_Click moves the values into the options,
 * saves them and unloads, while cancelling just unloads and leaves the options as they were.
 * InitDialog must come before OK, since it sets the pointer.
 */
#include "frmOptions.h"

#include "mdlUtils.h"

#include "BoldFont.h"
#include "FormPlacement.h"
#include "Procedure.h"

namespace tracewin {

namespace forms = velkast::forms;
using velkast::errors::Procedure;

namespace {

constexpr wchar_t kModule[] = L"frmOptions.frm";
// Red, green and blue are equal in both colours, so the byte order of a Windows colour value makes
// no difference here.
constexpr long kWhite = 0xFFFFFF;
constexpr long kGrey = 0xC0C0C0;

void SelectAllOnFocus(forms::TextBox& box)
{
    // The handler refers to the box instead of copying it, which holds because the box itself
    // stores the handler.
    box.GotFocus = [&box] { box.SetSelection(0, static_cast<long>(box.Text().size())); };
}

} // namespace

frmOptions::frmOptions()
    : Form(L"frmOptions", {L"Options", 0, 0, 5640, 4620, forms::vbFixedDialog, false, forms::vbTwips, false})
{
    SelectAllOnFocus(txtCurrentDir);
    SelectAllOnFocus(txtCommandParams);
    SelectAllOnFocus(txtLog);
    cmdCurDir.Click = [this] { cmdCurDir_Click(); };
    cmdCommandLine.Click = [this] { cmdCommandLine_Click(); };
    cbCreateLog.Click = [this] { cbCreateLog_Click(); };
    cmdOK.Default = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Cancel = true;
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    txtLog.SetEnabled(false);
}

std::vector<forms::ControlLayout> frmOptions::Layout()
{
    // Positions are in twips from the form's corner, not the frame's: Frame2 covers 1680 to 3540
    // from the top, and the check boxes at 1980 to 2880 lie within it.
    return {
        {&Frame1, L"Frame1", L"Debugee", 120, 60, 5280, 1500},
        {&Label1, L"Label1", L"&Current directory:", 240, 360, 1680, 255},
        {&txtCurrentDir, L"txtCurrentDir", L"", 1920, 315, 2880, 315},
        {&cmdCurDir, L"cmdCurDir", L"...", 4860, 315, 375, 315},
        {&Label2, L"Label2", L"Command &line params:", 240, 900, 1680, 255},
        {&txtCommandParams, L"txtCommandParams", L"", 1920, 855, 3315, 315},
        {&Frame2, L"Frame2", L"Session", 120, 1680, 5280, 1860},
        {&cbAlwaysOnTop, L"cbAlwaysOnTop", L"&Always on top", 240, 1980, 4935, 255},
        {&cbDebugChild, L"cbDebugChild", L"&Debug all child processes", 240, 2280, 4935, 255},
        {&cbAppendCRLF, L"cbAppendCRLF", L"A&ppend CR/LF to the debug messages", 240, 2580, 4935, 255},
        {&cbCreateLog, L"cbCreateLog", L"Create &LOG file", 240, 2880, 1680, 255},
        {&txtLog, L"txtLog", L"", 1920, 2850, 2880, 315},
        {&cmdCommandLine, L"cmdCommandLine", L"...", 4860, 2850, 375, 315},
        {&cmdCancel, L"cmdCancel", L"Cancel", 2880, 3660, 1215, 375},
        {&cmdOK, L"cmdOK", L"OK", 4185, 3660, 1215, 375},
    };
}

void frmOptions::Form_Load()
{
    frame1Bold_ = forms::ShowInBold(Frame1);
    frame2Bold_ = forms::ShowInBold(Frame2);
}

void frmOptions::InitDialog(clsOptions& options)
{
    Procedure proc(kModule, L"InitDialog");
    proc.Step(1, [&] {
        Load();
        forms::CentreOnScreen(*this);
        // Only the address is kept, so the caller's object must outlive the dialog's use of it.
        options_ = &options;
    });
    proc.Step(2, [&] { SetCaption(L"Options (" + options.ConfigName + L")"); });
    proc.Step(3, [&] {
        txtCurrentDir.SetText(options.StartupDir);
        txtCommandParams.SetText(options.CommandLine);
        txtLog.SetText(options.LOGFile);
    });
    proc.Step(4, [&] { cbCreateLog.SetValue(options.LOGFile.empty() ? forms::vbUnchecked : forms::vbChecked); });
    proc.Step(5, [&] {
        cbAlwaysOnTop.SetValue(options.AlwaysOnTop ? forms::vbChecked : forms::vbUnchecked);
        cbDebugChild.SetValue(options.DebugChildren ? forms::vbChecked : forms::vbUnchecked);
        cbAppendCRLF.SetValue(options.AppendCRLF ? forms::vbChecked : forms::vbUnchecked);
    });
    // Brings txtLog into line with the check box just set, without relying on SetValue to raise
    // Click.
    proc.Step(6, [&] { cbCreateLog_Click(); });
}

void frmOptions::cbCreateLog_Click()
{
    const bool log = cbCreateLog.Value() == forms::vbChecked;
    txtLog.SetEnabled(log);
    txtLog.SetBackColor(log ? kWhite : kGrey);
}

void frmOptions::cmdCurDir_Click()
{
    Procedure proc(kModule, L"cmdCurDir_Click");
    proc.Step(1, [&] {
        // Cancelling gives back the box's own text less a trailing backslash, so "C:\Work\" turns
        // into "C:\Work" even then.
        const std::wstring folder = GetFolder(L"Select directory...", txtCurrentDir.Text());
        if (!folder.empty())
            txtCurrentDir.SetText(folder);
    });
}

void frmOptions::cmdCommandLine_Click()
{
    Procedure proc(kModule, L"cmdCommandLine_Click");
    proc.Step(1, [&] {
        const std::wstring log =
            SaveDialog(this, L"LOG files (*.txt;*.log)|*.txt;*.log|All files (*.*)|*.*", L"Select LOG file", L"");
        if (log.empty())
            return;
        // Choosing a file also turns logging on, as OK would otherwise drop the name.
        cbCreateLog.SetValue(forms::vbChecked);
        txtLog.SetText(log);
    });
}

void frmOptions::cmdOK_Click()
{
    Procedure proc(kModule, L"cmdOK_Click");
    proc.Step(1, [&] {
        options_->StartupDir = txtCurrentDir.Text();
        options_->CommandLine = txtCommandParams.Text();
    });
    proc.Step(2, [&] {
        options_->AlwaysOnTop = cbAlwaysOnTop.Value() != forms::vbUnchecked;
        options_->DebugChildren = cbDebugChild.Value() != forms::vbUnchecked;
        options_->AppendCRLF = cbAppendCRLF.Value() != forms::vbUnchecked;
    });
    proc.Step(3, [&] {
        const std::wstring log = txtLog.Text();
        // An empty LOGFile stands for no log: a ticked box without a name and an unticked box with
        // one both store "", and the box comes up unticked next time.
        options_->LOGFile = cbCreateLog.Value() == forms::vbChecked && !log.empty() ? log : L"";
    });
    proc.Step(4, [&] { options_->SaveConfig(); });
    proc.Step(5, [&] { Unload(); });
}

void frmOptions::cmdCancel_Click()
{
    Unload();
}

} // namespace tracewin
