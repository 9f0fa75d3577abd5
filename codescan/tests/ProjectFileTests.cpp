// The project file: exact bytes, a golden round trip, the version table,
// damaged and cut files that load nothing, long texts, the backup, the
// all-or-nothing save and the names that Load stores.
#include "ModelDump.h"
#include "TestSupport.h"
#include "TreeViewCore.h"
#include "clsBinaryFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace codescan::test {
namespace {

// Checks the saved project from both sides: bytes built with Str and Num are loaded by
// TreeViewCore, and projects it saves are compared as bytes. Dump turns a loaded project into text
// for the golden comparison, and ProjectBody builds one record in the layout of each version.
// Failing input is loaded over a project that is already open, so a half-finished load would show.
// Such a load clears the file name, and that empty name is what stops a later save from writing
// over the file.
std::string Dump(TreeViewCore& project)
{
    std::ostringstream out;
    DumpProject(out, project);
    return out.str();
}

TEST(ProjectFile, EmptyProjectIsWrittenAsMagicLanguageIdAndZero)
{
    ScratchFolder folder;
    TreeViewCore project;
    project.NewProject(folder.File("Empty.vkp"), LANGUAGE_JAVA, -32767);
    ASSERT_TRUE(project.Save());
    const std::string expected = Str("VELKAST1.2") + Num(1) + Num(-32767) + Num(0);
    // Ten letters of magic and four numbers of four bytes each: the length of the magic, the
    // language, the id and the file count.
    EXPECT_EQ(expected.size(), 26u);
    EXPECT_EQ(ReadBytes(folder.File("Empty.vkp")), expected);
}

TEST(ProjectFile, RichProjectRoundTripsByteIdentical)
{
    ScratchFolder folder;
    const std::string golden = ReadBytes(DataPath("rich.vkp"));
    WriteBytes(folder.File("Rich.vkp"), golden);

    TreeViewCore project;
    ASSERT_TRUE(project.Load(folder.File("Rich.vkp")));
    // The dump shows that the content was understood; the byte comparison after saving shows that
    // nothing was lost or reordered on the way.
    EXPECT_EQ(Dump(project), ReadBytes(DataPath("rich.txt")));
    // Loading must not mark a file as changed, and neither must the save below.
    for (const auto& file : project.files().Files().Items())
        EXPECT_FALSE(file->Dirty);

    ASSERT_TRUE(project.SaveComplete());
    EXPECT_EQ(ReadBytes(folder.File("Rich.vkp")), golden);
    for (const auto& file : project.files().Files().Items())
        EXPECT_FALSE(file->Dirty);
}

// One file record with one class holding one function, as each version writes it.
std::string ProjectBody(int version)
{
    std::string body = Num(77) + Num(1); // id, file count
    // Name, kind, number of classes, user id and user data of the file.
    body += Str("a.cpp") + Num(FILETYPE_IMPLEMENTATION) + Num(1) + Num(5) + Str("file data");
    // Version 1.2 added this flag. Files without it load with present content switched on, as the
    // version table expects.
    if (version >= 12)
        body += Num(0); // present content: false
    body += Str("CA") + Num(9) + Str("") + Num(0) + Num(0) + Num(1);
    body += Str("Run") + Num(4) + Num(PUBLIC_SCOPE) + Num(0) + Str("");
    // Parameters are stored from version 1.1 on. The legacy layout passes -1 and so gets neither
    // addition.
    if (version >= 11)
        body += Str("(int x)");
    return body;
}

// The bytes of one file and the values expected after loading them.
struct VersionCase {
    const char* name;
    std::string bytes;
    bool loads;
    long language;
    const char* params;
    bool presentContent;
};

TEST(ProjectFile, VersionTable)
{
    // Numbered versions start with the magic and then the language. The legacy row has no magic:
    // its first number, -40000, is the language itself.
    const VersionCase cases[] = {
        {"1.0", Str("VELKAST1.0") + Num(2) + ProjectBody(10), true, 2, "", true},
        {"1.1", Str("VELKAST1.1") + Num(2) + ProjectBody(11), true, 2, "(int x)", true},
        {"1.2", Str("VELKAST1.2") + Num(2) + ProjectBody(12), true, 2, "(int x)", false},
        {"later versions read as 1.2", Str("VELKAST2.0") + Num(2) + ProjectBody(12), true, 2, "(int x)", false},
        {"legacy", Num(-40000) + ProjectBody(-1), true, -40000, "", true},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        WriteBytes(folder.File("v.vkp"), c.bytes);
        TreeViewCore project;
        ASSERT_EQ(project.Load(folder.File("v.vkp")), c.loads);
        EXPECT_EQ(project.Language(), c.language);
        EXPECT_EQ(project.ID, 77);
        auto file = project.files().item(1);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->UserData, "file data");
        EXPECT_EQ(file->UserId, 5);
        EXPECT_EQ(file->PresentContent(), c.presentContent);
        // Classes are found ignoring case: the file says "CA".
        auto cls = file->GetClass("ca");
        ASSERT_TRUE(cls);
        EXPECT_EQ(cls->EndLine, 9);
        auto run = cls->func(1);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->Params, c.params);
        // The key is the name and the parameters in capitals without blanks, so "(int x)" gives
        // "RUN(INTX)". Version 1.0 and legacy files store no parameters, which leaves "RUN".
        EXPECT_EQ(run->KeyVal, std::string("RUN") + (c.params[0] ? "(INTX)" : ""));
    }
}

