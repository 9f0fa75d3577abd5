// The project properties dialog under Wine on the sample project in the real
// CodeScan control with the MinGW back-end: its pages and controls driven by
// window messages, its questions answered by the dialog responder, and the
// settings file, makefile, stdafx.h and resource.rc read back after OK and
// Cancel.
#include "frmProjProps.h"

#include "CCompiler.h"
#include "UtilsProjectSettings.h"

#include "BuilderFixture.h"

#include "Application.h"
#include "Bstr.h"
#include "DialogResponder.h"
#include "SceneHold.h"

#include <filesystem>

namespace cbuilder::win::testing {
namespace {

using dialogs::frmProjProps;
using velkast::forms::vbChecked;

// Answers the input box that asks for a configuration's name: a timer of
// the test's thread, run by the input box's own message loop, types the name
// and presses OK.
class NameTyper {
public:
    explicit NameTyper(std::wstring name)
    {
        name_ = std::move(name);
        answered_ = false;
        // With no window given, SetTimer ignores the 0 and returns an id of its own choice.
        // KillTimer needs that returned value.
        timer_ = SetTimer(nullptr, 0, 20, &NameTyper::Tick);
    }
    ~NameTyper() { KillTimer(nullptr, timer_); }
    bool Answered() const { return answered_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        for (velkast::forms::Form* form : velkast::forms::Forms()) {
            HWND edit = FindWindowExW(form->hWnd(), nullptr, L"Edit", nullptr);
            HWND ok = FindWindowExW(form->hWnd(), nullptr, L"Button", L"OK");
            // Ticks that come before the input box is up find no match and leave the work to the
            // next one, 20 ms later. Once a tick has answered, the flag keeps later ones from
            // typing again.
            if (answered_ || form->Name() != L"frmInputBox" || !edit || !ok)
                continue;
            answered_ = true;
            // The text is sent, so it is in the edit control before anything else happens. OK is
            // posted, so Tick returns and its walk over the open forms ends before the box handles
            // the button and closes.
            SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name_.c_str()));
            PostMessageW(form->hWnd(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED),
                         reinterpret_cast<LPARAM>(ok));
        }
    }

    // A timer callback is given no pointer to the object, so the name and the flag are static.
    // This allows one typer at a time; the constructor sets both afresh.
    static inline std::wstring name_;
    static inline bool answered_ = false;
    UINT_PTR timer_ = 0;
};

class frmProjPropsTest : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        LoadProject("sample", "sample.vkp");
        SetCompilerOption("MINGW");
    }
    void TearDown() override
    {
        // The dialog works on library_, so it goes before the base fixture is torn down. It is
        // still loaded here when a test did not press OK or Cancel, or stopped early at a failed
        // assertion.
        if (dialog_ && dialog_->Loaded())
            dialog_->Unload();
        dialog_.reset();
        BuilderTest::TearDown();
    }
    // A second call replaces dialog_, which ends the life of the dialog that the first call
    // returned by reference. A test that opens twice unloads the first dialog before it does so.
    frmProjProps& Open()
    {
        dialog_ = std::make_unique<frmProjProps>(library_);
        dialog_->InitDialog();
        dialog_->Show();
        return *dialog_;
    }
    static void Click(velkast::forms::Control& control)
    {
        // BM_CLICK is sent and not posted, so the handler has finished when Click returns. For a
        // button that opens a modal box this means that Click returns only after the box has been
        // closed.
        SendMessageW(control.hWnd(), BM_CLICK, 0, 0);
    }
    // Moves the focus and lets the focus events run.
    static void Focus(HWND window)
    {
        SetFocus(window);
        velkast::forms::DoEvents();
    }
    std::string Stored(const std::string& section, const std::string& key)
    {
        // The default differs from an empty string, so a key that is absent can be told from one
        // that is stored empty.
        return GetINILine(library_, section, key, "<missing>");
    }
    std::string Settings() { return ReadFile(library_.SettingsFileName()); }

    std::unique_ptr<frmProjProps> dialog_;
};

