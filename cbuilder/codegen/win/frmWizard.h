// frmWizard, the "C++ App Wizard": makes a new C++ project. Its first page
// chooses a project type from the gallery folder "Project wizards"; the
// following pages are the chosen type's own wizard description, run in the
// wizard engine. Finish makes the project file, lets the engine write the
// type's files, adds each written file to the project by its kind and
// completes the project with the makefile, the resource script and the
// precompiled header where the type's wizard did not write them.
#pragma once

#include "LibraryState.h"
#include "wzControl.h"

#include "Buttons.h"
#include "Form.h"

#include <oaidl.h>

#include <string>

namespace cbuilder::codegen {

class frmWizard : public velkast::forms::Form {
public:
    // projectTree: the class-tree control that holds the open project.
    frmWizard(LibraryState& library, IDispatch* projectTree);

    wzControl wzWizard;
    velkast::forms::CommandButton cmdHelp;
    velkast::forms::CommandButton cmdPrev;
    velkast::forms::CommandButton cmdNext;
    velkast::forms::CommandButton cmdCancel;
    velkast::forms::CommandButton cmdFinish;

    // 0 while open, 1 cancelled, 2 finished.
    short result = 0;

    // Fills the type choice for a project appName in the folder appDir (which
    // ends with "\"). A name that cannot stand in C++, or a gallery that
    // cannot be loaded, ends the dialog as cancelled before it is shown.
    void InitDialog(const std::string& appName, const std::string& appDir);

    void cmdHelp_Click();
    void cmdPrev_Click();
    void cmdNext_Click();
    void cmdCancel_Click();
    void cmdFinish_Click();
    void wzWizard_NewStep(long StepNumber, long TotalSteps);
    void wzWizard_FileSaved(const std::wstring& FileName);

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The page modes, kept in the engine's Tag.
    static constexpr const wchar_t* typeChoiceMode = L"";
    static constexpr const wchar_t* typeWizardMode = L"1";

    bool Load_Wizards();
    void AddProjectType(long number, const std::string& typeName);
    // Loads a description into the engine and shows its first step; false
    // (the engine has shown why) when it does not load.
    bool StartDescription(const std::string& path);
    void EndCancelled();
    void MakeProject();
    void CompleteProject();
    void SetStatusText(const std::string& text);
    std::string GalleryFolder() const;
    std::string CompilerOption() const;

    LibraryState& library_;
    IDispatch* projectTree_;
    std::string appName_;
    std::string appDir_;
    bool makefileWritten_ = false;
    bool resourceScriptWritten_ = false;
};

} // namespace cbuilder::codegen