TEST(ProjectFile, RefusedStartsLeaveNoFileName)
{
    struct Refused {
        const char* name;
        std::string bytes;
    };
    // The first number is either the length of the magic or a legacy language. -32768 is refused
    // although the version table loads -40000. The wrong magic has the right length and differs in
    // one letter.
    const Refused cases[] = {
        {"first number 0", Num(0) + Num(0) + Num(0)},
        {"first number 5", Num(5) + Num(0) + Num(0)},
        {"first number -32768", Num(-32768) + Num(0) + Num(0)},
        {"wrong magic", Str("VELKASX1.2") + Num(0) + Num(0) + Num(0)},
        {"empty file", ""},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        WriteBytes(folder.File("r.vkp"), c.bytes);
        TreeViewCore project;
        EXPECT_FALSE(project.Load(folder.File("r.vkp")));
        EXPECT_EQ(project.FileName(), "");
        EXPECT_EQ(project.files().Count(), 0);
    }
}

// A file that does not exist leaves even the old file name in place, unlike one that exists but
// fails to load.
TEST(ProjectFile, MissingFileChangesNothing)
{
    ScratchFolder folder;
    TreeViewCore project;
    project.NewProject("C:\\Proj\\Old.vkp", LANGUAGE_C, 3);
    EXPECT_FALSE(project.Load(folder.File("absent.vkp")));
    EXPECT_EQ(project.FileName(), "C:\\Proj\\Old.vkp");
    EXPECT_EQ(project.ID, 3);
}

// A project that was open when a load failed: the load changes none of it
// and shows nothing, but leaves no file name to save under.
class FailedLoad {
public:
    FailedLoad()
    {
        // The tree is attached after NewProject, so the recorded calls come from the load alone.
        project.NewProject("C:\\Proj\\Old.vkp", LANGUAGE_BASIC, 7);
        project.SetTree(&tree);
    }
    ~FailedLoad() { project.SetTree(nullptr); }

    void ExpectNothingChanged()
    {
        // The one thing a failed load changes. The project name below must survive although the
        // file name is gone.
        EXPECT_EQ(project.FileName(), "");
        EXPECT_EQ(project.files().Count(), 0);
        EXPECT_EQ(project.Language(), LANGUAGE_BASIC);
        EXPECT_EQ(project.ID, 7);
        EXPECT_EQ(project.GetProjectName(), "Old");
        // The message is built only when the check fails, so front is never called on an empty
        // list.
        EXPECT_TRUE(tree.calls.empty()) << tree.calls.front();
    }

