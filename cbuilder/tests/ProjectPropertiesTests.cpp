// The project properties dialog's working on the sample project with the
// MinGW back-end: opening, the configuration list and its questions, the
// hand-over of control values, adding configurations, and what OK and
// Cancel leave in the project's files.
#include "AnsiText.h"
#include "CCompiler.h"
#include "ConfigurationNames.h"
#include "ProjectPropertiesModel.h"
#include "UtilsProjectSettings.h"

#include "NativeLibrary.h"

#include <deque>
#include <filesystem>

namespace cbuilder::testing {
namespace {

// An option helper page reduced to its line, its additional input and Dirty.
class LineEditor : public OptionLineEditor {
public:
    // Loading a line clears the dirty mark, as a freshly shown configuration has no edits. The
    // load count lets a test prove that no configuration was loaded.
    void InitOptionHelper(const std::string& defFile, const std::string&, const std::string& InputString,
                          const std::string& AddInput) override
    {
        definitionFile = defFile;
        line = InputString;
        additional = AddInput;
        dirty = false;
        ++loads;
    }
    std::string ResultString() override { return line; }
    std::string AdditionalInput() override { return additional; }
    bool Dirty() override { return dirty; }
    void SetDirty(bool value) override { dirty = value; }
    // The user editing the line.
    void Edit(const std::string& newLine)
    {
        line = newLine;
        dirty = true;
    }

    std::string definitionFile, line, additional;
    bool dirty = false;
    int loads = 0;
};

// The dialog's window reduced to what it shows and what the user answers.
class TestView : public ProjectPropertiesView {
public:
    // Answers are used up from front to back, and with none left the reply is No. The question is
    // recorded in either case, so a test that expects silence can check that the list is empty.
    bool AskYesNo(const std::string& question) override
    {
        questions.push_back(question);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Gives the same answer until the test sets another; an empty one stands for a cancelled
    // input.
    std::string InputBox(const std::string& prompt) override
    {
        prompts.push_back(prompt);
        return inputAnswer;
    }
    void ShowConfigurationList(const std::vector<std::string>& names, const std::string& selected) override
    {
        listed = names;
        selection = selected;
    }
    // Reads the values from the model's back end, so the model pointer must be set before the
    // model opens or changes a configuration.
    void ShowConfiguration() override
    {
        projectTypeButton = ProjectTypeButton(model->BackEnd().ProjectType);
        outputName = model->BackEnd().OutputName;
    }
    void ShowOutputName(const std::string& text) override
    {
        outputName = text;
        // Hands the text back at once, as a text control reports its change. That is how a name
        // proposed by the model reaches its back end in these tests.
        model->HandOverOutputName(text);
    }
    void SetBusy(bool) override {}
    OptionLineEditor& CompilerOptionLine() override { return compiler; }
    OptionLineEditor& LinkerOptionLine() override { return linker; }

    // Not owned, and set after construction because the model needs the view first. A test that
    // makes a second model must point this at it, or the view would show the old model's values.
    ProjectPropertiesModel* model = nullptr;
    std::deque<bool> answers;
    std::vector<std::string> questions;
    std::string inputAnswer;
    std::vector<std::string> prompts;
    std::vector<std::string> listed;
    std::string selection;
    // Starts at -2 because -1 is a real result, the one for an unknown project type.
    int projectTypeButton = -2;
    std::string outputName;
    LineEditor compiler, linker;
};

class ProjectPropertiesTest : public NativeLibraryTest {
protected:
    // The compiler is set and the project opened before the model is built, so that the model
    // finds both. Open is left to the tests, because several prepare the settings first.
    void SetUp() override
    {
        NativeLibraryTest::SetUp();
        InstallAllTemplates();
        SetCompilerOption("MINGW");
        OpenSampleProject();
        model_ = std::make_unique<ProjectPropertiesModel>(library_, view_);
        view_.model = model_.get();
    }
    std::string Settings() { return ReadFile(library_.SettingsFileName()); }
    std::string Stored(const std::string& section, const std::string& key)
    {
        // The marker tells a key that is not stored from one stored with an empty value.
        return GetINILine(library_, section, key, "<missing>");
    }

