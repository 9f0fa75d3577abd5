// The "C++ App Wizard" under Wine as a new user goes through it, driven by
// its buttons' handlers: the type choice from the gallery with pictures and
// descriptions, the engine's message for Next without a choice, Prev back
// to the type choice forgetting the type wizard's values, the buttons of
// each step, Finish adding the written files by kind with the builder's
// makefile, resource script and precompiled header, and the project built
// with MinGW and run; Cancel, a missing gallery description and a project
// name C++ does not take end the wizard as cancelled.
#include "frmWizard.h"

#include "ProjectWizardFixture.h"
#include "frmConsole.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "PumpUntil.h"
#include "SceneHold.h"

#include <algorithm>
#include <set>
#include <filesystem>

namespace cbuilder::win::testing {
namespace {

namespace fs = std::filesystem;
using codegen::frmWizard;
using codegen::XmlNode;
using velkast::com::WideFromAnsi;

class ProjectWizardDialog : public ProjectWizardTest {
protected:
    void SetUp() override
    {
        ProjectWizardTest::SetUp();
        // Made after the base fixture, whose library and control it refers to, and for the same
        // reason given up before the base is torn down.
        wizard_ = std::make_unique<frmWizard>(library_, control_.Object());
    }
    void TearDown() override
    {
        wizard_->Unload();
        wizard_.reset();
        ProjectWizardTest::TearDown();
    }

    codegen::wzControl& Engine() { return wizard_->wzWizard; }

    // The element index of the control that shows the input of that name.
    int ControlIndex(const std::wstring& inputName)
    {
        // Looks in the definition document the engine holds at the moment, so an input is found
        // only while its own wizard is loaded: _PROJ_TYPE during the type choice, FORM_CLASS after
        // Next. Text that is not a number makes stoi throw, which fails the test.
        const XmlNode input = codegen::FirstWithChildText(
            Engine().DefinitionDocument().Select(L"/WIZARD_DATA/USER_INPUT/INPUT"), L"NAME", inputName);
        return std::stoi(input.ChildText(L"CONTROLINDEX"));
    }

    // Picks the item of that text in the drop-down of the input.
    void Choose(const std::wstring& inputName, const std::wstring& item)
    {
        velkast::forms::ComboBox& combo = Engine().cmb[ControlIndex(inputName)];
        // Item order is not relied on; the text is searched for. If no item matches, the check
        // after the loop fails, but it leaves only this helper, not the calling test.
        for (long index = 0; index < combo.ListCount(); ++index) {
            if (combo.List(index) == item)
                combo.SetListIndex(index);
        }
        ASSERT_EQ(combo.Text(), item);
    }

    // The element of the engine's control array of that name.
    velkast::forms::Control& InputControl(const std::wstring& array, int index)
    {
        codegen::wzControl& engine = Engine();
        if (array == L"txt")
            return engine.txt[index];
        if (array == L"tmt")
            return engine.tmt[index];
        if (array == L"cmb")
            return engine.cmb[index];
        if (array == L"lsel")
            return engine.lsel[index];
        if (array == L"cb")
            return engine.cb[index];
        if (array == L"rb")
            return engine.rb[index];
        // Any name not listed above ends here, so a new kind of control needs its own branch.
        return engine.selFile[index];
    }

    void Type(const std::wstring& inputName, const std::wstring& text)
    {
        Engine().txt[ControlIndex(inputName)].SetText(text);
    }

    // Prev, Next and Finish enabled.
    std::string Buttons() const
    {
        // One character per button, a dash for a disabled one: "PN-" means that Prev and Next are
        // enabled and Finish is not.
        return std::string(wizard_->cmdPrev.Enabled() ? "P" : "-") + (wizard_->cmdNext.Enabled() ? "N" : "-") +
               (wizard_->cmdFinish.Enabled() ? "F" : "-");
    }

    std::string ProjectFile() const { return projectFolder_ + "demo.vkp"; }

