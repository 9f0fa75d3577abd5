// The builder's small file helpers, its folder lister, its editor and window
// helpers, and the marked areas and settings accessors built on them.
#include "CFindFiles.h"
#include "UtilsEditor.h"
#include "UtilsFiles.h"
#include "UtilsMarkedAreas.h"
#include "UtilsProjectSettings.h"

#include "NativeLibrary.h"

#include <algorithm>
#include <filesystem>

namespace cbuilder::testing {
namespace {

using UtilsFilesTest = NativeLibraryTest;

// Reading drops one line break from the end: text with two breaks comes back with one. A file that
// is nothing but a line break is returned whole, and a missing file reads as an empty string.
TEST_F(UtilsFilesTest, SaveAndReadWholeFiles)
{
    EXPECT_TRUE(SaveAsFile(*os_, Path("a.txt"), "text\r\n"));
    EXPECT_EQ(ReadFileAsString(*os_, Path("a.txt")), "text");
    EXPECT_TRUE(SaveAsFile(*os_, Path("a.txt"), "text\r\n\r\n"));
    EXPECT_EQ(ReadFileAsString(*os_, Path("a.txt")), "text\r\n");
    EXPECT_TRUE(SaveAsFile(*os_, Path("a.txt"), "\r\n"));
    EXPECT_EQ(ReadFileAsString(*os_, Path("a.txt")), "\r\n");
    EXPECT_EQ(ReadFileAsString(*os_, Path("missing.txt")), "");
    EXPECT_TRUE(FileExists(*os_, Path("a.txt")));
    // Saving an empty text succeeds, yet FileExists then answers false, just as it does for a
    // missing file. Callers cannot use it to tell the two apart.
    EXPECT_TRUE(SaveAsFile(*os_, Path("empty.txt"), ""));
    EXPECT_FALSE(FileExists(*os_, Path("empty.txt")));
    EXPECT_FALSE(FileExists(*os_, Path("missing.txt")));
    // Missing folders are not created on the way; the save reports failure.
    EXPECT_FALSE(SaveAsFile(*os_, Path("no\\such\\folder.txt"), "x"));
}

// The new text goes first to a side file named like the target plus .~new, and the target is
// replaced only after that. Blocking the side file must therefore leave the old text in place.
TEST_F(UtilsFilesTest, AFailedSaveLeavesTheOldFile)
{
    WriteFile(Path("keep\\file.txt"), "old");
    // The temporary file cannot be made (a folder holds its name).
    std::filesystem::create_directory(Native(Path("keep\\file.txt.~new")));
    EXPECT_FALSE(SaveAsFile(*os_, Path("keep\\file.txt"), "new"));
    EXPECT_EQ(ReadFile(Path("keep\\file.txt")), "old");
}

TEST_F(UtilsFilesTest, EmptyFilesAndFolderLists)
{
    // With true a new file gets four zero bytes, with false it gets none. A file that already
    // exists keeps its content, even with true.
    CreateEmptyFile(*os_, Path("zero.bin"), true);
    EXPECT_EQ(ReadFile(Path("zero.bin")), std::string(4, '\0'));
    CreateEmptyFile(*os_, Path("plain.bin"), false);
    EXPECT_EQ(ReadFile(Path("plain.bin")), "");
    WriteFile(Path("kept.bin"), "data");
    CreateEmptyFile(*os_, Path("kept.bin"), true);
    EXPECT_EQ(ReadFile(Path("kept.bin")), "data");

    std::filesystem::create_directories(Native(Path("list\\A")));
    std::filesystem::create_directories(Native(Path("list\\B")));
    WriteFile(Path("list\\c.txt"), "");
    CFindFiles finder(*os_);
    // Slot 0 of the answer is an empty string, so the folders count from 1: two folders give a
    // size of 3. The plain file c.txt is left out, and a trailing backslash on the path changes
    // nothing.
    std::vector<std::string> folders = finder.FindDir(Path("list"));
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], "");
    // The file system promises no order, so the names are sorted before they are compared, leaving
    // slot 0 alone.
    std::sort(folders.begin() + 1, folders.end());
    EXPECT_EQ(folders[1], "A");
    EXPECT_EQ(folders[2], "B");
    EXPECT_EQ(finder.FindDir(Path("list\\")).size(), 3u);
    // This vector holds one empty string. An empty folder and a missing one give the same answer,
    // so the caller sees no error for the latter.
    EXPECT_EQ(finder.FindDir(Path("list\\A")), std::vector<std::string>(1));
    EXPECT_EQ(finder.FindDir(Path("missing")), std::vector<std::string>(1));
}

