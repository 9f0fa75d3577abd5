/*
 * Holds one configuration's values in a back-end and keeps them in step with the dialog's
 * controls. Open must run first, because it creates the back-end that nearly everything else uses;
 * it fills the configuration list and loads one through ChooseConfiguration. After that each
 * hand-over writes a control's value into the back-end and raises flags through Changed, while the
 * two option lines stay in their helpers until a save fetches them. ChooseConfiguration and OK
 * read those flags to decide what to ask, save and regenerate. While initialising_ is set,
 * hand-overs do nothing, so filling the controls does not count as an edit.
 */
#include "ProjectPropertiesModel.h"

#include "AnsiText.h"
#include "CCompiler.h"
#include "ConfigurationNames.h"
#include "LibraryState.h"
#include "UtilsPaths.h"
#include "UtilsProjectFiles.h"
#include "mdlBuild.h"

#include <algorithm>

namespace cbuilder {

namespace {

constexpr std::uint32_t settingsBufferSize = 1024;
// The position is the button's number, so the order must match the dialog's buttons. The names
// stay in capitals because ProjectTypeButton compares them with upper-cased text.
constexpr const char* projectTypes[] = {"EXE", "DLL", "CON", "LIB"};

// Each name loses its folder and gets a ";" after it, the last one too: "src\a.h" and "b.h" give
// "a.h;b.h;". No names give "".
std::string FileNameList(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += ExtractFilename(name, false) + ";";
    return list;
}

} // namespace

std::string ProjectTypeOfButton(int button)
{
    // A number outside 0 to 2, including the -1 of ProjectTypeButton, ends as "LIB", so the array
    // is not read out of range.
    return button >= 0 && button < 3 ? projectTypes[button] : "LIB";
}

int ProjectTypeButton(const std::string& projectType)
{
    const std::string type = UpperCase(projectType);
    for (int button = 0; button < 4; ++button) {
        if (type == projectTypes[button])
            return button;
    }
    return -1;
}

std::int32_t HowToCreateSTDAFXOf(const std::array<bool, 3>& boxes)
{
    // Box 0 alone gives 0, the same as no box at all; all three boxes give 1 + 2 = 3.
    if (!boxes[0])
        return 0;
    return (boxes[1] ? 1 : 0) + (boxes[2] ? 2 : 0);
}

std::array<bool, 3> StdafxBoxesFor(std::int32_t howToCreate, std::array<bool, 3> boxes)
{
    // Box 0 is worked out anew from the bits, while the other two are only ever switched on here.
    // For 0 just box 0 is cleared, and HowToCreateSTDAFXOf still reads the result back as 0,
    // whatever the others show.
    boxes[0] = false;
    if (howToCreate & 1)
        boxes[0] = boxes[1] = true;
    if (howToCreate & 2)
        boxes[0] = boxes[2] = true;
    return boxes;
}

std::array<bool, 2> DebugBoxesAfterClick(int clicked, std::array<bool, 2> boxes)
{
    // The clicked box keeps its state, so a click that unchecks it can leave both clear.
    boxes[clicked == 0 ? 1 : 0] = false;
    return boxes;
}

std::string FolderWithoutTrailingBackslash(std::string folder)
{
    // "C:\Out\" becomes "C:\Out", but "C:\" stays, since "C:" alone means the current folder of
    // that drive. At most one backslash is cut.
    if (folder.ends_with('\\') && !folder.ends_with(":\\"))
        folder.pop_back();
    return folder;
}

ProjectPropertiesModel::ProjectPropertiesModel(LibraryState& library, ProjectPropertiesView& view)
    : library_(library), view_(view)
{
}

// Defined here and not in the header, because unique_ptr needs the complete CCompiler to delete it
// and the header only declares that class.
ProjectPropertiesModel::~ProjectPropertiesModel() = default;

std::string ProjectPropertiesModel::Caption() const
{
    return "Project properties - " + ExtractFilename(library_.ProjectFileName(), true);
}

std::string ProjectPropertiesModel::ConfigListSection() const
{
    // The compiler's prefix gives each compiler a list of its own in the settings file: "Num"
    // holds the count, and "Config1", "Config2" and so on hold the names.
    return backEnd_->CompilerPrefix() + "Configs";
}

void ProjectPropertiesModel::Open()
{
    // Set before the list and controls are filled, so that events they raise hand nothing over.
    initialising_ = true;
    backEnd_ = GetActiveCompiler(library_);
    settingsPath_ = library_.SettingsFileName();
    if (!library_.os->FileLength(settingsPath_))
        backEnd_->CreateMakefile(false);
    FillConfigurationList();
    // Cleared before ChooseConfiguration, which would otherwise offer to save a configuration left
    // from an earlier opening.
    configurationChanged_ = false;
    if (!configurations_.empty()) {
        std::string selected = backEnd_->GetDefaultConfigName();
        // The default name may be missing from the list; the first configuration then takes its
        // place. The comparison minds letter case.
        if (std::find(configurations_.begin(), configurations_.end(), selected) == configurations_.end())
            selected = configurations_.front();
        view_.ShowConfigurationList(configurations_, selected);
        ChooseConfiguration(selected);
    }
    initialising_ = false;
    // Cleared last, since choosing the configuration may have raised the makefile flag. From here
    // on the flags stand for the user's own changes.
    makefileStale_ = loading_ = stdafxStale_ = resourceStale_ = false;
}

void ProjectPropertiesModel::FillConfigurationList()
{
    configurations_.clear();
    std::int32_t count = library_.os->ProfileInt(settingsPath_, ConfigListSection(), "Num", -1);
    // A missing "Num" reads as -1 and is treated like 0: the user is asked before defaults are
    // created.
    if (count > 0) {
        ReadConfigurationNames(count);
    } else if (view_.AskYesNo("Can't find any configuration for this project and current compiler. "
                              "Create default configurations?")) {
        backEnd_->CreateMakefile(false);
        count = library_.os->ProfileInt(settingsPath_, ConfigListSection(), "Num", -1);
        if (count != 0) {
            // Add changes nothing when the makefile is already in the project, so its null answer
            // needs no handling.
            library_.projectTree->files().Add(library_.ProjectFolder() + backEnd_->MakefileName(),
                                              FILETYPE_NOPARSE);
            ReadConfigurationNames(count);
        }
    }
    // Nothing is selected here; the caller picks a name and shows the list again.
    view_.ShowConfigurationList(configurations_, "");
}

void ProjectPropertiesModel::ReadConfigurationNames(std::int32_t count)
{
    for (std::int32_t i = 1; i <= count; ++i) {
        std::string name = library_.os->ProfileString(settingsPath_, ConfigListSection(),
                                                      "Config" + std::to_string(i), "", settingsBufferSize);
        // Empty entries are skipped, so the list can be shorter than count. A count below 1 reads
        // nothing.
        if (!name.empty())
            configurations_.push_back(std::move(name));
    }
}

bool ProjectPropertiesModel::OptionLinesDirty()
{
    // Both are asked: neither helper's state may be skipped.
    const bool compilerDirty = view_.CompilerOptionLine().Dirty();
    const bool linkerDirty = view_.LinkerOptionLine().Dirty();
    return compilerDirty || linkerDirty;
}

void ProjectPropertiesModel::ChooseConfiguration(const std::string& name)
{
    const bool linesDirty = OptionLinesDirty();
    // Set before the question, so the makefile is made again on OK whatever the user answers.
    if (linesDirty)
        makefileStale_ = true;
    // Saving has to come before the load below, which replaces the back-end's values, and before
    // currentConfiguration_ changes, since that names where the save goes.
    if ((!currentConfiguration_.empty() && configurationChanged_) || linesDirty) {
        if (view_.AskYesNo("Do you want to save changes to configuration \"" + currentConfiguration_ + "\" ?"))
            SaveCurrentConfiguration();
    }
    configurationChanged_ = false;
    // An empty name only settles the current configuration and loads nothing.
    if (!name.empty()) {
        initialising_ = true;
        LoadConfiguration(name);
        initialising_ = false;
        currentConfiguration_ = name;
    }
}

void ProjectPropertiesModel::LoadConfiguration(const std::string& name)
{
    view_.SetBusy(true);
    backEnd_->LoadConfig(settingsPath_, name);
    // While this is set ProjectTypeClicked returns at once, so showing the stored project type
    // does not replace the stored output name with the project's default one.
    loading_ = true;
    // The helpers start from the values LoadConfig has just read, so this must follow it. The
    // precompiled header setting goes in as the additional input and comes back through
    // AdditionalInput on saving.
    view_.CompilerOptionLine().InitOptionHelper(backEnd_->CompilerDefFile(), "Compiler",
                                             backEnd_->CompilerCommandLine, backEnd_->CreatePrecompiledHeader);
    view_.LinkerOptionLine().InitOptionHelper(backEnd_->LinkerDefFile(), "Linker", backEnd_->LinkerCommandLine, "");
    view_.ShowConfiguration();
    loading_ = false;
    view_.SetBusy(false);
}

void ProjectPropertiesModel::SaveCurrentConfiguration()
{
    // The option lines are edited in the helpers and must be fetched before SaveConfig; the other
    // values have already reached the back-end through the hand-overs.
    backEnd_->CompilerCommandLine = view_.CompilerOptionLine().ResultString();
    backEnd_->CreatePrecompiledHeader = view_.CompilerOptionLine().AdditionalInput();
    backEnd_->LinkerCommandLine = view_.LinkerOptionLine().ResultString();
    backEnd_->SaveConfig(settingsPath_, currentConfiguration_);
}

void ProjectPropertiesModel::AddConfiguration()
{
    // Edited option lines are settled first: the user may save them, and the current configuration
    // is then loaded again, so after a No the new one does not inherit them.
    if (OptionLinesDirty())
        ChooseConfiguration(currentConfiguration_);
    const std::string name = view_.InputBox(
        "Enter the name of the new configuration:\r\nNew configuration will inherit all properties from the "
        "configuration '" + currentConfiguration_ + "'");
    // A cancelled box or a name already in the list ends quietly; a name that is not acceptable
    // gets a message.
    if (name.empty() || std::find(configurations_.begin(), configurations_.end(), name) != configurations_.end())
        return;
    if (const std::string problem = NewConfigurationNameProblem(name); !problem.empty()) {
        library_.ShowMessage(problem);
        return;
    }
    // Inheriting means saving the back-end's present values under the new name.
    backEnd_->SaveConfig(settingsPath_, name);
    // With two names listed, "Num" becomes 3 and the new name goes into "Config3".
    const std::string count = std::to_string(configurations_.size() + 1);
    library_.os->WriteProfileValue(settingsPath_, ConfigListSection(), "Num", count);
    library_.os->WriteProfileValue(settingsPath_, ConfigListSection(), "Config" + count, name);
    FillConfigurationList();
    configurationChanged_ = false;
    // The list was read back from the settings file, so the new name is selected only if it really
    // got there.
    if (std::find(configurations_.begin(), configurations_.end(), name) != configurations_.end()) {
        view_.ShowConfigurationList(configurations_, name);
        ChooseConfiguration(name);
    }
    makefileStale_ = true;
}

void ProjectPropertiesModel::OK()
{
    view_.SetBusy(true);
    const bool linesDirty = OptionLinesDirty();
    if (linesDirty) {
        makefileStale_ = true;
        configurationChanged_ = true;
    }
    // Saving comes before MakeMakefile, which is given the library and not this back-end.
    if (!currentConfiguration_.empty() && configurationChanged_) {
        SaveCurrentConfiguration();
        // Any saved change makes the makefile stale, even one reported without the makefile flag.
        makefileStale_ = true;
    }
    if (makefileStale_)
        MakeMakefile(library_);
    // Cleared after the save, so that the lines just handled are not taken for new edits later.
    view_.CompilerOptionLine().SetDirty(false);
    view_.LinkerOptionLine().SetDirty(false);
    if (stdafxStale_)
        CreateSTDAFXFile(library_, *library_.projectTree);
    if (resourceStale_)
        CreateRESOURCEFile(library_);
    view_.SetBusy(false);
}

void ProjectPropertiesModel::Changed(bool makefile)
{
    // The two flags live differently: ChooseConfiguration clears this one, while makefileStale_
    // lasts until the next Open, so a makefile change made before switching configurations still
    // counts on OK.
    configurationChanged_ = true;
    if (makefile)
        makefileStale_ = true;
}

void ProjectPropertiesModel::ProjectTypeClicked(int button)
{
    if (loading_)
        return;
    // Keeps an event raised by the calls below from starting this method again.
    loading_ = true;
    // Buttons 0 and 2 (EXE and CON) both give ".EXE"; button 1 turns project "Demo" into
    // "Demo.DLL".
    const char* extension = button == 1 ? ".DLL" : button == 3 ? ".LIB" : ".EXE";
    view_.ShowOutputName(library_.ProjectName() + extension);
    HandOverProjectType(button);
    loading_ = false;
}

void ProjectPropertiesModel::HandOverProjectType(int button)
{
    if (initialising_)
        return;
    const std::string newType = ProjectTypeOfButton(button);
    if (newType == backEnd_->ProjectType)
        return;
    // Copied first because ChangeProjectType can alter the back-end's compiler line; the
    // comparison below needs the old text.
    const std::string compilerLine = backEnd_->CompilerCommandLine;
    const std::string linkerLine = backEnd_->ChangeProjectType(newType, view_.LinkerOptionLine().ResultString(),
                                                               view_.CompilerOptionLine().ResultString());
    // Assigned only after ChangeProjectType, which thus still finds the old type in the back-end.
    backEnd_->ProjectType = newType;
    view_.SetBusy(true);
    view_.LinkerOptionLine().InitOptionHelper(backEnd_->LinkerDefFile(), "Linker", linkerLine, "");
    // Marked dirty after the helper is filled, so the converted line counts as unsaved.
    view_.LinkerOptionLine().SetDirty(true);
    // The compiler page is filled again only when its line changed; otherwise it keeps what the
    // user has typed.
    if (backEnd_->CompilerCommandLine != compilerLine) {
        view_.CompilerOptionLine().InitOptionHelper(backEnd_->CompilerDefFile(), "Compiler",
                                                 backEnd_->CompilerCommandLine, backEnd_->CreatePrecompiledHeader);
        view_.CompilerOptionLine().SetDirty(true);
    }
    view_.SetBusy(false);
    Changed(true);
}

namespace {

// Stores a value into a back-end property when it differs; true when it did.
bool Store(std::string& property, const std::string& value)
{
    // An equal value returns false, and the hand-overs then raise no flag.
    if (property == value)
        return false;
    property = value;
    return true;
}

} // namespace

void ProjectPropertiesModel::HandOverMakeCommand(const std::string& text)
{
    // initialising_ is tested first: it is true until Open, when backEnd_ is still null, and the
    // short circuit keeps Store from reaching it. The other hand-overs rely on the same order.
    if (!initialising_ && Store(backEnd_->MakeCommand, text))
        Changed();
}

void ProjectPropertiesModel::HandOverOutputName(const std::string& text)
{
    if (!initialising_ && Store(backEnd_->OutputName, text))
        Changed(true);
}

void ProjectPropertiesModel::HandOverTempDir(const std::string& text)
{
    // The backslash is cut before comparing, so "Debug\" over a stored "Debug" is no change.
    if (!initialising_ && Store(backEnd_->TempDir, FolderWithoutTrailingBackslash(text)))
        Changed();
}

void ProjectPropertiesModel::HandOverOutDir(const std::string& text)
{
    if (!initialising_ && Store(backEnd_->OutDir, FolderWithoutTrailingBackslash(text)))
        Changed();
}

void ProjectPropertiesModel::HandOverCreateResource(bool checked)
{
    if (initialising_ || backEnd_->CreateRESOURCE == checked)
        return;
    backEnd_->CreateRESOURCE = checked;
    Changed();
    resourceStale_ = true;
}

void ProjectPropertiesModel::HandOverResourceIncludes(const std::vector<std::string>& selected)
{
    if (initialising_)
        return;
    // The count is set first, then the items at positions from 1, so selected[0] goes to 1.
    // Nothing is compared: handing over the same list still counts as a change.
    backEnd_->SetResourceIncludeCount(static_cast<std::int32_t>(selected.size()));
    for (std::size_t i = 0; i < selected.size(); ++i)
        backEnd_->SetResourceInclude(static_cast<std::int16_t>(i + 1), selected[i]);
    Changed();
    resourceStale_ = true;
}

void ProjectPropertiesModel::HandOverDebugExecName(const std::string& text)
{
    if (!initialising_ && Store(backEnd_->DebugExecName, text))
        Changed(true);
}

void ProjectPropertiesModel::HandOverDebugStartDir(const std::string& text)
{
    if (!initialising_ && Store(backEnd_->DebugStartDir, text))
        Changed(true);
}

void ProjectPropertiesModel::HandOverDebugArgs(const std::string& text)
{
    if (!initialising_ && Store(backEnd_->DebugArgs, text))
        Changed(true);
}

void ProjectPropertiesModel::HandOverDebugBoxes(bool startConsole, bool startSystemDebugger)
{
    if (initialising_)
        return;
    backEnd_->DebugStartConsole = startConsole;
    backEnd_->DebugStartSystemDebugger = startSystemDebugger;
    Changed(true);
}

void ProjectPropertiesModel::HandOverStdafxBoxes(const std::array<bool, 3>& boxes)
{
    // The combined value is compared, not the boxes: checking box 1 while box 0 is clear still
    // gives 0 and raises no flag.
    const std::int32_t howToCreate = HowToCreateSTDAFXOf(boxes);
    if (initialising_ || backEnd_->HowToCreateSTDAFX == howToCreate)
        return;
    backEnd_->HowToCreateSTDAFX = howToCreate;
    Changed();
    stdafxStale_ = true;
}

void ProjectPropertiesModel::HandOverExcludeFiles(const std::vector<std::string>& selected)
{
    if (initialising_)
        return;
    backEnd_->SetExcludeFilesCount(static_cast<std::int16_t>(selected.size()));
    for (std::size_t i = 0; i < selected.size(); ++i)
        backEnd_->SetExcludefile(static_cast<std::int16_t>(i + 1), selected[i]);
    Changed();
    stdafxStale_ = true;
}

void ProjectPropertiesModel::HandOverSkipTLB(bool checked)
{
    if (initialising_ || backEnd_->TLBDontTouch == checked)
        return;
    backEnd_->TLBDontTouch = checked;
    Changed(true);
}

void ProjectPropertiesModel::HandOverTLBFile(const std::string& text)
{
    if (!initialising_ && Store(backEnd_->TLBFile, text))
        Changed(true);
}

std::string ProjectPropertiesModel::HandOverProgID(const std::string& text)
{
    // While initialising the text goes back as it came; later the answer is read from the
    // back-end, so the box shows what was really kept.
    if (initialising_)
        return text;
    backEnd_->SetAppProgID(text);
    Changed(true);
    return backEnd_->AppProgID();
}

std::string ProjectPropertiesModel::ExclusionCompleteList()
{
    std::vector<std::string> headers;
    ProjectFiles& files = library_.projectTree->files();
    for (std::int32_t index = 1; index <= files.Count(); ++index) {
        std::shared_ptr<ProjectFile> file = files.Item(index);
        const std::string name = ExtractFilename(file->FileName(), false);
        // Only definition files are listed, and stdafx.h is left out in any letter case.
        if (file->FileType() == FILETYPE_DEFINITION && !EqualIgnoringCase(name, "stdafx.h"))
            headers.push_back(name);
    }
    return FileNameList(headers);
}

std::string ProjectPropertiesModel::ExclusionSelectedItems()
{
    std::vector<std::string> excluded;
    // Positions run from 1, as HandOverExcludeFiles stores them.
    for (std::int16_t index = 1; index <= backEnd_->ExcludeFilesCount(); ++index)
        excluded.push_back(backEnd_->Excludefile(index));
    return FileNameList(excluded);
}

std::string ProjectPropertiesModel::ResourceCompleteList()
{
    std::vector<std::string> scripts;
    ProjectFiles& files = library_.projectTree->files();
    for (std::int32_t index = 1; index <= files.Count(); ++index) {
        std::shared_ptr<ProjectFile> file = files.Item(index);
        const std::string name = ExtractFilename(file->FileName(), false);
        // ".RC" may stand anywhere in the name, so "app.rc2" is listed as well as "app.rc";
        // RESOURCE.RC itself is left out.
        if (file->FileType() == FILETYPE_NOPARSE && FindIgnoringCase(name, ".RC") != std::string::npos &&
            UpperCase(name) != "RESOURCE.RC")
            scripts.push_back(name);
    }
    return FileNameList(scripts);
}

std::string ProjectPropertiesModel::ResourceSelectedItems()
{
    std::vector<std::string> included;
    for (std::int32_t index = 1; index <= backEnd_->ResourceIncludeCount(); ++index)
        included.push_back(backEnd_->ResourceInclude(static_cast<std::int16_t>(index)));
    return FileNameList(included);
}

std::string ProjectPropertiesModel::ProjectRelativeFolder(const std::string& folder) const
{
    // Cut the same way as in HandOverOutDir, so a browsed folder compares equal to the stored one.
    return FolderWithoutTrailingBackslash(RelativePath(folder, library_.ProjectFolder()));
}

std::string ProjectPropertiesModel::ProjectRelativeFile(const std::string& file) const
{
    // A name without a folder (or no name) is already relative.
    if (file.find('\\') == std::string::npos)
        return file;
    // Only the folder part is made relative. The name is joined without a separator, so the
    // relative folder has to be empty or end in a backslash.
    return RelativePath(ExtractPath(file), library_.ProjectFolder()) + ExtractFilename(file, false);
}

} // namespace cbuilder