    std::unique_ptr<frmWizard> wizard_;
};

TEST_F(ProjectWizardDialog, TheTypeChoiceOffersEachGalleryTypeWithItsPictureAndDescription)
{
    wizard_->InitDialog("demo", projectFolder_);
    EXPECT_EQ(wizard_->result, 0);
    EXPECT_EQ(wizard_->Caption(), L"C++ App Wizard");
    // An empty Tag marks the type choice, "1" the wizard of the chosen type. Both start at step 1,
    // so the step number alone does not tell them apart.
    EXPECT_EQ(Engine().Tag, L"");
    EXPECT_EQ(Engine().Step(), 1);
    EXPECT_EQ(Buttons(), "-N-");

    velkast::forms::ComboBox& types = Engine().cmb[ControlIndex(L"_PROJ_TYPE")];
    std::vector<std::wstring> offered;
    for (long index = 0; index < types.ListCount(); ++index)
        offered.push_back(types.List(index));
    // Sorted because the order in which the types are offered is not part of what is tested.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"COM server DLL", L"COM server program", L"Console program",
                                                  L"Form program"}));

    const std::vector<XmlNode> items = Engine().VariablesDocument().Select(L"/VARIABLES/_SELECTED_PROJECT/*");
    // Stops the test when the number is wrong, so the loop below cannot pass by having nothing to
    // check.
    ASSERT_EQ(items.size(), 4u);
    for (const XmlNode& item : items) {
        const std::wstring type = item.ChildText(L"VALUE");
        // The picture is named relative to the gallery, by the type's own folder, while the
        // explanation below is the full text of its description file.
        EXPECT_EQ(item.ChildText(L"PICTURE"), type + L"\\picture.bmp");
        EXPECT_EQ(item.ChildText(L"EXPLANATION"),
                  WideFromAnsi(ReadFile(library_.builderFolder + "\\galery\\Project wizards\\" +
                                        velkast::com::AnsiFromWide(type) + "\\description.txt")));
    }
    // Picking a type shows its description.
    Choose(L"_PROJ_TYPE", L"Console program");
    // 19 is the length of "A console program: ", so only the start of the description is compared.
    EXPECT_EQ(Engine().lblExplanation.Caption().substr(0, 19), L"A console program: ");
}

// Every input of the form program's four steps gets its control, shown,
// nine kinds in all; with VELKAST_SCENE_SECONDS set the type choice and each
// step stay on the screen for a look.
TEST_F(ProjectWizardDialog, EveryStepOfTheFormProgramShowsAControlForEachInput)
{
    wizard_->InitDialog("demo", projectFolder_);
    wizard_->Show();
    Choose(L"_PROJ_TYPE", L"Form program");
    velkast::testing::HoldSceneOnScreen();
    wizard_->cmdNext_Click();
    std::set<std::wstring> kinds;
    for (long step = 1; step <= 4; ++step) {
        // Stops at once if Next did not move on, since the checks below would then look at the
        // inputs of the wrong step.
        ASSERT_EQ(Engine().Step(), step);
        const std::wstring title = Engine().DefinitionDocument()
                                       .SelectSingle(L"/WIZARD_DATA/USER_INPUT/STEPS/STEP[@ID='" +
                                                     std::to_wstring(step) + L"']")
                                       .ChildText(L"TITLE");
        // The title label puts two blanks in front of the text from the definition.
        EXPECT_EQ(Engine().lblStepTitle.Caption(), L"  " + title);
        for (const XmlNode& input : Engine().DefinitionDocument().Select(
                 L"/WIZARD_DATA/USER_INPUT/INPUT[STEP='" + std::to_wstring(step) + L"']")) {
            // Names the input in each failure message, because the checks in this loop look alike
            // for all of them.
            SCOPED_TRACE(velkast::com::AnsiFromWide(input.ChildText(L"NAME")));
            const int index = std::stoi(input.ChildText(L"CONTROLINDEX"));
            // The elements shown for inputs are numbered from 1, so 0 would mean that the input
            // was given no control.
            EXPECT_GE(index, 1);
            EXPECT_TRUE(InputControl(input.ChildText(L"CONTROL"), index).Visible());
            // A set, so a kind used by several inputs counts once in the total below.
            kinds.insert(input.ChildText(L"TYPE"));
        }
        velkast::testing::HoldSceneOnScreen();
        // The handler is called directly, so this also runs on the fourth step, where the button
        // is disabled; no check of the steps follows that last call.
        wizard_->cmdNext_Click();
    }
    EXPECT_EQ(kinds.size(), 9u);
}