TEST_F(frmProjPropsTest, OpensWithTheDefaultConfigurationsAndItsPages)
{
    // The responder would answer No to any question; its empty list of boxes then proves that
    // opening asked none.
    velkast::testing::DialogResponder responder(L"", IDNO);
    frmProjProps& dialog = Open();
    EXPECT_TRUE(responder.Boxes().empty());
    EXPECT_EQ(dialog.Caption(), L"Project properties - sample");
    // No button has been pressed yet, so opening the dialog is enough to write the default
    // settings and the makefile.
    EXPECT_EQ(Settings(), TestData("golden\\MINGW\\sample.vkp.ini"));
    EXPECT_TRUE(std::filesystem::exists(Path("MingwMakefile")));
    ASSERT_EQ(dialog.cmbSettings.ListCount(), 2);
    EXPECT_EQ(dialog.cmbSettings.Text(), L"MINGW32-Debug");
    EXPECT_TRUE(dialog.rbProjType[0].Value());
    EXPECT_EQ(dialog.txtBuildCommand.Text(), L"make -f MingwMakefile");
    EXPECT_EQ(dialog.txtTempFiles.Text(), L"Debug");
    EXPECT_EQ(dialog.txtProgID.Text(), L"sample");
    EXPECT_EQ(dialog.compilerOptions.ResultString(), "-g -Wunused -Wsign-compare -Wshadow");
    EXPECT_EQ(dialog.compilerOptions.AdditionalInput(), "stdafx.cpp");
    EXPECT_FALSE(dialog.compilerOptions.Dirty());
    EXPECT_EQ(dialog.selList.CompleteList(), L"App.h;");
    EXPECT_EQ(dialog.cbStdafx[0].Value(), vbChecked);
    EXPECT_EQ(dialog.cbStdafx[1].Value(), vbChecked);

    // Each tab shows its own page.
    struct Case {
        long tab;
        const wchar_t* key;
        int page;
    };
    // Tabs count from 1 and pages from 0, and their order differs: tab 4 shows page 5, tab 5 shows
    // page 3. The first tab comes last, so its page is seen to come back after others were shown.
    for (const Case& c : {Case{2, L"tbCompiler", 1}, Case{4, L"tbResources", 5}, Case{5, L"tbDebug", 3},
                          Case{7, L"tbOle", 6}, Case{1, L"tbGeneral", 0}}) {
        dialog.tbStrip.SetSelectedItem(c.tab);
        EXPECT_EQ(dialog.tbStrip.SelectedItem()->Key(), c.key);
        // All seven pages are looked at, so a page left visible beside the chosen one fails the
        // test too.
        for (int page = 0; page < 7; ++page)
            EXPECT_EQ(IsWindowVisible(dialog.pctControls[page].hWnd()) != FALSE, page == c.page) << c.key;
    }
    EXPECT_EQ(dialog.tbStrip.Tabs(L"tbDebug").Tag, L"Options used when debuging");

    Click(dialog.cmdHelp);
    EXPECT_EQ(documents_.calls.back(), L"PresentHelpFile|0|");
}

TEST_F(frmProjPropsTest, OKWritesSettingsMakefileStdafxAndResourceScript)
{
    frmProjProps& dialog = Open();
    // This button is the console type, stored as CON. Choosing it also changes the linker line to
    // -mconsole, which is why the linker options have to report themselves as dirty.
    Click(dialog.rbProjType[2]);
    EXPECT_EQ(dialog.txtOutFilename.Text(), L"sample.EXE");
    EXPECT_TRUE(dialog.linkerOptions.Dirty());
    Click(dialog.cbStdafx[2]);
    // The first click clears the box and disables the title label with it. The second one checks
    // it again, so that OK writes the resource.rc read at the end.
    Click(dialog.cbCreateRes);
    EXPECT_FALSE(IsWindowEnabled(dialog.lblResTitle.hWnd()));
    Click(dialog.cbCreateRes);
    dialog.txtProgID.SetText(L"Hello");
    // The makefile written on opening is removed, so the one read after OK can only come from OK.
    std::filesystem::remove(Path("MingwMakefile"));

    Click(dialog.cmdOK);
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(Stored("MINGW32-Debug", "ProjectType"), "CON");
    EXPECT_NE(Stored("MINGW32-Debug", "Linker").find("-mconsole"), std::string::npos);
    EXPECT_EQ(Stored("MINGW32-Debug", "CreateSTDAFXFile"), "3");
    EXPECT_EQ(Stored("TLB_File", "ProgID"), "Hello");
    EXPECT_NE(ReadFile(Path("MingwMakefile")).find("-mconsole"), std::string::npos);
    const std::string stdafx = ReadFile(Path("stdafx.h"));
    EXPECT_TRUE(stdafx.starts_with("#ifndef PROJECT_STDAFX_FILE\r\n#define PROJECT_STDAFX_FILE\r\n#if _MSC_VER > 1000"));
    EXPECT_NE(stdafx.find("#include <velkast.h>\r\n#include \"include\\App.h\"\r\n#endif\r\n"), std::string::npos);
    EXPECT_TRUE(ReadFile(Path("resource.rc")).starts_with("//[[ Extern includes\r\n//]]\r\n"));
}