    // Declared before the project, so it is destroyed after it.
    RecordingTree tree;
    TreeViewCore project;
};

TEST(ProjectFile, DamagedFilesFailAndChangeNothing)
{
    // Ends just before the file count, which each case adds in its own way.
    const std::string header = Str("VELKAST1.2") + Num(0) + Num(1);
    // A complete record with one class and one variable. Cases that put it first break only
    // afterwards, so a loader that stored records as it read them would leave a file behind.
    const std::string goodFile = Str("a.cpp") + Num(1) + Num(1) + Num(0) + Str("") + Num(-1) + Str("CA") + Num(0) +
                                 Str("") + Num(0) + Num(1) + Str("m_n") + Num(3) + Num(1) + Num(0) + Str("") +
                                 Str("int") + Num(0);
    struct Damaged {
        const char* name;
        std::string bytes;
    };
    const Damaged cases[] = {
        {"file count beyond the file", header + Num(30000)},
        {"file count above 16 bits", header + Num(40000)},
        {"negative file count", header + Num(-3)},
        {"text running past the end", header + Num(2) + goodFile + Num(5000) + std::string(40, 'z')},
        {"class count beyond the file",
         header + Num(2) + goodFile + Str("b.cpp") + Num(1) + Num(20000) + Num(0) + Str("") + Num(-1)},
        {"kind outside 16 bits", header + Num(1) + Str("a.cpp") + Num(70000) + Num(0) + Num(0) + Str("") + Num(-1)},
        {"second file record missing", header + Num(2) + goodFile},
        {"file count missing", header},
        {"file count cut short", header + Num(1).substr(0, 2)},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        WriteBytes(folder.File("d.vkp"), c.bytes);
        // Fresh for each case, because the failed load clears the file name.
        FailedLoad failed;
        EXPECT_FALSE(failed.project.Load(folder.File("d.vkp")));
        failed.ExpectNothingChanged();
    }
}

TEST(ProjectFile, EveryCutOfARealProjectAnswersFalseAndChangesNothing)
{
    ScratchFolder folder;
    const std::string whole = ReadBytes(SamplePath("sample.vkp"));
    // 26 bytes is the size of an empty project, so the sample must hold at least some content to
    // cut through.
    ASSERT_GT(whole.size(), 26u);
    std::vector<size_t> cutsThatLoaded;
    // Runs from the empty file up to one byte short of the whole.
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("cut after " + std::to_string(length) + " bytes");
        WriteBytes(folder.File("cut.vkp"), whole.substr(0, length));
        FailedLoad failed;
        // Collects the lengths instead of stopping, so one run lists every cut that was wrongly
        // accepted.
        if (failed.project.Load(folder.File("cut.vkp")))
            cutsThatLoaded.push_back(length);
        failed.ExpectNothingChanged();
    }
    EXPECT_EQ(cutsThatLoaded, std::vector<size_t>{});

    // The uncut file must load; otherwise the cuts above might fail for a reason that has nothing
    // to do with their length.
    WriteBytes(folder.File("whole.vkp"), whole);
    TreeViewCore project;
    ASSERT_TRUE(project.Load(folder.File("whole.vkp")));
    EXPECT_EQ(project.files().Count(), 3);
}