TEST_F(ProjectWizardDialog, NextWithoutATypeShowsTheEnginesMessageAndStays)
{
    wizard_->InitDialog("demo", projectFolder_);
    // Has to be there before the click, because the message box is modal and would wait for a
    // user.
    velkast::testing::DialogResponder responder(L"");
    wizard_->cmdNext_Click();
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].title, L"Wizard");
    EXPECT_EQ(responder.Boxes()[0].text, L"You must select a value for variable _PROJ_TYPE");
    EXPECT_EQ(Engine().Tag, L"");
    EXPECT_EQ(Buttons(), "-N-");
}

TEST_F(ProjectWizardDialog, PrevFromTheTypeWizardsFirstStepReturnsToTheChoiceAndForgetsItsValues)
{
    wizard_->InitDialog("demo", projectFolder_);
    Choose(L"_PROJ_TYPE", L"Form program");
    wizard_->cmdNext_Click();
    EXPECT_EQ(Engine().Tag, L"1");
    EXPECT_EQ(Engine().Step(), 1);
    EXPECT_EQ(Buttons(), "PN-");
    // The proposal is built from the project name: "C" + "demo" + "Form".
    EXPECT_EQ(Engine().txt[ControlIndex(L"FORM_CLASS")].Text(), L"CdemoForm");
    Type(L"FORM_CLASS", L"CChanged");
    for (long step = 2; step <= 4; ++step) {
        wizard_->cmdNext_Click();
        EXPECT_EQ(Engine().Step(), step);
    }
    EXPECT_EQ(Buttons(), "P-F");
    // Three times Prev leads from step 4 to step 1, still inside the type wizard, so the typed
    // CChanged must survive. Only the fourth Prev below leaves it and drops the value.
    for (int back = 0; back < 3; ++back)
        wizard_->cmdPrev_Click();
    EXPECT_EQ(Engine().Step(), 1);
    EXPECT_EQ(Engine().txt[ControlIndex(L"FORM_CLASS")].Text(), L"CChanged");

    wizard_->cmdPrev_Click();
    EXPECT_EQ(Engine().Tag, L"");
    EXPECT_EQ(Buttons(), "-N-");
    Choose(L"_PROJ_TYPE", L"Form program");
    wizard_->cmdNext_Click();
    EXPECT_EQ(Engine().txt[ControlIndex(L"FORM_CLASS")].Text(), L"CdemoForm");
    // Prev does nothing on the type choice itself.
    wizard_->cmdPrev_Click();
    wizard_->cmdPrev_Click();
    EXPECT_EQ(Engine().Tag, L"");
}

TEST_F(ProjectWizardDialog, TheFormProgramIsFinishedBuiltAndRunWithItsTypedCaption)
{
    wizard_->InitDialog("demo", projectFolder_);
    Choose(L"_PROJ_TYPE", L"Form program");
    wizard_->cmdNext_Click();
    // Characters with a meaning in the places a caption may pass through: quotes and a backslash
    // in a C++ string, the end of a comment, an ampersand, and an entity that must stay "&lt;" and
    // not turn into "<". The running program has to show exactly this text.
    Type(L"CAPTION", L"Say \"hi\" \\ */ & &lt;");
    // Three times Next, from step 1 to step 4, where the list of buttons is.
    for (int step = 1; step < 4; ++step)
        wizard_->cmdNext_Click();
    velkast::forms::CheckListBox& buttons = Engine().lsel[ControlIndex(L"BUTTONS")];
    ASSERT_EQ(buttons.ListCount(), 2);
    buttons.SetChecked(0, true);
    // Cleared so that the status messages checked below can only come from Finish.
    documents_.calls.clear();
    wizard_->cmdFinish_Click();
    // The results seen in these tests: 0 while the wizard is open, 1 for cancelled, 2 for
    // finished.
    EXPECT_EQ(wizard_->result, 2);
    EXPECT_FALSE(wizard_->Visible());
    EXPECT_EQ(documents_.calls.back(), L"SetStatusText|Ready|0");
    EXPECT_NE(std::find(documents_.calls.begin(), documents_.calls.end(),
                        L"SetStatusText|" + WideFromAnsi(projectFolder_) + L"frmMain.dtx created|0"),
              documents_.calls.end());

    // The written files by their kinds, then what the builder adds.
    ASSERT_EQ(library_.projectTree->FileName(), ProjectFile());
    ProjectFiles& files = library_.projectTree->files();
    std::vector<std::pair<std::string, int>> listed;
    // The project's files count from 1 up to and including Count. The folder is cut off the front,
    // so the list holds plain names, and their order is checked along with their kinds.
    for (std::int32_t index = 1; index <= files.Count(); ++index)
        listed.emplace_back(files.Item(index)->FileName().substr(projectFolder_.size()), files.Item(index)->FileType());
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{{"demo.h", 2},
                                                                {"demo.cpp", 1},
                                                                {"CdemoForm.h", 2},
                                                                {"CdemoForm.cpp", 1},
                                                                {"frmMain.form", 3},
                                                                {"stdafx.cpp", 1},
                                                                {"MingwMakefile", 4},
                                                                {"resource.rc", 4},
                                                                {"stdafx.h", 2}}));
    EXPECT_TRUE(fs::exists(ProjectFile()));

    const velkast::testing::CapturedRun build = BuildProject();
    ASSERT_EQ(build.exitCode, 0) << build.output;
    // The default compiler lines hold only switches g++ knows.
    EXPECT_EQ(build.output.find("warning"), std::string::npos) << build.output;
    // Compares the caption of the running program with the typed text, after it has passed through
    // the templates, the compiler and the resource.
    EXPECT_EQ(RunFormProgram(projectFolder_ + "Debug\\demo.EXE"), L"Say \"hi\" \\ */ & &lt;");
}

