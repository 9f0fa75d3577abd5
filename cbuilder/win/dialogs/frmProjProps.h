// frmProjProps: the modal dialog "Project properties - <project>". It edits
// the open project's configurations on seven pages and adds configurations;
// its working (the back-end, the configuration list, the flags and the
// hand-over of values) is ProjectPropertiesModel, which this window shows
// and feeds from its controls' events. The command that opens it calls
// InitDialog, shows it modally and unloads it.
#pragma once

#include "OptionHelperLine.h"
#include "ProjectPropertiesModel.h"

#include "Buttons.h"
#include "Form.h"
#include "GdiObject.h"
#include "ListControls.h"
#include "ListSelect.h"
#include "PictureBox.h"
#include "TabStrip.h"
#include "TextControls.h"
#include "ctlOptionHelper.h"
#include "selectFolderBox.h"

#include <array>
#include <functional>

namespace cbuilder::dialogs {

// A path box whose value is handed over when the focus leaves it.
class LeavablePathBox : public controls::selectFolderBox {
public:
    std::function<void()> LostFocus;

protected:
    void UserControl_ExitFocus() override
    {
        if (LostFocus)
            LostFocus();
    }
};

class frmProjProps : public velkast::forms::Form, private ProjectPropertiesView {
public:
    explicit frmProjProps(LibraryState& library);
    ~frmProjProps() override;

    // Loads the dialog and opens the project's configurations in it.
    void InitDialog();

    velkast::forms::Label lblSettings;
    velkast::forms::ComboBox cmbSettings;
    velkast::forms::CommandButton cmdAddSettings;
    velkast::forms::TabStrip tbStrip;
    // The pages, each tagged with its tab's key.
    std::array<velkast::forms::PictureBox, 7> pctControls;

    // General.
    velkast::forms::Frame fraProjType, fraBuild, fraOutput, fraOutputDirs;
    std::array<velkast::forms::OptionButton, 4> rbProjType;
    velkast::forms::Label lblBuildCommand, lblOutFilename, lblTempFiles, lblOutputDir;
    velkast::forms::TextBox txtBuildCommand, txtOutFilename;
    LeavablePathBox txtTempFiles, txtOutputDir;
    // Compiler and Linker.
    controls::ctlOptionHelper compilerOptions, linkerOptions;
    // Debug.
    velkast::forms::Label lblDebugExec, lblDebugDir, lblDebugArgs;
    LeavablePathBox txtDebugExec, txtDebugDir;
    velkast::forms::TextBox txtDebugArgs;
    std::array<velkast::forms::CheckBox, 2> cbTracewin;
    // Include files.
    std::array<velkast::forms::CheckBox, 3> cbStdafx;
    controls::ListSelect selList;
    // Resources.
    velkast::forms::CheckBox cbCreateRes;
    velkast::forms::Label lblResTitle;
    controls::ListSelect lstResList;
    // OLE and TLB files.
    velkast::forms::CheckBox cbSkipTLB;
    velkast::forms::Label lblSkipTLBText, lblTLBFile, lblProgID, lblProgIDText;
    LeavablePathBox txtTLB;
    velkast::forms::TextBox txtProgID;

    velkast::forms::CommandButton cmdOK, cmdCancel, cmdHelp;

    ProjectPropertiesModel& Model() { return model_; }

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Form_Unload(int& Cancel) override;

private:
    // ProjectPropertiesView.
    bool AskYesNo(const std::string& question) override;
    std::string InputBox(const std::string& prompt) override;
    void ShowConfigurationList(const std::vector<std::string>& names, const std::string& selected) override;
    void ShowConfiguration() override;
    void ShowOutputName(const std::string& text) override;
    void SetBusy(bool busy) override;
    OptionLineEditor& CompilerOptionLine() override { return compilerLine_; }
    OptionLineEditor& LinkerOptionLine() override { return linkerLine_; }

    void BindEvents();
    void AddTabs();
    void PlacePages();
    void PreparePathBoxes();
    void ShowChoosers();
    // Runs an event's work under the library's error convention.
    void Guarded(const char* procedure, const std::function<void()>& work);

    void cmbSettings_Click();
    void cmdAddSettings_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void tbStrip_Click();
    void rbProjType_Click(int Index);
    void cbCreateRes_Click();
    void cbSkipTLB_Click();
    void cbStdafx_Click(int Index);
    void cbTracewin_Click(int Index);
    void txtDebugExec_LostFocus();
    void txtProgID_Change();
    void ApplyCreateResEnabling();
    void ApplySkipTLBEnabling();

    LibraryState& library_;
    OptionHelperLine compilerLine_{compilerOptions};
    OptionHelperLine linkerLine_{linkerOptions};
    ProjectPropertiesModel model_;
    velkast::win32::UniqueGdiObject<HFONT> boldFont_;
    bool inTracewinClick_ = false;
};

} // namespace cbuilder::dialogs
