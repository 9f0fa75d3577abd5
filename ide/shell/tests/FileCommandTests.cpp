// The File menu's document commands with real code windows and the real
// class tree: files written on disk, the save dialog and the message boxes
// answered by message.
#include "clsDocuments.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "frmProjectEx.h"
#include "MSubclass.h"
#include "StartUp.h"

#include "Application.h"
#include "ComApartment.h"
#include "DialogResponder.h"
#include "DispatchDriver.h"
#include "Programs.h"
#include "Screen.h"

#include <gtest/gtest.h>

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace velkast::shell;
using namespace velkast::documents;
using velkast::com::DispatchDriver;
using velkast::com::Variant;
using velkast::testing::DialogResponder;
namespace fs = std::filesystem;

namespace {

// Becomes the application's title in SetUp, so the message box titles and the main caption can be
// compared with a known prefix.
const wchar_t kTitle[] = L"VelkastShellTests";

// Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an empty
// text, so the checks on its beginning fail instead of throwing.
std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code window, the workspace window and the main window of one test,
// with a copy of the sample source in a folder of its own.
class FileCommands : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, because the windows need their controls
    // registered before they can create them. A failed registration leaves at once, without
    // turning subclassing on.
    static void SetUpTestSuite()
    {
        ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
        ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
        ASSERT_EQ(velkast::testing::RegisterServer(SCANREP_DLL), 0);
        EnableSubclassing();
    }
    void SetUp() override
    {
        velkast::forms::App().Title = kTitle;
        folder = velkast::testing::MakeTemporaryFolder(L"shell file commands");
        // The current folder is moved away first, since Windows will not delete a folder that is
        // some process's current one. Leftovers of an earlier run then go, so the copy below meets
        // no existing file.
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(folder);
        fs::create_directories(folder);
        source = folder / "hello.cpp";
        fs::copy_file(fs::path(SHELL_TEST_DATA) / "hello.cpp", source);
        main.Show();
        workspace.Load();
        workspace.Init();
    }
    void TearDown() override
    {
        {
            // A window left with changes asks to save them as it closes.
            DialogResponder responder(L"");
            // The code windows go before the workspace and the main window, all while the
            // responder is alive to answer their questions; without it a modal box would wait for
            // a user.
            Documents().UnloadAll();
            workspace.Unload();
            main.Unload();
        }
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        // Windows does not delete a file marked read-only, so the mark has to go before the folder
        // can. In the tests that make no such file the call fails harmlessly into the ignored
        // error code, as the error codes here keep the clean-up from throwing.
        fs::permissions(folder / "readonly.cpp", fs::perms::owner_write, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    // Opens the file the way the shell does, lets the pending messages run so that the new window
    // becomes active, then takes the main window's active form. If that is no code window it
    // throws, which fails the test, as a reference has no null to return.
    frmDocument& OpenSource(const fs::path& file)
    {
        Documents().OpenExternalFile(file.wstring());
        velkast::forms::DoEvents();
        auto* code = dynamic_cast<frmDocument*>(main.GetActiveForm());
        if (!code)
            throw std::runtime_error("no code window is active");
        return *code;
    }
    // Changes the first line of the code window's text.
    static void EditFirstLine(frmDocument& code, const wchar_t* text)
    {
        // The control counts lines from 1. The call goes through its dispatch interface by name,
        // as a script's would.
        DispatchDriver(code.tBox.Dispatch()).Call(L"SetLine", {Variant(1L), Variant(text)});
    }
    // Answers the dialog with the given name, or cancels it when the name is empty, and returns
    // the message boxes met on the way. The responder has to exist before the click, because the
    // click does not return until the modal dialog is closed.
    std::vector<DialogResponder::Box> SaveAsAnswering(const std::wstring& name)
    {
        DialogResponder responder(name);
        main.mnuFileSaveAs_Click();
        EXPECT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Save file as..."});
        return responder.Boxes();
    }

    // Declared ahead of the windows so that COM is set up before they are built and, as members
    // are destroyed in reverse order, left after they are gone.
    velkast::testing::ComApartment apartment;
    fs::path folder, source;
    frmMain main;
    frmProjectEx workspace;
};

}

TEST_F(FileCommands, SaveWritesTheActiveCodeWindowsFile)
{
    frmDocument& code = OpenSource(source);
    EditFirstLine(code, L"// Changed and saved.");
    main.mnuFileSave_Click();
    const std::string saved = FileText(source);
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means that the text begins with these words. The other tests use the same check.
    EXPECT_EQ(saved.rfind("// Changed and saved.", 0), 0u) << saved;
    EXPECT_NE(saved.find("#include <stdio.h>"), std::string::npos) << "the rest of the text follows";
    EXPECT_EQ(velkast::forms::Screen::MousePointer(), velkast::forms::vbDefault);
}

TEST_F(FileCommands, CtrlSInTheEditorSavesItsFile)
{
    frmDocument& code = OpenSource(source);
    EditFirstLine(code, L"// Saved by its shortcut.");
    // The first child of the code window takes the key message, as the focused editor would.
    const HWND editor = GetWindow(code.hWnd(), GW_CHILD);
    ASSERT_NE(editor, nullptr);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // A posted key message does not change the keyboard state, so Ctrl is marked as held by hand;
    // 0x80 is the bit for a key that is down. It must stay set until DoEvents has handled the
    // message.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    // Posted instead of sent, so that the key passes through the message loop, where shortcuts are
    // looked for. The last argument is a repeat count of 1.
    PostMessageW(editor, WM_KEYDOWN, 'S', 1);
    velkast::forms::DoEvents();
    // Ctrl is let go again, or later input on this thread would still see it held.
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(FileText(source).rfind("// Saved by its shortcut.", 0), 0u);
}

TEST_F(FileCommands, SaveAsWritesTheNewFileThenRenamesTheWindow)
{
    frmDocument& code = OpenSource(source);
    EditFirstLine(code, L"// Saved under a new name.");
    const fs::path target = folder / "renamed.cpp";
    SaveAsAnswering(target.wstring());
    EXPECT_EQ(FileText(target).rfind("// Saved under a new name.", 0), 0u);
    // The caption is the new file's bare name, without the star that marks unsaved changes, while
    // m_FileName holds the full path.
    EXPECT_EQ(code.Caption(), L"renamed.cpp");
    EXPECT_EQ(code.m_FileName, target.wstring());
    EXPECT_EQ(FileText(source).rfind("// A small source", 0), 0u) << "the old file stays as it was";
}

TEST_F(FileCommands, SaveAsKeepsTheNameWhenCancelledOrTheTargetCannotBeWritten)
{
    frmDocument& code = OpenSource(source);
    EditFirstLine(code, L"// Not to be saved.");
    const std::wstring caption = code.Caption();
    // The edit has added the star. The two failed attempts below must leave this caption alone,
    // star included, as the changes are still unsaved.
    EXPECT_EQ(caption, L"hello.cpp *");

    EXPECT_TRUE(SaveAsAnswering(L"").empty()) << "cancelled";
    EXPECT_EQ(code.Caption(), caption);
    EXPECT_EQ(velkast::forms::Screen::MousePointer(), velkast::forms::vbDefault);

    // Another program holds the target open without sharing it.
    const fs::path locked = folder / "locked.cpp";
    std::ofstream(locked, std::ios::binary) << "// locked\n";
    // A share mode of 0 makes other attempts to open the file fail until the handle is closed. The
    // file is written first because OPEN_EXISTING does not create it.
    HANDLE holder = CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const std::vector<DialogResponder::Box> boxes = SaveAsAnswering(locked.wstring());
    // Closed before the checks, since FileText could not open the file either while it is held and
    // would return an empty text.
    CloseHandle(holder);
    EXPECT_EQ(boxes.size(), 1u) << "only the dialog's question whether to replace the file";
    EXPECT_EQ(code.Caption(), caption);
    EXPECT_EQ(code.m_FileName, source.wstring());
    EXPECT_EQ(FileText(locked), "// locked\n");
}

TEST_F(FileCommands, SaveAsRefusesAReadOnlyTargetWithItsMessage)
{
    frmDocument& code = OpenSource(source);
    const std::wstring caption = code.Caption();
    const fs::path readOnly = folder / "readonly.cpp";
    std::ofstream(readOnly, std::ios::binary) << "// read only\n";
    // Write permission is taken from owner, group and others alike, because Windows has a single
    // read-only mark, which one remaining write permission would keep off.
    fs::permissions(readOnly, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    const std::vector<DialogResponder::Box> boxes = SaveAsAnswering(readOnly.wstring());
    // Stops here when no box came up, as back() on an empty list is undefined. The last box is the
    // one compared, so a question from the dialog before it does not matter.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, std::wstring(kTitle) + L" - Read Only File");
    EXPECT_EQ(boxes.back().text, L"File '" + readOnly.wstring() +
                                     L"' is marked as read only. You can not save changes to this file");
    EXPECT_EQ(code.Caption(), caption);
    EXPECT_EQ(FileText(readOnly), "// read only\n");
}

TEST_F(FileCommands, SaveAllWritesEveryChangedDocumentAndTheProjectFile)
{
    const fs::path other = folder / "other.cpp";
    fs::copy_file(source, other);
    const fs::path project = folder / "demo.vkp";
    // Makes the project through the tree control, which names it but does not write its file; the
    // tests below see the file appear when the project is saved.
    DispatchDriver(workspace.tView.Dispatch()).Call(L"NewProject", {Variant(project.wstring()), Variant(0L), Variant(0L)});
    ASSERT_EQ(workspace.ProjectFileName(), project.wstring());

    EditFirstLine(OpenSource(source), L"// first changed");
    // Opening the second file makes its window the active one, so the first document is saved only
    // if Save All goes beyond the active window.
    EditFirstLine(OpenSource(other), L"// second changed");
    main.mnuFileSaveAll_Click();
    EXPECT_EQ(FileText(source).rfind("// first changed", 0), 0u);
    EXPECT_EQ(FileText(other).rfind("// second changed", 0), 0u);
    EXPECT_TRUE(fs::exists(project));
}

TEST_F(FileCommands, WithTheObjectViewerOnTopSaveDoesNothingAndSaveAllStillWritesTheProject)
{
    frmDocument& code = OpenSource(source);
    EditFirstLine(code, L"// only Save All writes this");
    const fs::path project = folder / "demo.vkp";
    // The project gives Save All something to write even though the form on top is no document.
    DispatchDriver(workspace.tView.Dispatch()).Call(L"NewProject", {Variant(project.wstring()), Variant(0L), Variant(0L)});

    velkast::forms::Form viewer(L"frmObjectExplorer",
                                velkast::forms::FormDesign{L"Object Viewer", 0, 0, 4000, 3000, velkast::forms::vbSizable, true});
    viewer.Tag = L"viewer";
    viewer.Show();
    // With no code window set as active, the main window falls back to the viewer; the next check
    // makes sure of it, or the rest would test the wrong form.
    main.SetActiveForm(nullptr);
    ASSERT_EQ(main.GetActiveForm(), &viewer);
    // Clicking the menu itself brings its entries up to date for the form on top: Save As is
    // greyed, while Save stays enabled and does nothing.
    main.mnuFile.Click();
    EXPECT_TRUE(main.mnuFileSave.Enabled());
    EXPECT_FALSE(main.mnuFileSaveAs.Enabled());

    main.mnuFileSave_Click();
    // The source still begins with its old first line and the project has no file, so Save wrote
    // neither.
    EXPECT_EQ(FileText(source).rfind("// A small source", 0), 0u);
    EXPECT_FALSE(fs::exists(project));
    main.mnuFileSaveAll_Click();
    EXPECT_TRUE(fs::exists(project));
    viewer.Unload();
}

TEST_F(FileCommands, OpenAsksForAFileAndOpensItInACodeWindowOrAsTheProject)
{
    {
        DialogResponder responder(source.wstring());
        main.mnuFileOpen_Click();
        EXPECT_EQ(responder.FileDialogTitles(), std::vector<std::wstring>{L"Open a file"});
    }
    velkast::forms::DoEvents();
    auto* code = dynamic_cast<frmDocument*>(main.GetActiveForm());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->m_FileName, source.wstring());

    const fs::path project = folder / "demo.vkp";
    DispatchDriver(workspace.tView.Dispatch()).Call(L"NewProject", {Variant(project.wstring()), Variant(0L), Variant(0L)});
    // The project is written and then closed, so that the name checked after the second Open can
    // come from that file alone and not from the project made here.
    ASSERT_TRUE(workspace.SaveProject());
    workspace.CloseProject();
    {
        DialogResponder responder(project.wstring());
        main.mnuFileOpen_Click();
    }
    EXPECT_EQ(workspace.ProjectFileName(), project.wstring());
    EXPECT_EQ(main.Caption(), std::wstring(kTitle) + L" - " + workspace.ProjectName());
    EXPECT_TRUE(main.Children().empty()) << "opening a project closes the code windows";
}

TEST_F(FileCommands, AMissingProjectOnTheCommandLineReachesTheProjectRoad)
{
    const std::wstring missing = (folder / "missing.vkp").wstring();
    DialogResponder responder(L"");
    ParseCommandLine(missing);
    const std::vector<DialogResponder::Box> boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The command line is lower-cased before its files are looked for, so the message shows the
    // path in small letters whatever the temporary folder's spelling.
    std::wstring lower = missing;
    for (wchar_t& c : lower)
        c = towlower(c);
    EXPECT_EQ(boxes[0].text, L"Project '" + lower + L"' can't be loaded!");
    EXPECT_EQ(boxes[0].title, kTitle);
    // A project that fails to load must not leave its name behind in the workspace.
    EXPECT_EQ(workspace.ProjectFileName(), L"");
}

TEST_F(FileCommands, DroppedFilesOpenInCodeWindows)
{
    const fs::path second = folder / "dropped two.h";
    fs::copy_file(source, second);
    // The names as the shell lists them: each ended by a null, the list by another.
    const std::wstring names = source.wstring() + L'\0' + second.wstring() + L'\0' + L'\0';
    const size_t bytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    // GHND gives movable, zeroed memory, so the drop point and the remaining DROPFILES fields are
    // zero without being set.
    HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    // The offset from the start of the block to the names, which follow the structure directly;
    // drop + 1 is the same place. fWide says that they are wide characters.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::copy(names.begin(), names.end(), reinterpret_cast<wchar_t*>(drop + 1));
    GlobalUnlock(memory);
    // By the rules of WM_DROPFILES the receiver releases the memory with DragFinish, so it is not
    // freed here.
    SendMessageW(main.hWnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    velkast::forms::DoEvents();
    std::vector<std::wstring> captions;
    for (velkast::forms::Form* child : main.Children())
        captions.push_back(child->Caption());
    // Sorted so that the check does not depend on the order in which the main window lists its
    // children.
    std::sort(captions.begin(), captions.end());
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"dropped two.h", L"hello.cpp"}));
}

