// Tip of the day.
#include "frmTip.h"
#include "FormPlacement.h"

#include "Application.h"
#include "Bstr.h"
#include "Procedure.h"
#include "Screen.h"
#include "Settings.h"
#include "TipList.h"
#include "VbNumbers.h"

#include <fstream>
#include <sstream>

namespace velkast::shell {

namespace {

// Tips are read from a text file into a list and shown one at a time. Form_Load seeds the
// generator, reads the file and draws the first tip at random; after that the Next button steps on
// from the current one with NextTip. Tips are numbered from 1. OK and the close box hide the
// window without unloading it, so the list and the current tip are kept for the next showing.
const wchar_t kTipFile[] = L"TIPOFDAY.TXT";
const wchar_t kOptions[] = L"Options";
const wchar_t kShowTips[] = L"Show Tips at Startup";

}

frmTip::frmTip()
    : Form(L"frmTip", forms::FormDesign{L"Tip of the Day", 0, 0, 6300, 3700, forms::vbFixedDialog})
{
    cmdOK.Default = true;
    cmdOK.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdNextTip.Click = [this] { cmdNextTip_Click(); };
    chkLoadTipsAtStartup.Click = [this] { chkLoadTipsAtStartup_Click(); };
    Random = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); };
}

std::vector<forms::ControlLayout> frmTip::Layout()
{
    return {
        {&picTip, L"picTip", nullptr, 120, 120, 4600, 2800},
        {&lblHeading, L"lblHeading", L"Did you know...", 120, 120, 4300, 300, &picTip},
        {&lblTipText, L"lblTipText", L"", 120, 540, 4300, 2100, &picTip},
        {&cmdOK, L"cmdOK", L"OK", 4900, 120, 1200, 375},
        {&cmdNextTip, L"cmdNextTip", L"&Next Tip", 4900, 600, 1200, 375},
        {&chkLoadTipsAtStartup, L"chkLoadTipsAtStartup", L"&Show Tips at Startup", 120, 3060, 3000, 315},
    };
}

void frmTip::Form_Load()
{
    // Filled in step 2 and used in step 5; it starts at 0 so that the box is unticked if no value
    // was read.
    long showAtStartup = 0;
    errors::Procedure proc(L"frmTip", L"Form_Load");
    proc.Step(1, [&] { forms::CentreOnScreen(*this); });
    proc.Step(2, [&] {
        showAtStartup = ReadVbWholeNumber(
            com::AnsiFromWide(forms::GetSetting(forms::App().EXEName, kOptions, kShowTips, L"1")));
    });
    // The seed has to come before step 4, where LoadTips already draws the first tip.
    proc.Step(3, [&] { generator_.seed(GetTickCount()); });
    proc.Step(4, [&] {
        // The substitute text is for a file that cannot be opened. One that opens without holding
        // a tip counts as loaded and leaves the label as it was.
        if (!LoadTips(forms::App().Path + L"\\" + kTipFile))
            lblTipText.SetCaption(com::WideFromAnsi(MissingTipFileText()));
    });
    proc.Step(5, [&] {
        showAtStartup_ = showAtStartup != 0;
        chkLoadTipsAtStartup.SetValue(showAtStartup_ ? forms::vbChecked : forms::vbUnchecked);
    });
}

void frmTip::Form_Activate()
{
    forms::CentreOnScreen(*this);
}

void frmTip::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The close box hides the window, which lives until the IDE ends.
    if (UnloadMode == forms::vbFormControlMenu) {
        // Other unload modes pass through, so the window can still be unloaded by code or at the
        // program's end.
        Cancel = 1;
        Hide();
    }
}

bool frmTip::LoadTips(const std::wstring& sFile)
{
    if (sFile.empty())
        return false;
    std::ifstream file(sFile.c_str(), std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    tips_ = ReadTips(text.str());
    DoNextTip();
    return true;
}

void frmTip::DoNextTip()
{
    currentTip_ = DrawTip(static_cast<long>(tips_.size()), currentTip_, Random);
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    // Tip 3 is tips_[2]. The number must not exceed the list's size; DrawTip and NextTip are given
    // that size for this.
    if (!tips_.empty() && currentTip_ >= 1)
        lblTipText.SetCaption(com::WideFromAnsi(tips_[static_cast<std::size_t>(currentTip_ - 1)]));
}

void frmTip::cmdOK_Click()
{
    Hide();
}

void frmTip::cmdNextTip_Click()
{
    currentTip_ = NextTip(static_cast<long>(tips_.size()), currentTip_);
    DisplayCurrentTip();
}

void frmTip::chkLoadTipsAtStartup_Click()
{
    // Saved at the click, without waiting for OK. showAtStartup_ keeps the value read at load.
    forms::SaveSetting(forms::App().EXEName, kOptions, kShowTips,
                       chkLoadTipsAtStartup.Value() == forms::vbChecked ? L"1" : L"0");
}

}
