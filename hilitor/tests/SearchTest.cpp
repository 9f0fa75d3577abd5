// Find, replace, jumps, selection and bookmarks.
#include "EngineFixture.h"

namespace velkast::hilitor {
namespace {

using TextLines = std::vector<std::string>;
using testing::EngineTest;

// Both helpers work on the engine's own state: a search starts at the caret and moves it when it
// succeeds, so successive calls to Find continue from the last match.
class Search : public EngineTest {
protected:
    bool Find(const std::string& text, bool whole, bool matchCase, bool down)
    {
        return engine.FindNext(FindRequest{text, whole, matchCase, down});
    }
    SelectionRange Sel() const { return engine.Selection(); }
};

TEST_F(Search, WholeWordOnlyTheFirstOccurrenceInALineCounts)
{
    SetLines({"counter count", "x count", ""});
    ASSERT_TRUE(Find("count", true, false, true));
    EXPECT_EQ(Sel().start, (TextPosition{2, 3}));
    EXPECT_EQ(Sel().end, (TextPosition{2, 8}));
    EXPECT_EQ(Caret(), (TextPosition{2, 8}));
    EXPECT_FALSE(Find("count", true, false, true)) << "no wrap-around";
    EXPECT_EQ(Caret(), (TextPosition{2, 8}));
}

TEST_F(Search, WholeWordAcceptsALetterOutsideTheSearchedPart)
{
    SetLines({"abx", ""});
    PlaceCaret(1, 1);
    EXPECT_FALSE(Find("ab", true, false, true));
    // Going up from column 4, the "x" lies outside the part looked at, so "ab" passes as a whole
    // word. Going down from column 1, the same "x" is seen and rules it out.
    PlaceCaret(1, 4);
    ASSERT_TRUE(Find("ab", true, false, false));
    EXPECT_EQ(Sel().start, (TextPosition{1, 1}));
    EXPECT_EQ(Sel().end, (TextPosition{1, 3}));
}

TEST_F(Search, GoingUpFromColumnOneStartsOnTheLineAbove)
{
    SetLines({"Word", "word here", ""});
    PlaceCaret(2, 1);
    ASSERT_TRUE(Find("word", false, false, false));
    EXPECT_EQ(Sel().start, (TextPosition{1, 1}));
    PlaceCaret(2, 1);
    EXPECT_FALSE(Find("word", false, true, false));
    EXPECT_FALSE(Find("", false, false, true));
}

TEST_F(Search, AMatchBelowTheWindowBecomesTheTopLine)
{
    std::vector<std::string> lines(30, "filler");
    lines[14] = "target";
    lines[27] = "target";
    SetLines(lines);
    ASSERT_TRUE(Find("target", false, true, true));
    EXPECT_EQ(engine.TopLine(), 15);
    ASSERT_TRUE(Find("target", false, true, true));
    EXPECT_EQ(engine.TopLine(), 21) << "the last screenful";
}

TEST_F(Search, ReplaceAllResumesAfterEachReplacement)
{
    SetLines({"a a", "cat concat cat", "Cat", ""});
    // The replacement contains the search text, so resuming inside it would never end.
    engine.ReplaceAll("a", "aa", false, true, true, false);
    EXPECT_EQ(Lines(), (TextLines{"aa aa", "caat concaat caat", "Caat", ""}));
    EXPECT_TRUE(observer.modified);

    SetLines({"cat concat cat", "Cat", ""});
    // After the first "cat", the next occurrence on the line is inside "concat". That ends the
    // line, so the last "cat" stays.
    engine.ReplaceAll("cat", "dog", true, false, true, false);
    EXPECT_EQ(Lines(), (TextLines{"dog concat cat", "dog", ""}));
    // SetLines emptied the undo ring and ReplaceAll leaves nothing to undo, so Undo has to fail.
    EXPECT_FALSE(engine.Undo());
}

TEST_F(Search, ReplaceAllCoversTheChosenLines)
{
    SetLines({"x", "x", "x", "x", ""});
    PlaceCaret(3, 1);
    engine.ReplaceAll("x", "y", false, false, false, false);
    EXPECT_EQ(Lines(), (TextLines{"y", "y", "y", "x", ""}));
    engine.SetSelection(2, 1, 4, 1, false);
    engine.ReplaceAll("y", "z", false, false, true, true);
    EXPECT_EQ(Lines(), (TextLines{"y", "z", "z", "x", ""}));
    EXPECT_TRUE(engine.IsSelectionEmpty());
    engine.ReplaceAll("x", "w", false, false, true, true);
    EXPECT_EQ(Lines()[3], "x") << "an empty selection replaces nothing";
}

TEST_F(Search, ReplaceTextAreaFillsTheLinesBetweenTheMarkers)
{
    struct Case {
        TextLines before;
        std::string replace;
        TextLines after;
    };
    // A tab turns into four spaces, and a final line break adds no empty line. A marker counts
    // even inside a longer line, and only the first pair is filled. An end marker above the start
    // does not count, so that text stays unchanged.
    const std::vector<Case> cases = {
        {{"// begin", "// end", ""}, "one\r\n\ttwo\r\n", {"// begin", "one", "    two", "// end", ""}},
        {{"// begin", "a", "b", "c", "// end", ""}, "", {"// begin", "// end", ""}},
        {{"// begin", "a", "b", "c", "// end", ""}, "x\r\nb", {"// begin", "x", "b", "// end", ""}},
        {{"// begin", "a", "// end", ""}, "1\n\n3\n", {"// begin", "1", "", "3", "// end", ""}},
        {{"x // begin y", "// end", "// begin", "// end"}, "in", {"x // begin y", "in", "// end", "// begin", "// end"}},
        {{"// end", "// begin", "old", ""}, "new", {"// end", "// begin", "old", ""}},
    };
    for (const Case& c : cases) {
        SetLines(c.before);
        engine.ReplaceTextArea("// begin", "// end", c.replace);
        EXPECT_EQ(Lines(), c.after) << c.replace;
    }
}

TEST_F(Search, ReplaceTextAreaReportsOnlyRealChanges)
{
    SetLines({"[", "same", "]", ""});
    // Has to run before the real change, because nothing sets the observer's flag back between the
    // two calls.
    engine.ReplaceTextArea("[", "]", "same");
    EXPECT_FALSE(observer.modified);
    engine.ReplaceTextArea("[", "]", "other");
    EXPECT_TRUE(observer.modified);
}

TEST_F(Search, GotoLineSelectsTheLineStart)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 30; ++i)
        lines.push_back("line " + std::to_string(i));
    SetLines(lines);
    engine.GotoLine(20);
    EXPECT_EQ(Caret(), (TextPosition{20, 1}));
    EXPECT_EQ(engine.TopLine(), 15);
    engine.GotoLine(1);
    EXPECT_EQ(engine.TopLine(), 1);
    // A line beyond the end is refused and leaves the caret alone, whereas 0 selects from the
    // start to column 1 of the last line, leaving out that line's text.
    engine.GotoLine(31);
    EXPECT_EQ(Caret(), (TextPosition{1, 1}));
    engine.GotoLine(0);
    EXPECT_EQ(Sel().start, (TextPosition{1, 1}));
    EXPECT_EQ(Sel().end, (TextPosition{30, 1}));
    EXPECT_EQ(Caret(), (TextPosition{30, 1}));
}