TEST_F(FileCommands, CommandLineOpensCodeWindowsUnderLowerCasedJoinedNames)
{
    std::ofstream(folder / "my file.cpp") << "int main() { return 0; }\n";
    const std::wstring upper = (folder / "MY FILE.CPP").wstring();
    // The blank inside the name splits it into MY and FILE.CPP, which have to be joined again to
    // find the file. missing.txt names no file and opens no window.
    ParseCommandLine(upper + L" missing.txt");
    const std::vector<velkast::forms::Form*> children = main.Children();
    ASSERT_EQ(children.size(), 1u);
    // The window is titled with the file's name, as the command line spelt it.
    EXPECT_EQ(children[0]->Caption(), L"my file.cpp");
    EXPECT_EQ(children[0]->Tag, L"doc");
}


TEST_F(FileCommands, CommandLineTableOverRealFiles)
{
    // Blanks in the folder would join the arguments into one name.
    const fs::path folder = fs::temp_directory_path() / "velkast_shell_table";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::wstring eleven;
    for (int n = 1; n <= 11; ++n) {
        const std::filesystem::path file = folder / ("f" + std::to_string(n) + ".cpp");
        std::ofstream(file) << "// " << n << "\n";
        // Joins f1.cpp to f11.cpp with single blanks, one argument more than the command line
        // takes, so f11.cpp is left out and ten windows open.
        eleven += (n > 1 ? L" " : L"") + file.wstring();
    }
    const std::wstring first = (folder / "f1.cpp").wstring();
    struct Case { std::wstring commandLine; size_t windows; };
    const Case cases[] = {
        {eleven, 10u},                        // only the first ten arguments count
        {L"\"" + first + L"\"", 0u},          // the quotation marks are part of the name
        {L"\t" + first + L"  ", 1u},          // blanks and tabs only separate
        {(folder / "missing.cpp").wstring(), 0u},
    };
    for (const Case& c : cases) {
        ParseCommandLine(c.commandLine);
        EXPECT_EQ(main.Children().size(), c.windows) << c.commandLine;
        // Closes the windows of this case, so that the next count starts from none.
        Documents().UnloadAll();
    }
    fs::remove_all(folder);
}