TEST_F(UtilsFilesTest, EditorSelectionAndHelp)
{
    RecordingEditor editor;
    // For the comparison a tab equals four blanks and the line break at the end does not count.
    // The new text therefore matches the selection: the answer is false and nothing is written.
    editor.selection = "a    b";
    EXPECT_FALSE(ReplaceTextBoxSelection("a\tb\r\n", editor));
    EXPECT_EQ(editor.selectionWrites, 0);
    // The control character is gone from the selection that results.
    EXPECT_TRUE(ReplaceTextBoxSelection("new\x01", editor));
    EXPECT_EQ(editor.selection, "new");
    // Number and topic are passed on as they are, even when one is 0 or empty, and are recorded as
    // number:topic.
    PresentFormHelp(library_, 0, "topic");
    PresentFormHelp(library_, 77, "");
    EXPECT_EQ(documents_->helpShown, (std::vector<std::string>{"0:topic", "77:"}));
}

TEST_F(UtilsFilesTest, GetDocSavedAnswersTheEditorOrReports)
{
    MemoryProjectFile file(Path("a.cpp"), "a.cpp", FILETYPE_IMPLEMENTATION);
    // No saved editor is a normal answer, not an error: the message list at the end of the test
    // has no entry for this call.
    EXPECT_EQ(GetDoc_Saved(library_, &file), nullptr);
    documents_->savedEditor = std::make_shared<RecordingEditor>();
    documents_->savedEditor->selection = "sel";
    // The caller owns the editor it gets. A unique_ptr cannot take over from the shared_ptr kept
    // by the fixture, so this is a separate object that answers with the same selection.
    std::unique_ptr<Editor> editor = GetDoc_Saved(library_, &file);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->SelText(), "sel");
    // From here on fetching the editor fails. The failure does not reach the caller: it becomes a
    // null answer and one message that names the file.
    documents_->failGetFileSaved = true;
    EXPECT_EQ(GetDoc_Saved(library_, &file), nullptr);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Error in GetDoc_Saved Object required (0) on line 0\r\nfile=" + Path("a.cpp")}));
}

// A class whose member list and end line are set directly by the test. The other answers are
// fixed, and looking a member up by name finds nothing.
class ClassWithMembers : public ClassObject {
public:
    std::vector<MemberItem> members;
    std::int32_t endLine = 0;
    std::string Name() override { return "CView"; }
    std::string UserData() override { return {}; }
    void SetUserData(const std::string&) override {}
    std::int32_t CountFunc() override { return static_cast<std::int32_t>(members.size()); }
    // Indexes count from 1, up to CountFunc. For 0 or an index past the end, at() throws, so a
    // wrong loop bound shows up as a failed test.
    MemberItem func(std::int32_t index) override { return members.at(index - 1); }
    std::optional<MemberItem> func(const std::string&) override { return std::nullopt; }
    bool SetFuncUserId(const std::string&, std::int32_t) override { return false; }
    bool HasFunc(const std::string&) override { return false; }
    std::int32_t EndLine() override { return endLine; }
};

TEST(UtilsEditor, PlaceForADeclaration)
{
    ClassWithMembers cls;
    // The first number of a member is matched against the second argument, and the lowest line
    // among the matches is the answer. For 3 the candidates are 40000 and 20, so 20 wins although
    // it is listed later.
    cls.members = {{1, 10, "A"}, {3, 40000, "B"}, {3, 20, "C"}, {2, 30, "D"}};
    EXPECT_EQ(FindPlaceForDeclaration(cls, 1, false), 10);
    EXPECT_EQ(FindPlaceForDeclaration(cls, 3, true), 20);
    cls.members = {{1, 10, "A"}, {1, 12, "B"}};
    cls.endLine = 40;
    // No member matches 2. The negative sign tells the caller so, and the number is the end line
    // of the class, 40.
    EXPECT_EQ(FindPlaceForDeclaration(cls, 2, false), -40);
    cls.endLine = 0;
    // Without an end line the place is one past the last member's line: 12 + 1 = 13, again
    // negative.
    EXPECT_EQ(FindPlaceForDeclaration(cls, 2, false), -13);
}

// Adds form.h to the open project without writing it to disk. A test that needs the file's text
// writes it first; the others work through a window or expect the failure.
class MarkedAreasTest : public NativeLibraryTest {
protected:
    void SetUp() override
    {
        NativeLibraryTest::SetUp();
        OpenProject("demo.vkp");
        file_ = project_->AddStored("form.h", FILETYPE_DEFINITION);
    }
    std::shared_ptr<MemoryProjectFile> file_;
};