TEST_F(Search, SetSelectionClampsItsArguments)
{
    SetLines({"abc", "defgh", ""});
    engine.SetSelection(0, 9, 2, 99, true);
    EXPECT_EQ(Sel().start, (TextPosition{1, 4}));
    EXPECT_EQ(Sel().end, (TextPosition{2, 6}));
    EXPECT_EQ(engine.SelectedText(), "\r\ndefgh");
    // An end before the start, by line or by column, is refused instead of swapped, and so is a
    // line past the last.
    engine.SetSelection(2, 3, 1, 1, true);
    engine.SetSelection(1, 3, 1, 2, true);
    engine.SetSelection(4, 1, 4, 1, true);
    EXPECT_EQ(Sel().end, (TextPosition{2, 6})) << "refused selections change nothing";
}

TEST_F(Search, SelectCurrentWordAndSetColumn)
{
    SetLines({"call foo_bar(x);", ""});
    engine.SetColumn(6);
    // The underscore ends the word, so only "foo" is taken, and the caret stays at column 6.
    engine.SelectCurrentWord();
    EXPECT_EQ(engine.SelectedText(), "foo");
    EXPECT_EQ(Caret(), (TextPosition{1, 6}));
    // The line has 16 characters, so 17 is the last valid column. Column 40 is refused, not cut to
    // 17.
    engine.SetColumn(40);
    EXPECT_EQ(engine.CaretColumn(), 6);
    engine.SetColumn(17);
    EXPECT_EQ(engine.CaretColumn(), 17);
    EXPECT_TRUE(engine.IsSelectionEmpty());
}

TEST_F(Search, BookmarksToggleAndJumpWithTheView)
{
    std::vector<std::string> lines(40, "text");
    SetLines(lines);
    engine.SetBookmark(5, 0);
    engine.SetBookmark(5, 0);
    EXPECT_EQ(engine.CountBookmarks(), 0);
    engine.SetBookmark(5, 1);
    engine.SetBookmark(5, 1);
    engine.SetBookmark(25, 1);
    engine.SetBookmark(99, 1);
    EXPECT_EQ(engine.CountBookmarks(), 2);
    PlaceCaret(5, 3);
    // The jump keeps the caret's column, and a target outside the window becomes the top line.
    engine.GotoBookmark(1);
    EXPECT_EQ(Caret(), (TextPosition{25, 3}));
    EXPECT_EQ(engine.TopLine(), 25);
    engine.GotoBookmark(-1);
    EXPECT_EQ(engine.CaretLine(), 5);
    engine.SetBookmark(25, -1);
    engine.GotoBookmark(1);
    EXPECT_EQ(engine.CaretLine(), 5);
    engine.ClearBookmarks();
    EXPECT_EQ(engine.CountBookmarks(), 0);
}

}  // namespace
}  // namespace velkast::hilitor
