// The export over real files with a recording project and builder: the
// files each design writes, where they go, what the project and the builder
// are told and in which order, Abort, the messages, and the export's refusals
// of names and pairings it cannot write safely.
#include "RecordingProject.h"
#include "ToolWindow.h"

#include "CompileResultAnswer.h"
#include "DialogResponder.h"
#include "ImportFolders.h"
#include "InstallDir.h"
#include "ProgressDialog.h"
#include "Programs.h"

#include <gtest/gtest.h>

#include <fstream>

namespace resimport_test {
namespace {

using velkast::testing::DialogResponder;

std::wstring Wide(const std::string& text)
{
    // Each char becomes one wchar_t without any code page, which is right for ASCII alone, such as
    // the test names that go through here.
    return std::wstring(text.begin(), text.end());
}

bool Exists(const std::string& path)
{
    // A folder counts as existing too, and any failure to read the attributes counts as not
    // existing.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class Export : public ::testing::Test {
protected:
    // The folder carries the running test's name, so the files of one test can't satisfy the
    // checks of another.
    Export()
        : output(Narrow(velkast::testing::MakeTemporaryFolder(
              L"export-" + Wide(::testing::UnitTest::GetInstance()->current_test_info()->name())))),
          project(L"C:\\proj\\app.vkp"), builder(project.calls)
    {
    }

    // Opens the compiled fixture in a window bound to the stand-ins, with
    // the output folder chosen.
    void OpenFixture(ToolWindow& tool, const char* res = RESIMPORT_FIXTURE_RES)
    {
        tool.Window().ImportResFile(res);
        tool.Window().lblDefDirName.SetCaption(output.c_str());
        // Whatever the import told the project is dropped, so the tests see the calls of the
        // export alone.
        project.calls.clear();
    }
    // Changes a design in the summary document directly, without the window's controls. The
    // design's name is an element name there: IDD_ABOUT with the child C_NAME gives the path
    // /ROOT/DIALOGS/IDD_ABOUT/C_NAME.
    void SetDesign(ToolWindow& tool, const std::string& design, const char* child, const char* text)
    {
        tool.Summary().GetDocument().SelectSingleNode(("/ROOT/DIALOGS/" + design + "/" + child).c_str()).SetText(text);
    }
    // Writes the IMPORT mark of each fixture design named here, 1 if it is in the list and 0 if
    // not, so an empty list unchecks them all. A name that is missing from the loop's list is
    // passed over without a message, so a design added to the fixture must be added here as well.
    void ImportOnly(ToolWindow& tool, const std::vector<std::string>& designs)
    {
        for (const char* name : {"DLG_100", "IDD_ABOUT", "IDD_LOWER", "IDD_NOFONT", "IDD_EXTENDED", "IDD_CLASSES",
                                 "IDD_LONGFACE"})
            SetDesign(tool, name, "IMPORT",
                      std::find(designs.begin(), designs.end(), name) != designs.end() ? "1" : "0");
    }
    std::vector<std::wstring> Members() const
    {
        std::vector<std::wstring> members;
        for (const ProjectCall& call : project.calls)
            members.push_back(call.member);
        return members;
    }

    std::string output;
    RecordingProject project;
    // Must be declared after project, because its constructor takes project's call list. Both
    // record into that one list, which lets a test check the order of project calls and builder
    // events together.
    RecordingBuilder builder;
};

std::vector<std::wstring> Texts(const std::vector<DialogResponder::Box>& boxes)
{
    std::vector<std::wstring> texts;
    for (const auto& box : boxes)
        texts.push_back(box.text);
    return texts;
}

TEST_F(Export, EveryDesignUncheckedIsNothingToExport)
{
    ToolWindow tool(&project, &builder);
    OpenFixture(tool);
    ImportOnly(tool, {});
    DialogResponder responder(L"");
    tool.Window().ExportDesigns();
    // The comparison covers the number of boxes as well, so no "Exported" message may follow this
    // one.
    EXPECT_EQ(Texts(responder.Boxes()), std::vector<std::wstring>{L"Nothing to export!"});
    EXPECT_TRUE(project.calls.empty());
}

TEST_F(Export, AFileIsAddedAndAnnouncedAndABareNameGoesIntoTheOutputFolder)
{
    ToolWindow tool(&project, &builder);
    OpenFixture(tool);
    ImportOnly(tool, {"IDD_ABOUT"});
    DialogResponder responder(L"");
    tool.Window().ExportDesigns();
    EXPECT_EQ(Texts(responder.Boxes()), std::vector<std::wstring>{L"Exported 1 dialog(s)"});
    for (const char* file : {"\\IDD_ABOUT.form", "\\IDD_ABOUT.dtx", "\\IDD_ABOUT.cpp", "\\IDD_ABOUT.h"})
        EXPECT_TRUE(Exists(output + file)) << file;
    // Three files with three calls each: files, Add and OnEvent. For the second file, i = 1, these
    // are calls 3, 4 and 5. The .dtx file is written too but never added to the project.
    ASSERT_EQ(project.calls.size(), 9u);
    const std::wstring kinds[] = {L"3", L"1", L"2"};
    const wchar_t* names[] = {L"IDD_ABOUT.form", L"IDD_ABOUT.cpp", L"IDD_ABOUT.h"};
    for (int i = 0; i < 3; ++i) {
        const ProjectCall& add = project.calls[3 * i + 1];
        const ProjectCall& event = project.calls[3 * i + 2];
        EXPECT_EQ(project.calls[3 * i].member, L"files");
        EXPECT_EQ(add.member, L"Add");
        // The kind of file goes to Add as a 16-bit integer but to OnEvent as a 32-bit one, so the
        // types are checked apart from the values, which read the same as text.
        EXPECT_EQ(add.types, (std::vector<VARTYPE>{VT_BSTR, VT_I2}));
        EXPECT_EQ(add.arguments[1], kinds[i]);
        EXPECT_EQ(event.member, L"OnEvent");
        EXPECT_EQ(event.types, (std::vector<VARTYPE>{VT_I4, VT_BSTR, VT_I4, VT_BSTR}));
        // The event repeats the very path that Add was given.
        EXPECT_EQ(event.arguments, (std::vector<std::wstring>{L"16", add.arguments[0], kinds[i], L""}));
    }
    // The form files go where the implementation goes.
    EXPECT_EQ(project.calls[1].arguments[0], names[0]);
    // The project is given the bare name from the design, although the file itself lies in the
    // output folder.
    EXPECT_EQ(project.calls[4].arguments[0], names[1]);
}

TEST_F(Export, AnImplementationFileWithAFolderTakesTheFormFilesBesideIt)
{
    // A second folder besides output, so that the place of a file tells which rule put it there.
    const std::string work = Narrow(velkast::testing::MakeTemporaryFolder(L"export-work"));
    ToolWindow tool(&project, nullptr);
    OpenFixture(tool);
    ImportOnly(tool, {"IDD_ABOUT"});
    // The class name gives the .form and .dtx files their name, while their folder comes from the
    // implementation file. That is why CDlgAbout.form is expected beside dlg.cpp.
    SetDesign(tool, "IDD_ABOUT", "C_NAME", "CDlgAbout");
    SetDesign(tool, "IDD_ABOUT", "IMPLEMENTATION", (work + "\\dlg.cpp").c_str());
    SetDesign(tool, "IDD_ABOUT", "DEFINITION", (work + "\\dlg.h").c_str());
    DialogResponder responder(L"");
    tool.Window().ExportDesigns();
    for (const char* file : {"\\CDlgAbout.form", "\\CDlgAbout.dtx", "\\dlg.cpp", "\\dlg.h"})
        EXPECT_TRUE(Exists(work + file)) << file;
    EXPECT_FALSE(Exists(output + "\\CDlgAbout.form"));
    // Without a builder the files are added and nobody is told.
    EXPECT_EQ(Members(), (std::vector<std::wstring>{L"files", L"Add", L"files", L"Add", L"files", L"Add"}));
}

TEST_F(Export, WithoutAProjectTheFilesAreWrittenAndNothingIsAdded)
{
    ToolWindow tool(nullptr, &builder);
    OpenFixture(tool);
    ImportOnly(tool, {"DLG_100", "IDD_ABOUT"});
    DialogResponder responder(L"");
    tool.Window().ExportDesigns();
    EXPECT_EQ(Texts(responder.Boxes()), std::vector<std::wstring>{L"Exported 2 dialog(s)"});
    EXPECT_TRUE(Exists(output + "\\DLG_100.cpp"));
    // The builder was passed to the window and records into the same list, so the empty list also
    // shows that no event was sent for files that no project took.
    EXPECT_TRUE(project.calls.empty());
}

TEST_F(Export, AbortDuringTheThirdDesignStopsBeforeItsFiles)
{
    ToolWindow tool(&project, &builder);
    OpenFixture(tool);
    ImportOnly(tool, {"DLG_100", "IDD_ABOUT", "IDD_LOWER", "IDD_NOFONT"});
    // The second design's last file added: the user presses Abort.
    project.files.onAdd = [&](const std::wstring& path) {
        if (path == L"IDD_LOWER.h")
            for (HWND window = FindWindowA(VELK_WINDOW_CLASS, nullptr); window;
                 window = FindWindowExA(nullptr, window, VELK_WINDOW_CLASS, nullptr))
                if (auto* progress = dynamic_cast<ProgressDialog*>(VelkWindow::FromHandle(window)))
                    PostMessageA(progress->cmdCancel.m_hWnd, BM_CLICK, 0, 0);
    };
    DialogResponder responder(L"");
    tool.Window().ExportDesigns();
    EXPECT_EQ(Texts(responder.Boxes()), std::vector<std::wstring>{L"Exported 2 dialog(s)"});
    // The compiled file holds IDD_ABOUT, IDD_LOWER and IDD_NOFONT in this
    // order, DLG_100 last.
    EXPECT_TRUE(Exists(output + "\\IDD_LOWER.h"));
    EXPECT_FALSE(Exists(output + "\\IDD_NOFONT.form"));
    EXPECT_FALSE(Exists(output + "\\DLG_100.form"));
}

TEST_F(Export, WithoutTheStylesFolderEveryDesignReportsTheLoadAndStillCounts)
{
    // The folder is renamed for this test and must be back for the next ones. Only EXPECT checks
    // may stand between the two renames, because a failed ASSERT would return from the test and
    // leave the folder away.
    const std::string styles = GetInstallDir() + "\\styles";
    ASSERT_TRUE(MoveFileA(styles.c_str(), (styles + ".away").c_str()));
    {
        ToolWindow tool(&project, &builder);
        OpenFixture(tool);
        ImportOnly(tool, {"DLG_100", "IDD_ABOUT"});
        DialogResponder responder(L"");
        tool.Window().ExportDesigns();
        // One message for each design and then the count of both: a failed load doesn't end the
        // export, unlike the refusals tested below.
        EXPECT_EQ(Texts(responder.Boxes()),
                  (std::vector<std::wstring>{L"Error while loading XML file. Check if you HD is full",
                                             L"Error while loading XML file. Check if you HD is full",
                                             L"Exported 2 dialog(s)"}));
        EXPECT_FALSE(Exists(output + "\\DLG_100.cpp"));
    }
    ASSERT_TRUE(MoveFileA((styles + ".away").c_str(), styles.c_str()));
}

TEST_F(Export, AClassNameThatIsNoCppNameIsRefusedBeforeItsFiles)
{
    ToolWindow tool(&project, &builder);
    OpenFixture(tool);
    ImportOnly(tool, {"DLG_100", "IDD_ABOUT"});
    // The blank, the quote and the text that looks like an option would split into several
    // arguments if this name were put on a command line.
    SetDesign(tool, "IDD_ABOUT", "C_NAME", "C Dlg\" -o x");
    // IDD_ABOUT comes first in the compiled file.
    DialogResponder responder(L"");
    tool.Window().ExportDesigns();
    EXPECT_EQ(Texts(responder.Boxes()),
              std::vector<std::wstring>{L"There was an error while importing the resource:\n"
                                        L"'C Dlg\" -o x' is not a legal C++ class name"});
    EXPECT_FALSE(Exists(output + "\\IDD_ABOUT.cpp"));
    // DLG_100 has a legal name but comes later, so its missing file shows that the refusal ends
    // the whole export and doesn't just skip one design.
    EXPECT_FALSE(Exists(output + "\\DLG_100.cpp"));
}

TEST_F(Export, AProjectThatFailsEndsTheExportNamingTheFile)
{
    ToolWindow tool(&project, &builder);
    OpenFixture(tool);
    ImportOnly(tool, {"DLG_100", "IDD_ABOUT"});
    // The result that the project's Add will return. The .form file is the first one added, so it
    // is the one that the message names.
    project.files.addResult = E_FAIL;
    DialogResponder responder(L"");
    tool.Window().ExportDesigns();
    const auto boxes = Texts(responder.Boxes());
    ASSERT_EQ(boxes.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // text for the error code behind the colon is left out of the comparison.
    EXPECT_EQ(boxes[0].rfind(L"There was an error while importing the resource:\nCan't add IDD_ABOUT.form to the project: ",
                             0),
              0u)
        << boxes[0];
    // What was written stays; the next design was not begun.
    EXPECT_TRUE(Exists(output + "\\IDD_ABOUT.form"));
    EXPECT_FALSE(Exists(output + "\\DLG_100.form"));
}

TEST_F(Export, AScriptsDesignsAreExportedWithTheirSymbolicNames)
{
    PathWithTools tools;
    // Answers the result window should the script fail to compile, so that the compiler's lines
    // appear in the message of the check below.
    CompileResultAnswer failedCompile;
    ToolWindow tool(&project, &builder);
    tool.Window().ImportRcFile((WithBackslashes(RESIMPORT_TOOL_DATA) + "\\designs.rc").c_str());
    ASSERT_EQ(tool.Text("/ROOT/IMPORT_TYPE"), "RC") << failedCompile.Output();
    tool.Window().lblDefDirName.SetCaption(output.c_str());
    // ImportOnly knows only the names of the compiled fixture. The script's other two designs are
    // left as the import marked them, and both are exported.
    SetDesign(tool, "IDD_THIRD", "IMPORT", "0");
    DialogResponder responder(L"");
    tool.Window().ExportDesigns();
    EXPECT_EQ(Texts(responder.Boxes()), std::vector<std::wstring>{L"Exported 2 dialog(s)"});
    std::ifstream form(output + "\\IDD_FIRST.form", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(form)), std::istreambuf_iterator<char>());
    // A compiled resource holds only the number of a control, so the symbol in the form shows that
    // the names from the parsed script reached the export.
    EXPECT_NE(text.find("IDC_NAME"), std::string::npos);
    EXPECT_TRUE(Exists(output + "\\IDD_SECOND.h"));
    EXPECT_FALSE(Exists(output + "\\IDD_THIRD.cpp"));
}

TEST_F(Export, ACompiledScriptWhoseDialogsDoNotPairWithTheParsedOnesIsRefused)
{
    // The script's dialogs in its order, and a compiler that writes them
    // sorted in the export.
    PathWithTools tools;
    ToolWindow tool(&project, &builder);
    const std::string script = WithBackslashes(RESIMPORT_TOOL_DATA) + "\\swapped.rc";
    tool.Window().ImportRcFile(script.c_str());
    // The import still runs the ordinary compiler. This order, IDD_ZETA first, is the one that the
    // export's compilation will contradict.
    ASSERT_EQ(tool.TreeTexts(), (std::vector<std::string>{"swapped.rc", "IDD_ZETA", "IDD_ALPHA"}));
    tool.Window().lblDefDirName.SetCaption(output.c_str());
    char path[4096] = "";
    GetEnvironmentVariableA("PATH", path, sizeof(path));
    // The folder goes in front of the Path, where its rc.exe is found before the real one. Doing
    // this after the import means that only the compilation made by the export comes out sorted.
    SetEnvironmentVariableA("PATH", (WithBackslashes(RESIMPORT_SORTED_RC_DIR) + ";" + path).c_str());
    DialogResponder responder(L"");
    tool.Window().ExportDesigns();
    // Restored before the checks, so that a failed one can't leave the sorting compiler on the
    // Path.
    SetEnvironmentVariableA("PATH", path);
    // Sorted by name, IDD_ALPHA comes first and meets the script's first dialog, IDD_ZETA. The
    // very first pair fails, so neither design gets a file.
    EXPECT_EQ(Texts(responder.Boxes()),
              std::vector<std::wstring>{L"There was an error while importing the resource:\n"
                                        L"The compiled dialog IDD_ALPHA does not match the script's dialog IDD_ZETA"});
    EXPECT_FALSE(Exists(output + "\\IDD_ZETA.form"));
    EXPECT_FALSE(Exists(output + "\\IDD_ALPHA.form"));
}

// Only the form import needs the converter registered, so the registration is kept out of the
// tests that use Export directly.
class FormExport : public Export {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(velkast::testing::RegisterServer(XML2VELK_DLL), 0); }
    static void TearDownTestSuite() { velkast::testing::UnregisterServer(XML2VELK_DLL); }
};

TEST_F(FormExport, AFormIsAddedBeforeItsCppFilesWhichTwoTransformsMake)
{
    ToolWindow tool(&project, &builder);
    const std::string form = output + "\\FRMGREETING.FRM";
    // The copy's name is in capitals while the files expected below are called frmGreeting, so the
    // check shows that they don't take the file's name as it stands.
    CopyFileA((TestDataFolder() + "\\vb\\frmGreeting.frm").c_str(), form.c_str(), FALSE);
    tool.Window().ImportVbForm(form.c_str());
    ASSERT_EQ(tool.Text("/ROOT/IMPORT_TYPE"), "FRM");
    tool.Window().lblDefDirName.SetCaption(output.c_str());
    // OpenFixture isn't used here, so the calls made during the import must be dropped by hand.
    project.calls.clear();
    DialogResponder responder(L"");
    tool.Window().ExportDesigns();
    const auto boxes = Texts(responder.Boxes());
    ASSERT_EQ(boxes.size(), 1u);
    // Only the start is compared; the reminder that follows in the same box is left open.
    EXPECT_EQ(boxes[0].rfind(L"Exported 1 form(s)\nDO NOT FORGET", 0), 0u);
    std::vector<std::wstring> added;
    for (const ProjectCall& call : project.calls)
        if (call.member == L"Add")
            added.push_back(call.arguments[0] + L" " + call.arguments[1]);
    EXPECT_EQ(added, (std::vector<std::wstring>{L"frmGreeting.form 3", L"frmGreeting.cpp 1",
                                                L"frmGreeting.h 2"}));
    std::ifstream implementation(output + "\\frmGreeting.cpp", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(implementation)), std::istreambuf_iterator<char>());
    // The comment block shows that the form's own code was appended to the implementation after
    // the transforms had written it.
    EXPECT_NE(text.find("This is commented VB code found in the form"), std::string::npos);
}

} // namespace
} // namespace resimport_test