// The IDE closes the project after a failed load, and closing saves: the
// file that failed must come through that unchanged.
TEST(ProjectFile, AFailedLoadThenCloseLeavesTheFileAsItWas)
{
    const std::string whole = ReadBytes(SamplePath("sample.vkp"));
    struct Failing {
        const char* name;
        std::string bytes;
    };
    // One file never was a project; the other starts like one and breaks off halfway.
    const Failing cases[] = {
        {"a text file", "Notes of the meeting\r\n- ship the sample project\r\n"},
        {"a damaged project", whole.substr(0, whole.size() / 2)},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        WriteBytes(folder.File("x.vkp"), c.bytes);
        TreeViewCore project;
        // Switched on so that a save that did go through would also leave a backup to be found.
        project.CreateBackup = true;
        EXPECT_FALSE(project.Load(folder.File("x.vkp")));
        // Refused because the failed load left no file name. CloseProject saves as well and must
        // be stopped by the same rule.
        EXPECT_FALSE(project.Save());
        project.CloseProject();
        EXPECT_EQ(ReadBytes(folder.File("x.vkp")), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(folder.File("x.vkp.bak")));
    }
}

TEST(ProjectFile, OverlongTextIsCutSoTheRestOfTheFileReadsBack)
{
    ScratchFolder folder;
    WriteBytes(folder.File("a.txt"), "");
    WriteBytes(folder.File("b.txt"), "");
    {
        // The first project is gone before the second loads, so what is checked below can only
        // come from the file.
        TreeViewCore project;
        project.NewProject(folder.File("Long.vkp"), LANGUAGE_C, 0);
        // Longer than MaxTextLength, so only that many letters come back.
        project.files().Add(folder.File("a.txt"), FILETYPE_NOPARSE)->UserData = std::string(32000, 'x');
        project.files().Add(folder.File("b.txt"), FILETYPE_NOPARSE)->UserId = 42;
        ASSERT_TRUE(project.Save());
    }
    TreeViewCore project;
    ASSERT_TRUE(project.Load(folder.File("Long.vkp")));
    ASSERT_EQ(project.files().Count(), 2);
    EXPECT_EQ(project.files().item(1)->UserData, std::string(clsBinaryFile::MaxTextLength, 'x'));
    // This record follows the long text. If the stored length and the bytes written disagreed, its
    // name and user id would be read from the wrong place.
    EXPECT_EQ(project.files().item(2)->RelativeFilename(), "b.txt");
    EXPECT_EQ(project.files().item(2)->UserId, 42);
}

TEST(ProjectFile, BackupKeepsThePreviousFile)
{
    ScratchFolder folder;
    // Not a valid project, which does not matter: NewProject does not read it, and the backup must
    // hold the same bytes.
    WriteBytes(folder.File("P.vkp"), "previous");
    TreeViewCore project;
    project.NewProject(folder.File("P.vkp"), LANGUAGE_C, 0);
    project.CreateBackup = true;
    ASSERT_TRUE(project.Save());
    EXPECT_EQ(ReadBytes(folder.File("P.vkp.bak")), "previous");
    // The new file is an empty project, hence 26 bytes.
    EXPECT_EQ(ReadBytes(folder.File("P.vkp")).size(), 26u);
}

TEST(ProjectFile, FailedWriteLeavesTheOldProjectWhole)
{
    ScratchFolder folder;
    WriteBytes(folder.File("P.vkp"), "previous");
    // The temporary file cannot be created where a folder of its name stands.
    std::filesystem::create_directory(folder.File("P.vkp.tmp"));
    TreeViewCore project;
    project.NewProject(folder.File("P.vkp"), LANGUAGE_C, 0);
    // The new content goes to the temporary file first, so a failure there leaves the project file
    // untouched.
    EXPECT_FALSE(project.Save());
    EXPECT_EQ(ReadBytes(folder.File("P.vkp")), "previous");

    // Here the folder itself does not exist, and the save must answer false again.
    project.NewProject(folder.File("missing/P.vkp"), LANGUAGE_C, 0);
    EXPECT_FALSE(project.Save());
}

