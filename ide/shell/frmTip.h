// The tip-of-the-day window: one tip at a time from TIPOFDAY.TXT in the
// program folder. Loaded hidden at start-up, where it serves as the hidden
// owner of the common dialogs, and shown modal then when the user wants tips
// at start-up ("Show Tips at Startup", kept under the program's file name);
// the Help menu shows it again. Its close box only hides it.
#pragma once

#include "Buttons.h"
#include "Form.h"
#include "PictureBox.h"
#include "TextControls.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace velkast::shell {

class frmTip : public forms::Form {
public:
    frmTip();

    forms::PictureBox picTip;
    forms::Label lblHeading, lblTipText;
    forms::CommandButton cmdOK, cmdNextTip;
    forms::CheckBox chkLoadTipsAtStartup;

    // Reads the tips of sFile, one a non-empty line, and shows one at
    // random; false (the tips unchanged) when the file cannot be read.
    bool LoadTips(const std::wstring& sFile);
    // Shows a tip drawn at random, another than the current one where there is one.
    void DoNextTip();
    void DisplayCurrentTip();

    // Whether the setting asked for tips at start-up when the window loaded.
    bool ShowAtStartup() const { return showAtStartup_; }
    long CurrentTip() const { return currentTip_; }
    const std::vector<std::string>& Tips() const { return tips_; }
    // The random numbers in [0, 1) the draw uses; by default the window's own.
    std::function<double()> Random;

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void cmdOK_Click();
    void cmdNextTip_Click();
    void chkLoadTipsAtStartup_Click();

    std::vector<std::string> tips_;
    long currentTip_ = 0;
    bool showAtStartup_ = false;
    std::mt19937 generator_;
};

}
