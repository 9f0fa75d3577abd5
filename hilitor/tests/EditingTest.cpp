// Keyboard and character editing, the clipboard and undo: each edit is
// checked, then undone.
#include "EditorKeys.h"
#include "EngineFixture.h"

namespace velkast::hilitor {
namespace {

using TextLines = std::vector<std::string>;
using testing::EngineTest;

// Drives an engine through keys, typed characters and direct calls, and compares its lines, caret
// and undo results with the expected ones. SetLines fills the store, PlaceCaret, Press and Type
// act on it, and Lines and Caret read the outcome back. Positions count from 1, and a column one
// past the text is the line's end. Press takes the key, then Shift, then Ctrl.
class Editing : public EngineTest {
protected:
    void UndoAll()
    {
        while (engine.Undo()) {
        }
    }
};

TEST_F(Editing, TabInsertsSpacesToTheNextStopAndUndoRemovesThem)
{
    SetLines({"ab"});
    PlaceCaret(1, 3);
    // From column 3, with a tab width of 4, two spaces lead to the next stop at column 5.
    Press(kKeyTab);
    Type("\t");  // the Tab key's own character is swallowed
    EXPECT_EQ(Lines(), TextLines{"ab  "});
    EXPECT_EQ(Caret(), (TextPosition{1, 5}));
    EXPECT_EQ(observer.beeps, 0);
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), TextLines{"ab"});
    EXPECT_FALSE(engine.Undo());
}

TEST_F(Editing, TabOverSeveralLinesIndentsAndShiftTabUnindents)
{
    SetLines({"a", "  b", "c", ""});
    engine.SetSelection(1, 1, 3, 1, false);
    Press(kKeyTab);
    EXPECT_EQ(Lines(), (TextLines{"    a", "      b", "c", ""}));
    Press(kKeyTab, true);
    // The second step finds only two spaces before b and takes those; a has none left to lose.
    Press(kKeyTab, true);
    EXPECT_EQ(Lines(), (TextLines{"a", "b", "c", ""}));
    EXPECT_FALSE(engine.Undo()) << "block indents are not recorded";
}

TEST_F(Editing, EnterSplitsTheLineAndIndentsByWholeTabStops)
{
    struct Case {
        std::string line;
        std::string newLine;
    };
    // The new line's indent is rounded to a tab stop: three spaces give four, two give none.
    for (const Case& c : {Case{"    abc", "    "}, Case{"   abc", "    "}, Case{"  abc", ""},
                          Case{"        x", "        "}}) {
        SetLines({c.line, ""});
        PlaceCaret(1, static_cast<int>(c.line.size()) + 1);
        Type("\r");
        EXPECT_EQ(Lines(), (TextLines{c.line, c.newLine, ""})) << c.line;
        EXPECT_EQ(Caret(), (TextPosition{2, static_cast<int>(c.newLine.size()) + 1}));
        UndoAll();
        EXPECT_EQ(Lines(), (TextLines{c.line, ""})) << c.line;
    }
}

TEST_F(Editing, EnterInsideALineMovesTheRestWithoutTrailingBlanks)
{
    SetLines({"abc def  ", ""});
    engine.SetBookmark(1, 1);
    PlaceCaret(1, 4);
    Type("\r");
    EXPECT_EQ(Lines(), (TextLines{"abc", " def", ""}));
    EXPECT_FALSE(engine.Store().Get(2)->bookmark);
    EXPECT_EQ(engine.LeftColumn(), 1);
    EXPECT_TRUE(engine.Undo());
    // Undo joins the lines again, but the two trailing blanks dropped at the split do not return.
    EXPECT_EQ(Lines(), (TextLines{"abc def", ""}));
}

TEST_F(Editing, BackspaceRemovesATabStopOfSpacesOrOneCharacter)
{
    SetLines({"        x"});
    // Eight spaces stand before column 9, a tab stop, so four go at once and the caret lands on
    // column 5.
    PlaceCaret(1, 9);
    Type("\b");
    EXPECT_EQ(Lines(), TextLines{"    x"});
    EXPECT_EQ(Caret(), (TextPosition{1, 5}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), TextLines{"        x"});

    // Column 8 is no tab stop, so a single space goes, although only spaces stand before it.
    PlaceCaret(1, 8);
    Type("\b");
    EXPECT_EQ(Lines(), TextLines{"       x"});
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), TextLines{"        x"});
}