TEST_F(frmProjPropsTest, CancelWritesOnlyWhatTheSaveQuestionSaved)
{
    frmProjProps& dialog = Open();
    const std::string stdafx = ReadFile(Path("stdafx.h"));
    dialog.txtBuildCommand.SetText(L"make -k -f MingwMakefile");
    {
        // Changing the configuration with an unsaved edit raises the question. Yes stores the
        // first configuration before the fields show the second, whose folder is Release.
        velkast::testing::DialogResponder responder(L"", IDYES);
        dialog.cmbSettings.SetListIndex(1);
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].title, L"VelkCBuilder");
        EXPECT_EQ(responder.Boxes()[0].text, L"Do you want to save changes to configuration \"MINGW32-Debug\" ?");
    }
    EXPECT_EQ(dialog.txtTempFiles.Text(), L"Release");
    // Both copies are taken after the Yes, so they contain the saved command. The edits that
    // follow are the ones Cancel has to drop.
    const std::string settings = Settings();
    EXPECT_NE(settings.find("MakeCommand=make -k -f MingwMakefile"), std::string::npos);
    const std::string makefile = ReadFile(Path("MingwMakefile"));

    dialog.txtBuildCommand.SetText(L"nmake");
    Click(dialog.cbStdafx[2]);
    Click(dialog.rbProjType[1]);
    Click(dialog.cmdCancel);
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(Settings(), settings);
    EXPECT_EQ(ReadFile(Path("MingwMakefile")), makefile);
    EXPECT_EQ(ReadFile(Path("stdafx.h")), stdafx);
    EXPECT_FALSE(std::filesystem::exists(Path("resource.rc")));
}

TEST_F(frmProjPropsTest, NoKeepsTheStoredValuesButAChangedLineRegeneratesTheMakefile)
{
    frmProjProps& dialog = Open();
    const std::string settings = Settings();
    dialog.txtBuildCommand.SetText(L"make -k");
    // The mark is set without touching an option. It outlasts the No below: OK brings back the
    // deleted makefile, although the stored build command is still the old one.
    dialog.compilerOptions.SetDirty(true);
    velkast::testing::DialogResponder responder(L"", IDNO);
    dialog.cmbSettings.SetListIndex(1);
    EXPECT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(Settings(), settings);
    std::filesystem::remove(Path("MingwMakefile"));
    Click(dialog.cmdOK);
    EXPECT_TRUE(std::filesystem::exists(Path("MingwMakefile")));
    EXPECT_EQ(Stored("MINGW32-Debug", "MakeCommand"), "make -f MingwMakefile");
}

TEST_F(frmProjPropsTest, AddedConfigurationsInheritTheHandedOverValues)
{
    frmProjProps& dialog = Open();
    // Leaving the folder box is what hands its text over, so the focus goes in before the text is
    // set and moves on afterwards. "bin\" arrives as "bin".
    Focus(dialog.txtOutputDir.txt.hWnd());
    dialog.txtOutputDir.SetText(L"bin\\");
    Focus(dialog.txtBuildCommand.hWnd());
    {
        // The typer has to be running before the click, because the click does not return until
        // the input box has been answered.
        NameTyper typer(L"Profile");
        Click(dialog.cmdAddSettings);
        EXPECT_TRUE(typer.Answered());
    }
    EXPECT_EQ(Stored("MINGWConfigs", "Num"), "3");
    EXPECT_EQ(Stored("MINGWConfigs", "Config3"), "Profile");
    // The new configuration takes the value that was handed over but not yet saved, while the one
    // it started from keeps "Debug" in the file.
    EXPECT_EQ(Stored("Profile", "OutputDir"), "bin");
    EXPECT_EQ(Stored("MINGW32-Debug", "OutputDir"), "Debug");
    EXPECT_EQ(dialog.cmbSettings.ListCount(), 3);
    EXPECT_EQ(dialog.cmbSettings.Text(), L"Profile");

    // A name the build could not pass is refused with a message.
    const std::string settings = Settings();
    velkast::testing::DialogResponder responder(L"", IDOK);
    {
        // A configuration name travels inside double quotes, as in cfg="GCC Win32 - Debug", so a
        // quote within the name would end it early.
        NameTyper typer(L"My \"best\"");
        Click(dialog.cmdAddSettings);
    }
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_NE(responder.Boxes()[0].text.find(L"double quote"), std::wstring::npos);
    EXPECT_EQ(Settings(), settings);
}