    // Declared before the model, so it is destroyed after it; the model works on this view for its
    // whole life.
    TestView view_;
    std::unique_ptr<ProjectPropertiesModel> model_;
};

TEST_F(ProjectPropertiesTest, OpeningWithoutSettingsCreatesTheDefaultsWithoutAsking)
{
    model_->Open();
    // With no settings file at all the defaults are made silently; the question comes only when a
    // file exists without configurations, as a later test shows.
    EXPECT_TRUE(view_.questions.empty());
    // The new settings are compared as a whole with a stored file, so a changed default, key order
    // or line end fails here.
    EXPECT_EQ(Settings(), TestData("golden/MINGW/sample.vkp.ini"));
    EXPECT_TRUE(Exists(Path("MingwMakefile")));
    EXPECT_EQ(view_.listed, (std::vector<std::string>{"MINGW32-Debug", "MINGW32-Release"}));
    EXPECT_EQ(view_.selection, "MINGW32-Debug");
    EXPECT_EQ(model_->CurrentConfiguration(), "MINGW32-Debug");
    EXPECT_EQ(model_->Caption(), "Project properties - sample");
    EXPECT_EQ(view_.compiler.line, "-g -Wunused -Wsign-compare -Wshadow");
    EXPECT_EQ(view_.compiler.additional, "stdafx.cpp");
    EXPECT_EQ(view_.linker.additional, "");
    EXPECT_TRUE(view_.linker.definitionFile.ends_with("\\galery\\Compiler\\Mingw\\Linker Options.txt"));
    EXPECT_EQ(view_.projectTypeButton, 0);
    // Opening and creating the defaults must not count as a change, otherwise OK or the next
    // switch would act on edits nobody made.
    EXPECT_FALSE(model_->MakefileStale() || model_->ConfigurationChanged() || model_->Initialising());
}

TEST_F(ProjectPropertiesTest, TheDefaultConfigurationMissingFromTheListLoadsTheFirst)
{
    model_->Open();
    // The default now points to the second configuration, whose name is emptied below. It drops
    // out of the list, and the first one has to be loaded instead.
    SaveINILine(library_, "MINGWConfigs", "Default", "2");
    SaveINILine(library_, "MINGWConfigs", "Config2", "");
    // A second model opens the changed settings from the start, as showing the dialog again would.
    ProjectPropertiesModel again(library_, view_);
    view_.model = &again;
    again.Open();
    EXPECT_EQ(view_.listed, std::vector<std::string>{"MINGW32-Debug"});
    EXPECT_EQ(again.CurrentConfiguration(), "MINGW32-Debug");
}

TEST_F(ProjectPropertiesTest, NoConfigurationsAsksWhetherToCreateThem)
{
    // The file exists but holds no configuration, which makes the model ask instead of creating
    // the defaults.
    WriteFile(library_.SettingsFileName(), "[Other]\r\nKey=1\r\n");
    const std::string question =
        "Can't find any configuration for this project and current compiler. Create default configurations?";

    view_.answers = {false};
    model_->Open();
    EXPECT_EQ(view_.questions, std::vector<std::string>{question});
    EXPECT_TRUE(view_.listed.empty());
    EXPECT_EQ(model_->CurrentConfiguration(), "");
    // After No, nothing is selected and no option line was loaded.
    EXPECT_EQ(view_.compiler.loads, 0);
    // OK without a configuration must write nothing: the foreign section stays as it was and no
    // makefile appears.
    model_->OK();
    EXPECT_EQ(Settings(), "[Other]\r\nKey=1\r\n");
    EXPECT_FALSE(Exists(Path("MingwMakefile")));

    ProjectPropertiesModel again(library_, view_);
    view_.model = &again;
    // With Yes, opening goes on as for a new project: both defaults are created, the first is
    // loaded and the makefile joins the project.
    view_.answers = {true};
    again.Open();
    EXPECT_EQ(view_.listed, (std::vector<std::string>{"MINGW32-Debug", "MINGW32-Release"}));
    EXPECT_EQ(again.CurrentConfiguration(), "MINGW32-Debug");
    EXPECT_TRUE(project_->FindFile(Path("MingwMakefile")));
}

TEST_F(ProjectPropertiesTest, SwitchingAfterAChangeAsksToSave)
{
    model_->Open();
    // Changes the value in the model only; it reaches the settings file once the question is
    // answered with Yes.
    model_->HandOverMakeCommand("make -k -f MingwMakefile");
    view_.answers = {true};
    model_->ChooseConfiguration("MINGW32-Release");
    EXPECT_EQ(view_.questions.back(), "Do you want to save changes to configuration \"MINGW32-Debug\" ?");
    EXPECT_EQ(Stored("MINGW32-Debug", "MakeCommand"), "make -k -f MingwMakefile");
    // The temporary folder shows that the values of the new configuration were loaded after the
    // old ones had been saved.
    EXPECT_EQ(model_->BackEnd().TempDir, "Release");

    // No keeps the stored values; a changed option line still makes OK
    // regenerate the makefile.
    view_.compiler.Edit("-O3");
    // Two kinds of change, an edited line and a handed-over value, lead to a single question.
    model_->HandOverDebugArgs("--verbose");
    view_.answers = {false};
    model_->ChooseConfiguration("MINGW32-Debug");
    EXPECT_EQ(view_.questions.size(), 2u);
    // Both edits were refused, so the stored compiler line and the empty debug arguments are still
    // there.
    EXPECT_EQ(Stored("MINGW32-Release", "Compiler"), "-O2");
    EXPECT_EQ(Stored("MINGW32-Release", "DebugArgs"), "");
    EXPECT_TRUE(model_->MakefileStale());
    const std::string settings = Settings();
    // Removing the makefile makes its later existence proof that OK wrote it again, while the
    // unchanged settings prove that the refused edits did not slip in.
    std::filesystem::remove(Native(Path("MingwMakefile")));
    model_->OK();
    EXPECT_TRUE(Exists(Path("MingwMakefile")));
    EXPECT_EQ(Settings(), settings);

    // Nothing changed: no question.
    model_->ChooseConfiguration("MINGW32-Release");
    EXPECT_EQ(view_.questions.size(), 2u);
}

TEST_F(ProjectPropertiesTest, AddingAConfigurationInheritsTheHandedOverValues)
{
    model_->Open();
    // The trailing backslash is cut on hand-over, so "bin" is what gets stored.
    model_->HandOverOutDir("bin\\");
    model_->HandOverDebugBoxes(false, true);
    view_.inputAnswer = "Profile";
    model_->AddConfiguration();
    EXPECT_EQ(view_.prompts.back(), "Enter the name of the new configuration:\r\nNew configuration will inherit all "
                                    "properties from the configuration 'MINGW32-Debug'");
    // Handed-over values alone bring no question; they go to the new configuration, and the old
    // one keeps its stored "Debug".
    EXPECT_TRUE(view_.questions.empty());
    // The count goes from 2 to 3, and the name is stored under the key with the new number.
    EXPECT_EQ(Stored("MINGWConfigs", "Num"), "3");
    EXPECT_EQ(Stored("MINGWConfigs", "Config3"), "Profile");
    EXPECT_EQ(Stored("Profile", "OutputDir"), "bin");
    EXPECT_EQ(Stored("Profile", "DebugStartSystemDebugger"), "1");
    EXPECT_EQ(Stored("MINGW32-Debug", "OutputDir"), "Debug");
    EXPECT_EQ(view_.listed.back(), "Profile");
    EXPECT_EQ(model_->CurrentConfiguration(), "Profile");
    EXPECT_TRUE(model_->MakefileStale());

    // A changed option line brings the save question first.
    view_.linker.Edit("-mconsole");
    view_.answers = {true};
    view_.inputAnswer = "Profile2";
    model_->AddConfiguration();
    EXPECT_EQ(view_.questions, std::vector<std::string>{"Do you want to save changes to configuration \"Profile\" ?"});
    EXPECT_EQ(Stored("Profile", "Linker"), "-mconsole");
    // Saving comes before copying, so the edited linker line ends up in both the old and the new
    // configuration.
    EXPECT_EQ(Stored("Profile2", "Linker"), "-mconsole");
    EXPECT_EQ(model_->CurrentConfiguration(), "Profile2");
}

TEST_F(ProjectPropertiesTest, NamesThatCannotBeAddedLeaveTheSettingsAlone)
{
    model_->Open();
    struct Case {
        const char* name;
        bool message;
    };
    // An empty name and an existing one are dropped silently. Quotes and a character outside ASCII
    // bring exactly one message each.
    for (const Case& c : {Case{"", false}, Case{"MINGW32-Release", false}, Case{"a \"quoted\" one", true},
                          Case{"Trade\xAEmark", true}}) {
        SCOPED_TRACE(c.name);
        // Settings and message count are taken again for each name, so a leftover from one case
        // cannot hide a fault in the next.
        const std::string settings = Settings();
        const std::size_t messages = MessageTexts().size();
        view_.inputAnswer = c.name;
        model_->AddConfiguration();
        EXPECT_EQ(Settings(), settings);
        EXPECT_EQ(MessageTexts().size(), messages + (c.message ? 1 : 0));
    }
    // The last message came from the non-ASCII name, yet it must equal the text for a name with a
    // quote: both problems share one message.
    EXPECT_EQ(MessageTexts().back(), NewConfigurationNameProblem("a\"b"));
    EXPECT_NE(MessageTexts().back(), "");
    // A name differing only in case is another configuration.
    view_.inputAnswer = "mingw32-release";
    model_->AddConfiguration();
    // The two default configurations and the new one in lower case.
    EXPECT_EQ(view_.listed.size(), 3u);
}

TEST_F(ProjectPropertiesTest, AConsoleApplicationGetsItsOutputNameAndLinkerSwitch)
{
    model_->Open();
    // Button 2 is the console type, 1 the library type and 0 the EXE type. The click renames the
    // output and swaps the linker switch.
    model_->ProjectTypeClicked(2);
    EXPECT_EQ(view_.outputName, "sample.EXE");
    EXPECT_EQ(model_->BackEnd().OutputName, "sample.EXE");
    EXPECT_EQ(model_->BackEnd().ProjectType, "CON");
    EXPECT_NE(view_.linker.line.find("-mconsole"), std::string::npos);
    EXPECT_EQ(view_.linker.line.find("-mwindows"), std::string::npos);
    // Only the linker line is touched by the type, so only it becomes dirty; that change makes the
    // makefile stale.
    EXPECT_TRUE(view_.linker.dirty);
    EXPECT_FALSE(view_.compiler.dirty);
    EXPECT_TRUE(model_->MakefileStale());

    model_->ProjectTypeClicked(1);
    EXPECT_EQ(model_->BackEnd().OutputName, "sample.DLL");
    EXPECT_NE(view_.linker.line.find("-mDLL"), std::string::npos);

    // While values are being loaded, a click must not count as the user's choice: button 3 leaves
    // the type at DLL.
    model_->SetLoading(true);
    model_->ProjectTypeClicked(3);
    EXPECT_EQ(model_->BackEnd().ProjectType, "DLL");
    model_->SetLoading(false);

    model_->OK();
    // OK stores the result of the last accepted click, not of the first one or of the ignored one.
    EXPECT_EQ(Stored("MINGW32-Debug", "ProjectType"), "DLL");
    EXPECT_EQ(Stored("MINGW32-Debug", "Output"), "sample.DLL");
    EXPECT_EQ(Stored("MINGW32-Debug", "Linker"), view_.linker.line);
}

TEST_F(ProjectPropertiesTest, AnUnknownProjectTypeSelectsNoButton)
{
    model_->Open();
    // Written behind the model's back, and seen because the values are read from the file when a
    // configuration is chosen.
    SaveINILine(library_, "MINGW32-Release", "ProjectType", "OCX");
    model_->ChooseConfiguration("MINGW32-Release");
    EXPECT_EQ(view_.projectTypeButton, -1);
    // Type to button and back gives the upper-case name, so the lookup ignores case: "dll" comes
    // back as "DLL".
    for (const char* type : {"EXE", "dll", "Con", "LIB"})
        EXPECT_EQ(ProjectTypeOfButton(ProjectTypeButton(type)), UpperCase(type));
}

TEST_F(ProjectPropertiesTest, StdafxBoxes)
{
    struct Case {
        std::array<bool, 3> boxes;
        std::int32_t howToCreate;
    };
    // The first box switches the whole feature, the second counts 1 and the third 2. All three
    // checked give 3, and with the first one clear the others do not count.
    for (const Case& c : {Case{{true, false, false}, 0}, Case{{true, true, false}, 1}, Case{{true, false, true}, 2},
                          Case{{true, true, true}, 3}, Case{{false, true, true}, 0}})
        EXPECT_EQ(HowToCreateSTDAFXOf(c.boxes), c.howToCreate);

    // Going back from the number, 0 clears only the first box and leaves the other two as they
    // were. A bit that is set checks its box, but a missing bit does not clear one: mode 2 keeps a
    // second box that was already checked.
    EXPECT_EQ(StdafxBoxesFor(0, {true, true, true}), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(StdafxBoxesFor(1, {false, false, false}), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(StdafxBoxesFor(2, {false, true, false}), (std::array<bool, 3>{true, true, true}));

    // Checking only the first box stores 0, so stdafx.h is left alone on OK.
    model_->Open();
    // Kept to prove that OK leaves the file alone even though the model reports it as stale.
    const std::string stdafx = ReadFile(Path("stdafx.h"));
    model_->HandOverStdafxBoxes({true, false, false});
    EXPECT_EQ(model_->BackEnd().HowToCreateSTDAFX, 0);
    EXPECT_TRUE(model_->StdafxStale());
    model_->OK();
    EXPECT_EQ(Stored("MINGW32-Debug", "CreateSTDAFXFile"), "0");
    EXPECT_EQ(ReadFile(Path("stdafx.h")), stdafx);
}

TEST_F(ProjectPropertiesTest, FoldersAreStoredWithoutATrailingBackslashExceptADriveRoot)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The drive root keeps its backslash because "C:" alone means the current folder on that
    // drive, not its root.
    for (const Case& c : {Case{"obj\\", "obj"}, Case{"C:\\", "C:\\"}, Case{"C:\\build\\", "C:\\build"},
                          Case{"out", "out"}, Case{"", ""}}) {
        EXPECT_EQ(FolderWithoutTrailingBackslash(c.typed), c.stored);
    }
    model_->Open();
    model_->HandOverTempDir("C:\\");
    model_->HandOverOutDir("bin\\");
    EXPECT_EQ(model_->BackEnd().TempDir, "C:\\");
    EXPECT_EQ(model_->BackEnd().OutDir, "bin");
    // Folders below the project become relative and lower case, and the project folder itself
    // becomes an empty text.
    EXPECT_EQ(model_->ProjectRelativeFolder(Path("Out\\Bin\\")), "out\\bin");
    EXPECT_EQ(model_->ProjectRelativeFolder(Path("")), "");
    // For a file the name keeps its case. Names that are already relative, empty, or outside the
    // project come back unchanged.
    EXPECT_EQ(model_->ProjectRelativeFile(Path("tlb\\My.tlb")), "tlb\\My.tlb");
    EXPECT_EQ(model_->ProjectRelativeFile("app.exe"), "app.exe");
    EXPECT_EQ(model_->ProjectRelativeFile(""), "");
    EXPECT_EQ(model_->ProjectRelativeFile("D:\\other\\app.exe"), "D:\\other\\app.exe");
}

TEST_F(ProjectPropertiesTest, OKWritesTheSettingsMakefileStdafxAndResourceScript)
{
    WriteFile(Path("extra.rc"), "// extra\r\n");
    WriteFile(Path("resource.rc"), "//[[ Form\r\n//]]\r\n");
    project_->AddStored("extra.rc", FILETYPE_NOPARSE);
    project_->AddStored("resource.rc", FILETYPE_NOPARSE);
    model_->Open();
    EXPECT_EQ(model_->ExclusionCompleteList(), "App.h;");
    // The project's own resource.rc is not offered, since the chosen scripts are included into
    // that file. Each name in these lists is followed by a semicolon, the last one too.
    EXPECT_EQ(model_->ResourceCompleteList(), "extra.rc;");
    EXPECT_EQ(model_->ResourceSelectedItems(), "");

    model_->HandOverExcludeFiles({"App.h"});
    model_->HandOverResourceIncludes({"extra.rc"});
    model_->HandOverProgID("Hello");
    // Removed so that the check for it below can succeed only if OK writes it again.
    std::filesystem::remove(Native(Path("MingwMakefile")));
    model_->OK();

    EXPECT_EQ(Stored("ExcludeFiles", "Count"), "1");
    EXPECT_EQ(Stored("ExcludeFiles", "File1"), "App.h");
    EXPECT_EQ(Stored("IncludeResource", "File1"), "extra.rc");
    EXPECT_EQ(Stored("TLB_File", "ProgID"), "Hello");
    // App.h, the one header on offer, is excluded, so only the framework's include is left between
    // the guard lines.
    EXPECT_EQ(ReadFile(Path("stdafx.h")),
              "#ifndef PROJECT_STDAFX_FILE\r\n#define PROJECT_STDAFX_FILE\r\n#include <velkast.h>\r\n#endif\r\n\r\n");
    // The existing script had no includes area; OK puts one in front and fills it with the chosen
    // file.
    EXPECT_TRUE(ReadFile(Path("resource.rc")).starts_with("//[[ Extern includes\r\n#include \"extra.rc\"\r\n//]]\r\n"));
    EXPECT_TRUE(Exists(Path("MingwMakefile")));
    EXPECT_EQ(model_->ExclusionSelectedItems(), "App.h;");
}

TEST_F(ProjectPropertiesTest, CancelLeavesOnlyTheSavedConfigurations)
{
    model_->Open();
    // Taken after opening, because the defaults and the makefile written then stay even when the
    // dialog is cancelled.
    const std::string settings = Settings();
    const std::string makefile = ReadFile(Path("MingwMakefile"));
    model_->HandOverOutputName("other.exe");
    model_->HandOverStdafxBoxes({true, true, true});
    model_->HandOverCreateResource(false);
    view_.compiler.Edit("-O1");
    // Destroying the model without calling OK is what Cancel comes to here. None of the
    // handed-over values or the edited line may reach the files.
    model_.reset();
    EXPECT_EQ(Settings(), settings);
    EXPECT_EQ(ReadFile(Path("MingwMakefile")), makefile);
    EXPECT_FALSE(Exists(Path("resource.rc")));
}

TEST_F(ProjectPropertiesTest, CheckingOneDebugBoxClearsTheOther)
{
    // The index names the box just clicked, and the array holds the state after the click. If that
    // box is now checked the other is cleared; unchecking a box does not check the other.
    EXPECT_EQ(DebugBoxesAfterClick(0, {true, true}), (std::array<bool, 2>{true, false}));
    EXPECT_EQ(DebugBoxesAfterClick(1, {true, true}), (std::array<bool, 2>{false, true}));
    EXPECT_EQ(DebugBoxesAfterClick(1, {false, false}), (std::array<bool, 2>{false, false}));
    model_->Open();
    model_->HandOverDebugBoxes(true, false);
    EXPECT_TRUE(model_->BackEnd().DebugStartConsole);
    EXPECT_FALSE(model_->BackEnd().DebugStartSystemDebugger);
    // Both keys are written, the cleared one as 0.
    model_->OK();
    EXPECT_EQ(Stored("MINGW32-Debug", "DebugStartConsole"), "1");
    EXPECT_EQ(Stored("MINGW32-Debug", "DebugStartSystemDebugger"), "0");
}

} // namespace
} // namespace cbuilder::testing
