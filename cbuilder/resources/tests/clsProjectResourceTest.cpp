// The project resource service under Wine: a real CodeScan project with
// resource.rc, resource.h and Res\main.ico, the script compiled by "rc"
// (the tool bridge in the builder's tool folder) through the console's
// rcConsole, file times set with SetFileTime.
#include "clsProjectResource.h"

#include "mdlINIFile.h"

#include "BuildHost.h"
#include "FileTimes.h"

#include <windows.h>
#include <olectl.h>

#include <filesystem>

namespace cbuilder::resources {
namespace {

using win::testing::BuildHostTest;

// The text stops after the POPUP line, with no BEGIN for the menu or the popup. The test using it
// keeps the compiler out, so that the reader is the one to refuse it.
const char refusedScript[] = "// A menu without its block.\r\n"
                             "#include \"resource.h\"\r\n"
                             "IDR_MAIN MENU DISCARDABLE\r\n"
                             "    POPUP \"&File\"\r\n";
// The stray commas are on the fifth line, and a test looks for "resource.rc:5:" in the pane.
// Adding or removing a line above them changes that number.
const char syntaxErrorScript[] = "#include \"resource.h\"\r\n"
                                 "IDI_MAIN ICON DISCARDABLE \"Res\\\\main.ico\"\r\n"
                                 "STRINGTABLE\r\n"
                                 "BEGIN\r\n"
                                 "    1 \"one\" ,, ,\r\n"
                                 "END\r\n";
// The copied project has one icon, so a count of 2 shows that this script was really read.
// IDI_SECOND is expected to have no number in resource.h.
const char twoIconScript[] = "#include \"resource.h\"\r\n"
                             "IDI_MAIN ICON DISCARDABLE \"Res\\\\main.ico\"\r\n"
                             "IDI_SECOND ICON DISCARDABLE \"Res\\\\main.ico\"\r\n";

class ProjectResourceTest : public BuildHostTest {
protected:
    // The project must exist before files are copied into its folder and added to it. The service
    // is made last because it takes the library, the console and the driver over the pane.
    void SetUp() override
    {
        BuildHostTest::SetUp();
        NewProject("demo.vkp");
        win::testing::CopyFolder(std::string(RESOURCE_TEST_DATA) + "\\project", folder_);
        AddFile("resource.rc", 4);
        AddFile("resource.h", 2);
        documents_ = win::DispatchDriver(&pane_);
        resource_ = std::make_unique<clsProjectResource>(library_, console_, documents_);
    }
    void TearDown() override
    {
        // The service goes first, while the library and console it was built on still exist. A
        // program left running, such as the "pause" of one test, is stopped before the base class
        // tears down.
        resource_.reset();
        if (console_->rcConsole.IsRunning())
            console_->rcConsole.StopProgram();
        BuildHostTest::TearDown();
    }