TEST(ProjectFile, LoadTakesNamesAndFolderFromTheFile)
{
    ScratchFolder folder;
    WriteBytes(folder.File("MyApp.Test.vkp"), Str("VELKAST1.2") + Num(0) + Num(0) + Num(0));
    TreeViewCore project;
    ASSERT_TRUE(project.Load(folder.File("MyApp.Test.vkp")));
    // The name ends at the first dot, and only its first letter stays a capital: "MyApp.Test.vkp"
    // gives "Myapp".
    EXPECT_EQ(project.GetProjectName(), "Myapp");
    EXPECT_EQ(project.ProjectFolder(), folder.Path());
    // Load also makes the project folder the current folder.
    EXPECT_EQ(std::filesystem::current_path().string() + "/", folder.Path());
    // The current folder belongs to the whole process, so it is moved out of the scratch folder
    // before the test ends.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
}

// FileName holds the name part as the directory entry writes it and the
// folder as typed; a bare name or a relative folder is completed with the
// current folder, so that no change of folder moves the project.
TEST(ProjectFile, LoadStoresTheEntrysNameAndACompleteFolder)
{
    ScratchFolder folder;
    ScratchFolder elsewhere;
    const std::string empty = Str("VELKAST1.2") + Num(0) + Num(0) + Num(0);
    WriteBytes(folder.File("MyApp.vkp"), empty);

    TreeViewCore upper;
    // Typed in capitals, the name must still find the entry, even where file names are case
    // sensitive, and take over its spelling.
    ASSERT_TRUE(upper.Load(folder.File("MYAPP.VKP")));
    EXPECT_EQ(upper.FileName(), folder.File("MyApp.vkp"));

    std::filesystem::current_path(folder.Path());
    TreeViewCore bare;
    ASSERT_TRUE(bare.Load("MyApp.vkp"));
    EXPECT_EQ(bare.FileName(), folder.File("MyApp.vkp"));
    // The changed id makes the saved bytes differ from the ones loaded, so the check below proves
    // which file was written.
    bare.ID = 9;
    // Moves away between loading and saving; a name kept bare would now save into the other
    // folder.
    std::filesystem::current_path(elsewhere.Path());
    ASSERT_TRUE(bare.Save());
    EXPECT_EQ(ReadBytes(folder.File("MyApp.vkp")), Str("VELKAST1.2") + Num(0) + Num(9) + Num(0));
    EXPECT_FALSE(std::filesystem::exists(elsewhere.File("MyApp.vkp")));

    std::filesystem::create_directory(folder.File("sub"));
    WriteBytes(folder.File("sub/Rel.vkp"), empty);
    // Set again because the current folder is still the other one, and the relative name must be
    // completed from here.
    std::filesystem::current_path(folder.Path());
    TreeViewCore relative;
    ASSERT_TRUE(relative.Load("sub/Rel.vkp"));
    EXPECT_EQ(relative.FileName(), folder.File("sub/Rel.vkp"));
    relative.ID = 4;
    ASSERT_TRUE(relative.Save());
    EXPECT_EQ(ReadBytes(folder.File("sub/Rel.vkp")), Str("VELKAST1.2") + Num(0) + Num(4) + Num(0));
    std::filesystem::current_path(std::filesystem::temp_directory_path());
}

TEST(ProjectFile, CloseProjectSavesAndEmpties)
{
    ScratchFolder folder;
    WriteBytes(folder.File("a.txt"), "");
    TreeViewCore project;
    project.NewProject(folder.File("C.vkp"), LANGUAGE_BASIC, 5);
    project.files().Add(folder.File("a.txt"), FILETYPE_NOPARSE);
    // Saves without being asked, then resets the id to -1 and clears the name and the files.
    project.CloseProject();
    EXPECT_EQ(project.ID, -1);
    EXPECT_EQ(project.FileName(), "");
    EXPECT_EQ(project.files().Count(), 0);

    // The same object must be able to load again after closing. The language and the file come
    // back only if the save came before the emptying.
    ASSERT_TRUE(project.Load(folder.File("C.vkp")));
    EXPECT_EQ(project.Language(), LANGUAGE_BASIC);
    EXPECT_EQ(project.files().Count(), 1);
}

} // namespace
} // namespace codescan::test
