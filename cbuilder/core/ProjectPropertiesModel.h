// The working of the project properties dialog (frmProjProps) apart from its
// windows: its own back-end with the configuration loaded into it, the
// configuration list of the settings file, the flags that say what OK must
// save and regenerate, and the hand-over of each control's value to the
// back-end. The dialog's window shows what this holds and calls it from its
// controls' events; the option helper pages and the questions to the user
// come through ProjectPropertiesView.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cbuilder {

class CCompiler;
struct LibraryState;

// What the dialog uses of an option helper (its compiler and linker pages).
class OptionLineEditor {
public:
    virtual ~OptionLineEditor() = default;
    virtual void InitOptionHelper(const std::string& defFile, const std::string& Section,
                                  const std::string& InputString, const std::string& AddInput) = 0;
    virtual std::string ResultString() = 0;
    virtual std::string AdditionalInput() = 0;
    virtual bool Dirty() = 0;
    virtual void SetDirty(bool dirty) = 0;
};

// The dialog's window as the model drives it.
class ProjectPropertiesView {
public:
    virtual ~ProjectPropertiesView() = default;
    // A question with Yes and No buttons, titled with the program's title.
    virtual bool AskYesNo(const std::string& question) = 0;
    // An input box titled with the program's title; "" when cancelled.
    virtual std::string InputBox(const std::string& prompt) = 0;
    // Shows the configuration names with the named one selected (none for
    // ""), raising no selection event.
    virtual void ShowConfigurationList(const std::vector<std::string>& names, const std::string& selected) = 0;
    // Sets every control from the back-end; runs while a configuration loads.
    virtual void ShowConfiguration() = 0;
    // Sets the output file name box; its change hands the text over.
    virtual void ShowOutputName(const std::string& text) = 0;
    virtual void SetBusy(bool busy) = 0;
    virtual OptionLineEditor& CompilerOptionLine() = 0;
    virtual OptionLineEditor& LinkerOptionLine() = 0;
};

// The project type of each project-type button (0 to 3), and back; -1 for
// a type that no button stands for.
std::string ProjectTypeOfButton(int button);
int ProjectTypeButton(const std::string& projectType);
// HowToCreateSTDAFX from the three stdafx boxes: nothing without box 0,
// else 1 for box 1 plus 2 for box 2.
std::int32_t HowToCreateSTDAFXOf(const std::array<bool, 3>& boxes);
// The stdafx boxes showing a stored value: box 0 only when a bit is set,
// boxes 1 and 2 checked by their bits and otherwise left as they were.
std::array<bool, 3> StdafxBoxesFor(std::int32_t howToCreate, std::array<bool, 3> boxes);
// The two debug boxes after a click on one of them: the other is cleared,
// so at most one is checked.
std::array<bool, 2> DebugBoxesAfterClick(int clicked, std::array<bool, 2> boxes);
// A folder as a configuration keeps it: without a trailing backslash,
// unless it is a drive root ("C:\").
std::string FolderWithoutTrailingBackslash(std::string folder);

class ProjectPropertiesModel {
public:
    ProjectPropertiesModel(LibraryState& library, ProjectPropertiesView& view);
    ~ProjectPropertiesModel();
    ProjectPropertiesModel(const ProjectPropertiesModel&) = delete;
    ProjectPropertiesModel& operator=(const ProjectPropertiesModel&) = delete;

    // Opening the dialog: a new back-end, default configurations when the
    // project has no settings file, the list filled and the default
    // configuration loaded.
    void Open();
    // A configuration chosen in the list (or selected by the dialog itself).
    void ChooseConfiguration(const std::string& name);
    // Asks for a name and adds a configuration inheriting the back-end's values.
    void AddConfiguration();
    // Saves and regenerates what changed.
    void OK();

    // The hand-over of each control's value; nothing while initialising.
    // A project-type button clicked by the user (ignored while loading).
    void ProjectTypeClicked(int button);
    void HandOverProjectType(int button);
    void HandOverMakeCommand(const std::string& text);
    void HandOverOutputName(const std::string& text);
    void HandOverTempDir(const std::string& text);
    void HandOverOutDir(const std::string& text);
    void HandOverCreateResource(bool checked);
    void HandOverResourceIncludes(const std::vector<std::string>& selected);
    void HandOverDebugExecName(const std::string& text);
    void HandOverDebugStartDir(const std::string& text);
    void HandOverDebugArgs(const std::string& text);
    void HandOverDebugBoxes(bool startConsole, bool startSystemDebugger);
    void HandOverStdafxBoxes(const std::array<bool, 3>& boxes);
    void HandOverExcludeFiles(const std::vector<std::string>& selected);
    void HandOverSkipTLB(bool checked);
    void HandOverTLBFile(const std::string& text);
    // Answers the ProgID the box must show (the back-end may refuse an empty one).
    std::string HandOverProgID(const std::string& text);

    // What the controls show.
    CCompiler& BackEnd() { return *backEnd_; }
    const std::vector<std::string>& Configurations() const { return configurations_; }
    const std::string& CurrentConfiguration() const { return currentConfiguration_; }
    // "Project properties - " and the project's name.
    std::string Caption() const;
    // The two choosers' lists: file names each followed by ";".
    std::string ExclusionCompleteList();
    std::string ExclusionSelectedItems();
    std::string ResourceCompleteList();
    std::string ResourceSelectedItems();
    // A browsed folder or file made relative to the project's folder.
    std::string ProjectRelativeFolder(const std::string& folder) const;
    std::string ProjectRelativeFile(const std::string& file) const;

    bool Initialising() const { return initialising_; }
    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }
    bool ConfigurationChanged() const { return configurationChanged_; }
    bool MakefileStale() const { return makefileStale_; }
    bool StdafxStale() const { return stdafxStale_; }
    bool ResourceStale() const { return resourceStale_; }

private:
    void FillConfigurationList();
    void ReadConfigurationNames(std::int32_t count);
    void LoadConfiguration(const std::string& name);
    void SaveCurrentConfiguration();
    bool OptionLinesDirty();
    std::string ConfigListSection() const;
    // Raises the flags of a hand-over.
    void Changed(bool makefile = false);

    LibraryState& library_;
    ProjectPropertiesView& view_;
    std::unique_ptr<CCompiler> backEnd_;
    std::string settingsPath_;
    std::vector<std::string> configurations_;
    std::string currentConfiguration_;
    // Nothing is handed over before the dialog has opened.
    bool initialising_ = true;
    bool loading_ = false;
    bool configurationChanged_ = false;
    bool makefileStale_ = false;
    bool stdafxStale_ = false;
    bool resourceStale_ = false;
};

} // namespace cbuilder