TEST_F(Editing, BackspaceAtColumnOneJoinsTrimmedLines)
{
    SetLines({"abc ", "   def  ", ""});
    PlaceCaret(2, 1);
    Type("\b");
    // The first line keeps its trailing blank and the second loses its blanks at both ends; the
    // caret stands at the seam, column 5.
    EXPECT_EQ(Lines(), (TextLines{"abc def", ""}));
    EXPECT_EQ(Caret(), (TextPosition{1, 5}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"abc ", "def", ""}));

    SetLines({"abc", "", "x"});
    PlaceCaret(2, 1);
    Type("\b");
    EXPECT_EQ(Lines(), (TextLines{"abc", "x", ""}));
    EXPECT_EQ(Caret(), (TextPosition{1, 4}));
    PlaceCaret(1, 1);
    Type("\b");
    EXPECT_EQ(Lines(), (TextLines{"abc", "x", ""}));
}

TEST_F(Editing, DeleteRemovesTheCharacterOrJoinsTheNextLine)
{
    SetLines({"ab", "cd", ""});
    PlaceCaret(1, 2);
    Press(kKeyDelete);
    EXPECT_EQ(Lines(), (TextLines{"a", "cd", ""}));
    // The caret now stands at the line's end, so Delete pulls up the next line.
    Press(kKeyDelete);
    EXPECT_EQ(Lines(), (TextLines{"acd", ""}));
    EXPECT_TRUE(observer.modified);
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"a", "cd", ""}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"ab", "cd", ""}));
    PlaceCaret(3, 1);
    Press(kKeyDelete);
    EXPECT_EQ(Lines(), (TextLines{"ab", "cd", ""}));
}

TEST_F(Editing, CtrlYDeletesTheCaretLineAndUndoBringsItBack)
{
    SetLines({"one", "two", "three", ""});
    PlaceCaret(2, 3);
    Press(kKeyY, false, true);
    EXPECT_EQ(Lines(), (TextLines{"one", "three", ""}));
    EXPECT_EQ(Caret(), (TextPosition{2, 1}));
    Type("y");  // the Ctrl+Y character is swallowed
    EXPECT_EQ(Lines(), (TextLines{"one", "three", ""}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"one", "two", "three", ""}));

    SetLines({"one", "last"});
    PlaceCaret(2, 1);
    Press(kKeyY, false, true);
    // Deleting the last line leaves an empty one in its place, and undo puts the text back above
    // it.
    EXPECT_EQ(Lines(), (TextLines{"one", ""}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"one", "last", ""}));
}

TEST_F(Editing, TypedCharactersReplaceTheSelectionAndUndoOneByOne)
{
    SetLines({"hello world", ""});
    engine.SetSelection(1, 7, 1, 12, false);
    Type("you");
    EXPECT_EQ(Lines(), (TextLines{"hello you", ""}));
    EXPECT_TRUE(observer.modified);
    // Each typed character is a record of its own; the replaced "world" returns once these are
    // undone.
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"hello yo", ""}));
    UndoAll();
    EXPECT_EQ(Lines(), (TextLines{"hello world", ""}));
    Type("\x01\x1b");
    EXPECT_EQ(Lines(), (TextLines{"hello world", ""}));
}

TEST_F(Editing, HomeAndEndStopAtTheTextFirst)
{
    SetLines({"    code();  ", "x", ""});
    PlaceCaret(1, 9);
    Press(kKeyHome);
    EXPECT_EQ(Caret(), (TextPosition{1, 5}));
    Press(kKeyHome);
    EXPECT_EQ(Caret(), (TextPosition{1, 1}));
    Press(kKeyEnd);
    // Four blanks and seven characters put the end of the text at column 12; the two trailing
    // blanks put the line's end at 14.
    EXPECT_EQ(Caret(), (TextPosition{1, 12}));
    Press(kKeyEnd);
    EXPECT_EQ(Caret(), (TextPosition{1, 14}));
    Press(kKeyEnd, false, true);
    EXPECT_EQ(Caret(), (TextPosition{3, 1}));
    Press(kKeyHome, true, true);
    EXPECT_EQ(Caret(), (TextPosition{1, 1}));
    EXPECT_EQ(engine.Selection().end, (TextPosition{3, 1}));
}