namespace {

// The texts written into the status bar's windows, as its window procedure sees them.
std::vector<std::wstring> statusTexts;

// Called for messages sent to windows of the hooked thread before their window procedures get
// them. It copies the text at once, because the sender's pointer need not outlive the message, and
// passes the call on whether or not it recorded anything.
LRESULT CALLBACK RecordStatusTexts(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == SB_SETTEXTW && message->lParam) {
        wchar_t className[64] = {};
        GetClassNameW(message->hwnd, className, 64);
        // SB_SETTEXTW lies in the range of numbers that each window class uses for itself. Without
        // the class check, another control's message could have its lParam read as a text.
        if (std::wstring(className) == STATUSCLASSNAMEW)
            statusTexts.push_back(reinterpret_cast<const wchar_t*>(message->lParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}

TEST_F(FileCommands, RefreshShowsItsStatusAndReparsesAChangedFile)
{
    const fs::path project = folder / "demo.vkp";
    DispatchDriver tree(workspace.tView.Dispatch());
    tree.Call(L"NewProject", {Variant(project.wstring()), Variant(0L), Variant(0L)});
    Variant files;
    ASSERT_TRUE(SUCCEEDED(tree.Get(L"files", files)));
    ASSERT_EQ(files.Get().vt, VT_DISPATCH);
    DispatchDriver model(files.Get().pdispVal);
    // Adding the file parses it, which is why main is found below before any refresh.
    ASSERT_TRUE(SUCCEEDED(model.Call(L"Add", {Variant(source.wstring()), Variant(1L)})));
    // True when the call succeeds and hands back an object. A function that is not known may come
    // back as a null object, so the type alone is not enough.
    const auto defines = [&model](const wchar_t* function) {
        Variant found;
        return SUCCEEDED(model.Call(L"FindFunction", {Variant(function), Variant(1L)}, &found)) &&
               found.Get().vt == VT_DISPATCH && found.Get().pdispVal;
    };
    EXPECT_TRUE(defines(L"main"));
    EXPECT_FALSE(defines(L"added"));
    // Changes the file behind the model's back. The new function can be found only after the file
    // is read again.
    std::ofstream(source, std::ios::app) << "\nint added(void)\n{\n    return 1;\n}\n";

    statusTexts.clear();
    // Limited to this thread, and with no module handle because the procedure is in this program.
    // It is removed right after the click, so that the list holds the refresh's texts alone.
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, RecordStatusTexts, nullptr, GetCurrentThreadId());
    main.mnuViewRefresh.Click();
    UnhookWindowsHookEx(hook);
    ASSERT_FALSE(statusTexts.empty());
    EXPECT_NE(std::find(statusTexts.begin(), statusTexts.end(), L"Rebuilding class view..."), statusTexts.end());
    // The status must end on Ready, or the bar would go on announcing work that is done.
    EXPECT_EQ(statusTexts.back(), L"Ready");
    EXPECT_TRUE(defines(L"added"));
    EXPECT_TRUE(defines(L"main"));
}