    // Negative hours lie in the past; 1.0 / 60 is one minute ahead of now.
    void SetWriteTime(const std::string& name, double hoursFromNow)
    {
        EXPECT_TRUE(velkast::testing::SetLastWriteTime(Path(name), hoursFromNow)) << name;
    }
    // Joins the two halves of the file time into one number, so that times can be compared with <
    // and >. A file that is missing answers 0, which the tests use as "not compiled".
    std::uint64_t WriteTime(const std::string& name)
    {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExA(Path(name).c_str(), GetFileExInfoStandard, &data))
            return 0;
        return (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
               data.ftLastWriteTime.dwLowDateTime;
    }
    // Writes the script with both files' times set before now: resource.res
    // newer, so that nothing is compiled.
    void WriteUncompiledScript(const std::string& content)
    {
        WriteFile(Path("resource.rc"), content);
        // An existing resource.res keeps its content and an empty one is made only if there is
        // none. The times are set after both writes, since writing a file would bring its time
        // back to now.
        if (WriteTime("resource.res") == 0)
            WriteFile(Path("resource.res"), "");
        SetWriteTime("resource.rc", -2);
        SetWriteTime("resource.res", -1);
    }
    bool PaneHolds(const std::string& part) const
    {
        for (const std::string& line : pane_.lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    win::DispatchDriver documents_;
    // Holds nothing until SetUp has run, and is emptied in TearDown before the objects it works
    // with go.
    std::unique_ptr<clsProjectResource> resource_;
};

// The copied folder has no resource.res, so the first load has to compile. The numbers 101 and 128
// are not in the script but come from the symbols in resource.h.
TEST_F(ProjectResourceTest, AFirstLoadCompilesTheScriptAndTakesTheNumbersOfTheHeader)
{
    ASSERT_TRUE(resource_->LoadProjectResource()) << ::testing::PrintToString(pane_.lines);
    EXPECT_GT(WriteTime("resource.res"), 0u);
    EXPECT_TRUE(PaneHolds("Compiling resource file"));
    clsResEdit& model = resource_->m_res;
    ASSERT_EQ(model.m_icons.Count(), 1);
    EXPECT_EQ(model.m_icons.Item(1).Name, "IDI_MAIN");
    EXPECT_EQ(model.m_icons.Item(1).Numeric, 101);
    EXPECT_TRUE(PictureObject(model.m_icons.Item(1).icon()));
    ASSERT_NE(model.m_menus.Find("IDR_MAIN"), nullptr);
    EXPECT_EQ(model.m_menus.Find("IDR_MAIN")->Numeric, 128);
}

TEST_F(ProjectResourceTest, FilesOlderThanTheLoadAreNeitherCompiledNorReadUntilInvalidated)
{
    ASSERT_TRUE(resource_->LoadProjectResource());
    // The script on disk now has two icons, but both files carry times one and two hours back,
    // before the load above. The service goes by times and not by content, so the model stays at
    // one icon.
    WriteUncompiledScript(twoIconScript);
    const std::uint64_t compiled = WriteTime("resource.res");
    pane_.lines.clear();

    EXPECT_TRUE(resource_->LoadProjectResource());
    EXPECT_EQ(resource_->m_res.m_icons.Count(), 1);
    EXPECT_EQ(WriteTime("resource.res"), compiled);
    EXPECT_TRUE(pane_.lines.empty());

    // As after a project was opened or closed.
    resource_->Invalidate();
    // Invalidate empties the model at once; the next load fills it again. That load reads the
    // script without compiling, because resource.res is still newer than it.
    EXPECT_EQ(resource_->m_res.m_icons.Count(), 0);
    EXPECT_TRUE(resource_->LoadProjectResource());
    EXPECT_EQ(resource_->m_res.m_icons.Count(), 2);
    EXPECT_EQ(WriteTime("resource.res"), compiled);
}

TEST_F(ProjectResourceTest, AScriptEditedOutsideIsCompiledAndReadAgain)
{
    ASSERT_TRUE(resource_->LoadProjectResource());
    // The compiled file is put an hour back and the script a minute ahead. The script is then
    // clearly newer than both resource.res and the first load, even if the whole test runs within
    // one tick of the file clock.
    SetWriteTime("resource.res", -1);
    WriteFile(Path("resource.rc"), twoIconScript);
    SetWriteTime("resource.rc", 1.0 / 60);
    const std::uint64_t compiled = WriteTime("resource.res");

    EXPECT_TRUE(resource_->LoadProjectResource());
    EXPECT_GT(WriteTime("resource.res"), compiled);
    EXPECT_EQ(resource_->m_res.m_icons.Count(), 2);
    // A name without a value in the header is given -1 as its number, and the icon is still
    // loaded.
    EXPECT_EQ(resource_->m_res.m_icons.Item(2).Numeric, -1);
}

TEST_F(ProjectResourceTest, ACompilerErrorShowsThePaneAndKeepsTheModel)
{
    ASSERT_TRUE(resource_->LoadProjectResource());
    WriteFile(Path("resource.rc"), syntaxErrorScript);
    SetWriteTime("resource.rc", 1.0 / 60);
    // Cleared here so that a pane found shown afterwards must have been brought up by this load.
    pane_.shown = false;

    EXPECT_FALSE(resource_->LoadProjectResource());
    EXPECT_TRUE(pane_.shown);
    EXPECT_TRUE(PaneHolds("resource.rc:5:")) << ::testing::PrintToString(pane_.lines);
    // A failed compile ends the load before the model is replaced, so the icon and menu of the
    // first load are still there.
    EXPECT_EQ(resource_->m_res.m_icons.Count(), 1);
    EXPECT_NE(resource_->m_res.m_menus.Find("IDR_MAIN"), nullptr);
}

TEST_F(ProjectResourceTest, WithoutAResourceCompilerOrWithTheConsoleBusyTheScriptIsReadAsItIs)
{
    // Only Windows' own folders on the Path: no rc.
    SaveOption(library_, OPTION_EXEPATH, "C:\\windows\\system32");
    // A missing compiler is no failure: the load succeeds and fills the model, and only
    // resource.res is not made.
    EXPECT_TRUE(resource_->LoadProjectResource());
    EXPECT_EQ(WriteTime("resource.res"), 0u);
    EXPECT_EQ(resource_->m_res.m_icons.Count(), 1);

    // The tools folder is put back, which leaves the busy console as the sole reason not to
    // compile. Without Invalidate the model of the first load could satisfy the checks.
    SaveOption(library_, OPTION_EXEPATH, win::testing::toolsFolder);
    resource_->Invalidate();
    // "pause" waits for a key, so the console is still busy while the load runs; TearDown stops
    // it.
    ASSERT_TRUE(console_->rcConsole.StartProgram("cmd /c pause", folder_));
    EXPECT_TRUE(resource_->LoadProjectResource());
    EXPECT_EQ(WriteTime("resource.res"), 0u);
    EXPECT_EQ(resource_->m_res.m_icons.Count(), 1);
}

TEST_F(ProjectResourceTest, AScriptTheReaderRefusesAnswersFalseWithItsLineInThePane)
{
    // With resource.res newer than the script no compile is due, and the refusal comes from the
    // reader.
    WriteUncompiledScript(refusedScript);
    pane_.shown = false;
    EXPECT_FALSE(resource_->LoadProjectResource());
    EXPECT_TRUE(pane_.shown);
    ASSERT_FALSE(pane_.lines.empty());
    // rfind with position 0 tests only the beginning: the message must start with the script's
    // full path and a colon.
    EXPECT_EQ(pane_.lines[0].rfind(Path("resource.rc") + ":", 0), 0u) << pane_.lines[0];
    EXPECT_EQ(resource_->m_res.m_menus.Count(), 0);
}

TEST_F(ProjectResourceTest, NoResourceScriptInTheProjectAnswersFalseAndLeavesTheModel)
{
    ASSERT_TRUE(resource_->LoadProjectResource());
    // The new project has had no files added, so there is no script to load. The answer is false,
    // and the model of the former project is left as it was.
    NewProject("other.vkp");
    EXPECT_FALSE(resource_->LoadProjectResource());
    EXPECT_EQ(resource_->m_res.m_icons.Count(), 1);
}

// A script without an "#include" gets one for its new symbols, as its first
// line, and the header joins the project once.
TEST_F(ProjectResourceTest, SymbolsWithoutAnIncludeBringTheHeaderIntoTheProjectOnce)
{
    NewProject("fresh.vkp");
    // Without the header on disk, saving has to create it as well as add it to the project.
    std::filesystem::remove(Path("resource.h"));
    WriteUncompiledScript("IDI_MAIN ICON DISCARDABLE \"Res\\\\main.ico\"\r\n");
    AddFile("resource.rc", 4);
    ASSERT_TRUE(resource_->LoadProjectResource());
    clsResEdit& model = resource_->m_res;
    // The first round brings in the include line and the header; the second must find both and add
    // only its symbol. Symbols are numbered from their index, so index 1 gives "101".
    for (const char* symbol : {"IDI_MAIN", "IDI_OTHER"}) {
        model.m_includes.FileName = "resource.h";
        const std::int32_t index = model.m_includes.count() + 1;
        model.m_includes.SetCount(index);
        model.m_includes.SetAt(index, symbol, std::to_string(100 + index));
        model.m_includes.Dirty = true;
        model.Dirty = true;
        ASSERT_EQ(model.Save(), "");
    }
    const std::string script = ReadFile(Path("resource.rc"));
    EXPECT_EQ(script.rfind("#include \"resource.h\"", 0), 0u) << script;
    // The search starts at position 1 to step over the include at the start of the script; any hit
    // would be a second one.
    EXPECT_EQ(script.find("#include", 1), std::string::npos) << script;
    ProjectFiles& files = library_.projectTree->files();
    int headers = 0;
    // Each comparison adds 1 or 0, so the sum is how often the header is listed in the project.
    for (std::int32_t index = 1; index <= files.Count(); ++index)
        headers += files.Item(index)->FileName() == Path("resource.h");
    EXPECT_EQ(headers, 1);
    EXPECT_NE(ReadFile(Path("resource.h")).find("IDI_OTHER"), std::string::npos);
}

} // namespace
} // namespace cbuilder::resources