TEST_F(Editing, WordStepsSkipWordsThenSeparators)
{
    SetLines({"int  caf\xE9_x = a->b;", ""});
    struct Step {
        int key;
        int column;
    };
    // Each step to the right crosses the rest of a word and the separators after it, as from 6
    // over four letters and the underscore to 11. At the line's end, column 20, a further step
    // stays on the line.
    PlaceCaret(1, 1);
    // The accented letter belongs to the word; the underscore ends it.
    for (const Step& step : {Step{kKeyRight, 6}, Step{kKeyRight, 11}, Step{kKeyRight, 15},
                             Step{kKeyRight, 18}, Step{kKeyRight, 20}, Step{kKeyRight, 20},
                             Step{kKeyLeft, 18}, Step{kKeyLeft, 15}, Step{kKeyLeft, 11},
                             Step{kKeyLeft, 6}, Step{kKeyLeft, 1}}) {
        Press(step.key, false, true);
        EXPECT_EQ(engine.CaretColumn(), step.column);
    }
}

TEST_F(Editing, ArrowsWrapAtLineEndsAndPullTheColumnBack)
{
    SetLines({"long line", "ab", ""});
    PlaceCaret(1, 10);
    Press(kKeyDown);
    // "ab" ends at column 3, so the caret is pulled back from column 10.
    EXPECT_EQ(Caret(), (TextPosition{2, 3}));
    Press(kKeyRight);
    EXPECT_EQ(Caret(), (TextPosition{3, 1}));
    Press(kKeyLeft);
    EXPECT_EQ(Caret(), (TextPosition{2, 3}));
    Press(kKeyUp, true);
    EXPECT_EQ(engine.Selection().start, (TextPosition{1, 3}));
    EXPECT_EQ(engine.Selection().end, (TextPosition{2, 3}));
    Press(kKeyDown, false, true);
    EXPECT_EQ(Caret(), (TextPosition{1, 3}));
}

TEST_F(Editing, PasteSplitsLinesAroundTheCaretAndUndoTakesItOut)
{
    SetLines({"xy", ""});
    PlaceCaret(1, 2);
    clipboard.text = "abc\r\ndef";
    Press(kKeyInsert, true);
    EXPECT_EQ(Lines(), (TextLines{"xabc", "defy", ""}));
    EXPECT_EQ(Caret(), (TextPosition{2, 4}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"xy", ""}));

    clipboard.text = "one\r\ntwo\r\n";
    engine.Paste();
    EXPECT_EQ(Lines(), (TextLines{"xone", "two", "y", ""}));
    EXPECT_EQ(Caret(), (TextPosition{3, 1}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"xy", ""}));
}

TEST_F(Editing, PasteOverASelectionUndoesInTwoSteps)
{
    SetLines({"keep this part", ""});
    engine.SetSelection(1, 6, 1, 10, false);
    clipboard.text = "that\tthing";
    engine.Paste();
    // A pasted TAB becomes four spaces wherever it stands; filling up to the next tab stop would
    // take three here.
    EXPECT_EQ(Lines(), (TextLines{"keep that    thing part", ""}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"keep  part", ""}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"keep this part", ""}));
}

TEST_F(Editing, CutAndCopyGoThroughTheClipboard)
{
    SetLines({"alpha", "beta", "gamma", ""});
    engine.SetSelection(1, 3, 3, 2, false);
    Press(kKeyInsert, false, true);
    EXPECT_EQ(clipboard.text, "pha\r\nbeta\r\ng");
    Press(kKeyDelete, true);
    EXPECT_EQ(Lines(), (TextLines{"alamma", ""}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"alpha", "beta", "gamma", ""}));
    engine.SetSelection(2, 1, 2, 1, false);
    engine.Copy();
    EXPECT_EQ(clipboard.text, "");
}

TEST_F(Editing, TextEndingInACrBecomesALineOfItsOwn)
{
    SetLines({"xy", ""});
    PlaceCaret(1, 2);
    engine.SetSelText("new\r");
    // A single line ending in CR goes in whole above the caret's line, without splitting "xy" at
    // column 2.
    EXPECT_EQ(Lines(), (TextLines{"new", "xy", ""}));
    engine.SetSelection(2, 2, 2, 2, false);
    engine.SetSelText("a\nb\r");
    // With an LF inside, the text splits the line at the caret instead, and its final CR ends a
    // line too.
    EXPECT_EQ(Lines(), (TextLines{"new", "xa", "b", "y", ""}));
}