// The subsystem a program's PE header names.
WORD Subsystem(const std::string& image)
{
    // Only a cast so far. The size checks below come before each read, so a text too short for a
    // header, such as an empty file, gives IMAGE_SUBSYSTEM_UNKNOWN.
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data());
    if (image.size() < sizeof(IMAGE_DOS_HEADER) || dos->e_magic != IMAGE_DOS_SIGNATURE ||
        image.size() < static_cast<size_t>(dos->e_lfanew) + sizeof(IMAGE_NT_HEADERS))
        return IMAGE_SUBSYSTEM_UNKNOWN;
    return reinterpret_cast<const IMAGE_NT_HEADERS*>(image.data() + dos->e_lfanew)->OptionalHeader.Subsystem;
}

// The text on the screen of a process's console; empty while it has none.
std::wstring ConsoleText(DWORD process)
{
    // A process can be attached to only one console, so the test first lets go of its own.
    // Attaching fails until the program has its console; the empty answer then lets the caller try
    // again.
    FreeConsole();
    if (!AttachConsole(process))
        return {};
    std::wstring text;
    // CONOUT$ names the screen of the console just attached; the standard handles of the test may
    // still lead elsewhere.
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO buffer{};
    if (screen != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(screen, &buffer)) {
        // Full rows from the top through the cursor's row: a screen 80 wide with the cursor in row
        // 2 gives 80 * 3 = 240 characters. The rows are padded with blanks and have no line breaks
        // between them.
        text.resize(static_cast<size_t>(buffer.dwSize.X) * static_cast<size_t>(buffer.dwCursorPosition.Y + 1));
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(text.size()), {0, 0}, &read);
        // Cuts the text to what was really read; if the read failed this is 0 and the text is
        // empty.
        text.resize(read);
    }
    if (screen != INVALID_HANDLE_VALUE)
        CloseHandle(screen);
    // Lets go again, so that the next call can attach and the test does not keep the program's
    // console alive.
    FreeConsole();
    return text;
}

// Presses Enter in a process's console.
void PressEnter(DWORD process)
{
    FreeConsole();
    ASSERT_TRUE(AttachConsole(process));
    HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    // Enter takes two events, the key going down and coming up again; only the first has bKeyDown
    // set.
    INPUT_RECORD keys[2] = {};
    for (int i = 0; i < 2; ++i) {
        keys[i].EventType = KEY_EVENT;
        keys[i].Event.KeyEvent.bKeyDown = i == 0;
        keys[i].Event.KeyEvent.wRepeatCount = 1;
        keys[i].Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
        keys[i].Event.KeyEvent.uChar.UnicodeChar = L'\r';
    }
    DWORD written = 0;
    WriteConsoleInputW(input, keys, 2, &written);
    CloseHandle(input);
    FreeConsole();
}

