// Loading and saving real files: line ends, TAB expansion and compression,
// control characters, backups, the line limit and failed saves.
#include "EngineFixture.h"
#include "TextFile.h"

#include <fstream>

namespace velkast::hilitor {
namespace {

namespace fs = std::filesystem;
using TextLines = std::vector<std::string>;
using testing::EngineTest;
using testing::ScratchFolder;
using testing::TestDataPath;

// Loads and saves real files through the engine and compares three things: the lines it holds, its
// line-end flag and the bytes left on disk. ReadBytes and WriteBytes go round the engine, so that
// what a test expects does not pass through the code under test. The tests work inside a scratch
// folder, on copies of the test data or on files they write themselves. The last test leaves the
// engine out and calls the splitting and TAB functions directly.
std::string ReadBytes(const fs::path& path)
{
    // A file that cannot be read turns into a visible text, so a comparison fails with a readable
    // message instead of touching an empty optional.
    return ReadWholeFile(path).value_or("<missing>");
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // Binary mode keeps the runtime from turning "\n" into "\r\n". The temporary stream is closed
    // at the end of the statement, so the bytes are in the file when the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

class Files : public EngineTest {
protected:
    ScratchFolder scratch;
};

TEST_F(Files, LoadAndSaveRoundTrips)
{
    struct Case {
        std::string file;
        TextLines lines;
        bool unixFormat;
        std::string saved;
    };
    // Save ends each line it holds, the empty last one too, so {"a", "b", ""} becomes
    // "a\r\nb\r\n\r\n". Four leading spaces are written as one TAB and six as a TAB and two
    // spaces, while the run of spaces inside "lead         mid" stays as it is.
    const std::vector<Case> cases = {
        {"crlf.cpp", {"int main()", "{", "    return 0;", "}", ""}, false,
         "int main()\r\n{\r\n\treturn 0;\r\n}\r\n\r\n"},
        {"lf.txt", {"line one", "    indented", "      six spaces", ""}, true,
         "line one\n\tindented\n\t  six spaces\n\n"},
        {"no-final-eol.txt", {"no line end", ""}, false, "no line end\r\n\r\n"},
        {"empty.txt", {""}, false, "\r\n"},
        {"two-lines.txt", {"a", "b", ""}, false, "a\r\nb\r\n\r\n"},
        {"control-chars.txt", {"lead         mid", "", "last ", ""}, false,
         "lead         mid\r\n\r\nlast \r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path copy = scratch / c.file;
        fs::copy_file(TestDataPath(c.file), copy);
        // The file's bytes handed over from memory read the same.
        ASSERT_EQ(engine.LoadText(ReadBytes(copy)), LoadResult::Loaded);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(engine.unixFormat, c.unixFormat);
        ASSERT_EQ(engine.Load(copy), LoadResult::Loaded);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(engine.unixFormat, c.unixFormat);
        ASSERT_TRUE(engine.Save(copy, false));
        EXPECT_EQ(ReadBytes(copy), c.saved);
        // A second load and save changes nothing.
        ASSERT_EQ(engine.Load(copy), LoadResult::Loaded);
        ASSERT_TRUE(engine.Save(copy, false));
        EXPECT_EQ(ReadBytes(copy), c.saved);
    }
}

// The typed "x" first gives the engine a modified state and an undo step, so that there is
// something for Load to clear.
TEST_F(Files, LoadingResetsTheViewTheUndoRingAndTheModifiedState)
{
    const fs::path file = scratch / "crlf.cpp";
    fs::copy_file(TestDataPath("crlf.cpp"), file);
    PlaceCaret(1, 1);
    Type("x");
    EXPECT_TRUE(observer.modified);
    ASSERT_EQ(engine.Load(file), LoadResult::Loaded);
    EXPECT_FALSE(observer.modified);
    EXPECT_FALSE(engine.Undo());
    EXPECT_EQ(Caret(), (TextPosition{1, 1}));
    EXPECT_EQ(engine.Store().Get(3)->runCount, 0) << "no keyword list loaded";
    // The flag alone decides the line ends on saving: a file loaded with CR LF is written with LF
    // once it is set.
    engine.unixFormat = true;
    ASSERT_TRUE(engine.Save(file, false));
    EXPECT_EQ(ReadBytes(file), "int main()\n{\n\treturn 0;\n}\n\n");
}

TEST_F(Files, AnUnreadableFileEmptiesTheText)
{
    SetLines({"old text", ""});
    PlaceCaret(2, 1);
    EXPECT_EQ(engine.Load(scratch / "missing.txt"), LoadResult::CannotOpen);
    EXPECT_EQ(Lines(), TextLines{""});
    EXPECT_EQ(Caret(), (TextPosition{1, 1}));
}

TEST_F(Files, AFileWithMoreLinesThanTheStoreHoldsIsRefused)
{
    const fs::path fits = scratch / "fits.txt";
    const fs::path tooLong = scratch / "too-long.txt";
    std::string text;
    // The loop writes kMaxLines - 1 lines. The empty line after the last line end brings the
    // loaded text to exactly kMaxLines, so one more line in the file is too many.
    for (int i = 1; i < LineStore::kMaxLines; ++i)
        text += "x\n";
    WriteBytes(fits, text);
    WriteBytes(tooLong, text + "last line\n");
    ASSERT_EQ(engine.Load(fits), LoadResult::Loaded);
    EXPECT_EQ(engine.LineCount(), LineStore::kMaxLines);
    EXPECT_EQ(engine.Load(tooLong), LoadResult::TooManyLines);
    // A refused file does not leave the text loaded before it: one line remains.
    EXPECT_EQ(engine.LineCount(), 1);
}

TEST_F(Files, SaveKeepsThePreviousContentsAsABackup)
{
    const fs::path file = scratch / "source.cpp";
    WriteBytes(file, "old\r\n");
    // An older backup already stands here, so the save has to replace it: "old" takes the place of
    // "older".
    WriteBytes(scratch / "source.cpp.bak", "older\r\n");
    SetLines({"new", ""});
    ASSERT_TRUE(engine.Save(file, true));
    EXPECT_EQ(ReadBytes(file), "new\r\n\r\n");
    EXPECT_EQ(ReadBytes(scratch / "source.cpp.bak"), "old\r\n");

    const fs::path fresh = scratch / "fresh.cpp";
    ASSERT_TRUE(engine.Save(fresh, true));
    // A file that did not exist has no previous contents, so asking for a backup creates none.
    EXPECT_FALSE(fs::exists(scratch / "fresh.cpp.bak"));
    EXPECT_FALSE(fs::exists(scratch / "fresh.cpp.~tmp"));
}

TEST_F(Files, AFailedSaveKeepsTheFileTheEditsAndTheUndoRing)
{
    const fs::path file = scratch / "keep.txt";
    WriteBytes(file, "precious\r\n");
    SetLines({"", ""});
    Type("edit");
    // The temporary file cannot be created where a folder of its name stands.
    fs::create_directory(scratch / "keep.txt.~tmp");
    EXPECT_FALSE(engine.Save(file, false));
    EXPECT_EQ(ReadBytes(file), "precious\r\n");
    // The modified state and the undo step may go only after a successful save, otherwise a failed
    // one would lose track of unsaved edits.
    EXPECT_TRUE(observer.modified);
    EXPECT_TRUE(engine.Undo());

    EXPECT_FALSE(engine.Save(scratch / "no-such-folder" / "file.txt", false));
    EXPECT_TRUE(observer.modified);
    // A folder in the target's place is never replaced.
    fs::create_directory(scratch / "folder.txt");
    EXPECT_FALSE(engine.Save(scratch / "folder.txt", false));
    EXPECT_TRUE(fs::is_directory(scratch / "folder.txt"));
    EXPECT_FALSE(fs::exists(scratch / "folder.txt.~tmp"));
}

TEST(TextFile, SplittingKeepsTrailingSpacesAndDropsControlCharacters)
{
    const TextFileLines lf = SplitFileText("a\t\n\tb \n");
    // The TAB at the end of the first line is dropped but the space at the end of the second
    // stays. The leading TAB is still there until ExpandTabs makes it four spaces. Splitting adds
    // no empty last line, unlike a load into the engine.
    EXPECT_EQ(lf.lines, (std::vector<std::string_view>{"a", "\tb "}));
    EXPECT_EQ(ExpandTabs(lf.lines[1]), "    b ");
    EXPECT_TRUE(lf.unixFormat);
    const TextFileLines mixed = SplitFileText("a\nb\r\nc");
    EXPECT_EQ(mixed.lines, (std::vector<std::string_view>{"a", "b", "c"}));
    // A single CR LF among the line ends is enough for the text not to count as Unix format.
    EXPECT_FALSE(mixed.unixFormat);
}

}  // namespace
}  // namespace velkast::hilitor