TEST_F(Editing, TheHostsSettersAreNeverRecorded)
{
    SetLines({"one two one", "two", ""});
    PlaceCaret(1, 1);
    Type("x");
    engine.SetLine(2, "changed\r\nignored");
    engine.SetSelection(1, 1, 1, 2, false);
    engine.SetSelText("y");
    engine.ReplaceAll("one", "1", false, false, true, false);
    engine.GotoLine(2);
    engine.DeleteLine(3);
    engine.SetLine(4, "");  // deletes through DeleteLine, a nested suspension
    EXPECT_EQ(Lines(), (TextLines{"y1 two 1", "changed", ""}));
    EXPECT_TRUE(engine.Store().Recording());
    // Only the typed x is in the ring: undoing it removes the first column.
    EXPECT_TRUE(engine.Undo());
    // The record holds positions, not the character, so undo takes out the y that now stands where
    // x was typed.
    EXPECT_EQ(Lines(), (TextLines{"1 two 1", "changed", ""}));
    EXPECT_FALSE(engine.Undo());
    PlaceCaret(2, 1);
    Type("z");
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines()[1], "changed");
}

TEST_F(Editing, EditsThatWouldOverfillTheStoreAreRefused)
{
    engine.Store().Resize(LineStore::kMaxLines);
    PlaceCaret(LineStore::kMaxLines, 1);
    // The a fits on the last line; the CR would need one line more than allowed and only beeps.
    Type("a\r");
    EXPECT_EQ(engine.LineCount(), LineStore::kMaxLines);
    EXPECT_EQ(engine.LineText(LineStore::kMaxLines), "a");
    EXPECT_EQ(observer.beeps, 1);
    clipboard.text = "x\ny\n";
    // Two line ends need two more lines, so the paste is refused whole, not cut to fit.
    engine.Paste();
    EXPECT_EQ(engine.LineCount(), LineStore::kMaxLines);
    EXPECT_EQ(engine.LineText(LineStore::kMaxLines), "a");
}

TEST_F(Editing, F2TogglesAndVisitsBookmarks)
{
    SetLines({"1", "2", "3", "4", ""});
    PlaceCaret(2, 1);
    Press(kKeyF2, false, true);
    PlaceCaret(4, 1);
    Press(kKeyF2, false, true);
    EXPECT_EQ(engine.CountBookmarks(), 2);
    Press(kKeyF2);
    EXPECT_EQ(engine.CaretLine(), 2);
    Press(kKeyF2);
    EXPECT_EQ(engine.CaretLine(), 4);
    Press(kKeyF2, true);
    EXPECT_EQ(engine.CaretLine(), 4);
}

TEST_F(Editing, ClearSelectionIsRecordedAndOtherEntryKindsUndoToNothing)
{
    SetLines({"abc def", ""});
    engine.SetSelection(1, 4, 1, 8, false);
    engine.ClearSelection();
    EXPECT_EQ(Lines(), (TextLines{"abc", ""}));
    // Kind 3 is neither insertion nor deletion. Pushed last, it comes off first: Undo reports true
    // but changes no text.
    engine.Store().Push(3, 0, 0, "ignored");
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"abc", ""}));
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(Lines(), (TextLines{"abc def", ""}));
}

TEST_F(Editing, AnEngineCanEditAnotherEnginesStore)
{
    SetLines({"shared", ""});
    EditorEngine other(measurer, observer, clipboard);
    // Both engines now work on one store, so what is typed through one shows in the other; the
    // second engine's own store stays untouched and is used again after nullptr.
    other.UseStore(engine.SharedOwnStore());
    other.SetSelection(1, 7, 1, 7, false);
    other.Character('!');
    EXPECT_EQ(engine.LineText(1), "shared!");
    EXPECT_EQ(other.OwnStore().Count(), 1);
    other.UseStore(nullptr);
    EXPECT_EQ(other.LineText(1), "");
}

}  // namespace
}  // namespace velkast::hilitor