// The console program is linked as one: Run starts it in a console of its
// own, which shows its greeting until Enter is pressed there.
TEST_F(ProjectWizardDialog, TheConsoleProgramWritesItsGreetingIntoItsOwnConsole)
{
    wizard_->InitDialog("demo", projectFolder_);
    Choose(L"_PROJ_TYPE", L"Console program");
    wizard_->cmdNext_Click();
    Type(L"GREETING", L"Hello from the console");
    // Makes the program wait for Enter. Without it the console could close before its text is
    // read.
    Engine().cb[ControlIndex(L"WAIT")].SetValue(velkast::forms::vbChecked);
    wizard_->cmdFinish_Click();
    ASSERT_EQ(wizard_->result, 2);
    const velkast::testing::CapturedRun build = BuildProject();
    ASSERT_EQ(build.exitCode, 0) << build.output;
    EXPECT_NE(build.output.find("-mconsole"), std::string::npos) << build.output;
    const std::string program = projectFolder_ + "Debug\\demo.EXE";
    // Checks the linked file itself, in addition to the switch seen in the build output above.
    EXPECT_EQ(Subsystem(ReadFile(program)), IMAGE_SUBSYSTEM_WINDOWS_CUI);

    win::frmConsole console(library_);
    const DWORD process = static_cast<DWORD>(console.ExecCmd(program, projectFolder_, ""));
    ASSERT_NE(process, 0u);
    // Opened while the program still waits for Enter, so the handle stays valid after it ends and
    // its exit can be waited for. SYNCHRONIZE is the only right that needs.
    HANDLE running = OpenProcess(SYNCHRONIZE, FALSE, process);
    EXPECT_TRUE(velkast::testing::PumpUntil(
        [&] { return ConsoleText(process).find(L"Hello from the console") != std::wstring::npos; }, 20000));
    PressEnter(process);
    // WAIT_OBJECT_0 means that the program ended by itself after Enter; a timeout after 20 seconds
    // fails the test instead of hanging it.
    EXPECT_EQ(WaitForSingleObject(running, 20000), WAIT_OBJECT_0);
    CloseHandle(running);
}

TEST_F(ProjectWizardDialog, AFailingCheckAtFinishKeepsTheWizardOpen)
{
    wizard_->InitDialog("demo", projectFolder_);
    Choose(L"_PROJ_TYPE", L"Console program");
    wizard_->cmdNext_Click();
    // The console program has a single step, so Finish is available at once and Next is not.
    EXPECT_EQ(Buttons(), "P-F");
    // Emptied on purpose, to make the check of the required GREETING fail at Finish.
    Type(L"GREETING", L"");
    velkast::testing::DialogResponder responder(L"");
    wizard_->cmdFinish_Click();
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"You must enter valid name for variable GREETING");
    EXPECT_EQ(wizard_->result, 0);
    EXPECT_EQ(documents_.calls.back(), L"SetStatusText|Errors while creating the project!|0");
    // The project file is made before the check.
    EXPECT_TRUE(fs::exists(ProjectFile()));
}

TEST_F(ProjectWizardDialog, CancelAMissingGalleryAndAnIllegalProjectNameEndAsCancelled)
{
    wizard_->InitDialog("demo", projectFolder_);
    wizard_->cmdCancel_Click();
    EXPECT_EQ(wizard_->result, 1);
    EXPECT_FALSE(fs::exists(ProjectFile()));

    // An ampersand, a dot, a digit at the start and a C++ keyword, each of which makes the name
    // illegal for a different reason.
    for (const char* name : {"a&b", "my.app", "9lives", "class"}) {
        SCOPED_TRACE(name);
        frmWizard illegal(library_, control_.Object());
        // Made before InitDialog, because the message comes from inside that call, which also sets
        // the result without the dialog being shown.
        velkast::testing::DialogResponder responder(L"");
        illegal.InitDialog(name, projectFolder_);
        EXPECT_EQ(illegal.result, 1);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, std::wstring(L"The project name '") + WideFromAnsi(name) +
                                                 L"' is not a legal C++ name!");
        illegal.Unload();
    }

    // Without this file the type choice cannot be loaded, so InitDialog has to end as cancelled.
    // It is removed last, since the cases above start with the gallery complete.
    fs::remove(library_.builderFolder + "\\galery\\Project wizards\\wizard.xml");
    frmWizard missing(library_, control_.Object());
    velkast::testing::DialogResponder responder(L"");
    missing.InitDialog("demo", projectFolder_);
    EXPECT_EQ(missing.result, 1);
    missing.Unload();
}

} // namespace
} // namespace cbuilder::win::testing