TEST_F(frmProjPropsTest, AnUnknownProjectTypeSelectsNoButton)
{
    // The first opening writes the default settings. The dialog is unloaded before the type is
    // changed in the file, so that the second opening reads OCX from there.
    Open().Unload();
    SaveINILine(library_, "MINGW32-Debug", "ProjectType", "OCX");
    frmProjProps& dialog = Open();
    for (int button = 0; button < 4; ++button)
        EXPECT_FALSE(dialog.rbProjType[button].Value()) << button;
}

TEST_F(frmProjPropsTest, FoldersLoseATrailingBackslashWhenLeftExceptADriveRoot)
{
    frmProjProps& dialog = Open();
    struct Case {
        const wchar_t* typed;
        const char* stored;
    };
    // "obj\" loses its backslash, but "C:\" must keep it: "C:" alone means the current folder of
    // that drive and not its root.
    for (const Case& c : {Case{L"obj\\", "obj"}, Case{L"C:\\", "C:\\"}}) {
        Focus(dialog.txtTempFiles.txt.hWnd());
        dialog.txtTempFiles.SetText(c.typed);
        Focus(dialog.txtBuildCommand.hWnd());
        // The value is read from the model while the dialog is still open, so leaving the box is
        // enough to hand it over, without OK.
        EXPECT_EQ(dialog.Model().BackEnd().TempDir, c.stored);
    }
    dialog.tbStrip.SetSelectedItem(5);
    Focus(dialog.txtDebugExec.txt.hWnd());
    // An absolute path below the project folder is cut to its relative part when the box is left.
    // The folder typed as "Bin" comes back as "bin", while the file name keeps its capital.
    dialog.txtDebugExec.SetText(velkast::com::WideFromAnsi(Path("Bin\\App.exe")));
    Focus(dialog.txtDebugArgs.hWnd());
    EXPECT_EQ(dialog.txtDebugExec.Text(), L"bin\\App.exe");
    EXPECT_EQ(dialog.Model().BackEnd().DebugExecName, "bin\\App.exe");
}

TEST_F(frmProjPropsTest, CheckingOneDebugBoxClearsTheOther)
{
    frmProjProps& dialog = Open();
    // These are check boxes, which Windows does not make exclusive by itself; the second click has
    // to clear the first box through the dialog's own handling. The stored 0 and 1 show that OK
    // saves the pair in that state.
    Click(dialog.cbTracewin[0]);
    Click(dialog.cbTracewin[1]);
    EXPECT_NE(dialog.cbTracewin[0].Value(), vbChecked);
    EXPECT_EQ(dialog.cbTracewin[1].Value(), vbChecked);
    Click(dialog.cmdOK);
    EXPECT_EQ(Stored("MINGW32-Debug", "DebugStartConsole"), "0");
    EXPECT_EQ(Stored("MINGW32-Debug", "DebugStartSystemDebugger"), "1");
}

// The Compiler page shows the MinGW option panel with its categories; with
// VELKAST_SCENE_SECONDS set the dialog stays on the screen for a look.
TEST_F(frmProjPropsTest, TheCompilerPageShowsTheMinGWOptionPanel)
{
    frmProjProps& dialog = Open();
    dialog.tbStrip.SetSelectedItem(2);
    EXPECT_TRUE(IsWindowVisible(dialog.compilerOptions.lstCat.hWnd()));
    // LB_GETCOUNT answers LB_ERR, which is -1, on failure, so asking for more than 0 rules out an
    // error as well as an empty list.
    EXPECT_GT(SendMessageW(dialog.compilerOptions.lstCat.hWnd(), LB_GETCOUNT, 0, 0), 0);
    velkast::testing::HoldSceneOnScreen();
}

} // namespace
} // namespace cbuilder::win::testing