TEST_F(MarkedAreasTest, AnOpenWindowGetsTheAreaAndIsReleased)
{
    auto visible = std::make_shared<RecordingWindow>(true);
    // Open windows are found by path. While one is registered, the replacement goes to its editor
    // and not to the file on disk.
    documents_->openWindows[Path("form.h")] = visible;
    ReplaceInFile(library_, file_.get(), "//[[ Controls", "//]]", "int a;", false);
    EXPECT_TRUE(visible->editor.frozen);
    EXPECT_EQ(visible->editor.areaReplacements, (std::vector<std::string>{"//[[ Controls|//]]|int a;"}));
    EXPECT_EQ(visible->saves, 0);
    // The last argument decides whether a visible window is saved: false left saves at 0, true
    // brings it to 1.
    ReplaceInFile(library_, file_.get(), "//[[ Controls", "//]]", "int b;", true);
    EXPECT_EQ(visible->saves, 1);
    // Two calls, two releases: a window that was fetched has to be given back each time, saved or
    // not.
    EXPECT_EQ(documents_->released, (std::vector<std::string>(2, Path("form.h"))));

    auto invisible = std::make_shared<RecordingWindow>(false);
    // A window that is not visible is saved even though the last argument is false, and its editor
    // is not frozen.
    documents_->openWindows[Path("form.h")] = invisible;
    ReplaceInFile(library_, file_.get(), "//[[ Controls", "//]]", "int c;", false);
    EXPECT_FALSE(invisible->editor.frozen);
    EXPECT_EQ(invisible->saves, 1);
    // Nothing here wrote form.h, which shows that the disk path was not used as well.
    EXPECT_FALSE(Exists(Path("form.h")));
}

TEST_F(MarkedAreasTest, OnDiskTheAreaIsReplacedAndTheFileParsed)
{
    const std::string before = "class A\r\n{\r\n//[[ Controls\r\nold\r\n//]]\r\n};\r\n";
    WriteFile(Path("form.h"), before);
    // Only the lines between the markers change; the marker lines stay. The new text has no line
    // break at its end, and one is added so that the closing marker keeps its own line.
    ReplaceInFile(library_, file_.get(), "//[[ Controls", "//]]", "int a;\r\nint b;", false);
    const std::string after = "class A\r\n{\r\n//[[ Controls\r\nint a;\r\nint b;\r\n//]]\r\n};\r\n";
    EXPECT_EQ(ReadFile(Path("form.h")), after);
    EXPECT_EQ(file_->updates, 1);
    // The same text a second time makes no difference to the file, so it is not parsed again and
    // updates stays at 1.
    ReplaceInFile(library_, file_.get(), "//[[ Controls", "//]]", "int a;\r\nint b;", false);
    EXPECT_EQ(ReadFile(Path("form.h")), after);
    EXPECT_EQ(file_->updates, 1);
    EXPECT_FALSE(Exists(Path("form.h.~new")));
}

TEST_F(MarkedAreasTest, OnDiskAMissingMarkerChangesNothing)
{
    WriteFile(Path("form.h"), "no markers\r\n");
    // Without the markers there is no area to replace, so the file is neither rewritten nor
    // parsed, even when saving is asked for.
    ReplaceInFile(library_, file_.get(), "//[[ Controls", "//]]", "x", true);
    EXPECT_EQ(ReadFile(Path("form.h")), "no markers\r\n");
    EXPECT_EQ(file_->updates, 0);
    // A null file is accepted and ignored. A file that is listed in the project but has neither a
    // window nor a copy on disk throws instead.
    ReplaceInFile(library_, nullptr, "//[[ Controls", "//]]", "x", true);
    auto missing = project_->AddStored("missing.h", FILETYPE_DEFINITION);
    EXPECT_THROW(ReplaceInFile(library_, missing.get(), "a", "b", "c", false), std::exception);
}

TEST_F(MarkedAreasTest, SettingsKeysOfTheOpenProject)
{
    // Before anything is saved, the fallback given by the caller comes back, both for text and for
    // numbers.
    EXPECT_EQ(GetINILine(library_, "Cfg", "TempDir", "Debug"), "Debug");
    EXPECT_EQ(GetININum(library_, "Cfg", "Count", 0), 0);
    SaveINILine(library_, "Cfg", "TempDir", "obj");
    SaveINILine(library_, "Cfg", "Count", "12");
    // The settings file is named after the project file plus .ini, and keys are added in the order
    // they are saved.
    EXPECT_EQ(ReadFile(Path("demo.vkp.ini")), "[Cfg]\r\nTempDir=obj\r\nCount=12\r\n");
    EXPECT_EQ(GetINILine(library_, "Cfg", "TempDir", "Debug"), "obj");
    EXPECT_EQ(GetININum(library_, "Cfg", "Count", 0), 12);
    // Long values do not survive whole: of 1100 characters, the first 1023 come back.
    SaveINILine(library_, "Cfg", "Long", std::string(1100, 'x'));
    EXPECT_EQ(GetINILine(library_, "Cfg", "Long", ""), std::string(1023, 'x'));
}

} // namespace
} // namespace cbuilder::testing
