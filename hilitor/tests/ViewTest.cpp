// Caret and view arithmetic: scroll bars, sideways scrolling, hit testing and
// the mouse, measured with a fixed-width font.
#include "EditorKeys.h"
#include "EngineFixture.h"

namespace velkast::hilitor {
namespace {

using testing::EngineTest;

// Drives the engine with scroll commands, keys and mouse positions and checks the caret, the
// selection, the top line and the left column that result. X and Y turn character and row counts
// into pixels, so the tests speak of text places while the engine receives coordinates. The engine
// and the recording observer come from the base fixture, and the expected numbers rest on its view
// of ten visible lines.
class View : public EngineTest {
protected:
    // The boundary after the given number of characters, 16 pixels being the margin. It holds only
    // while the view starts at column 1.
    static int X(int characters) { return 16 + characters * kCharWidth; }
    static int Y(int row) { return row * kLineHeight + kLineHeight / 2; }
};

TEST_F(View, ANewEngineHasOneEmptyLine)
{
    EXPECT_EQ(engine.LineCount(), 1);
    EXPECT_EQ(Caret(), (TextPosition{1, 1}));
    EXPECT_EQ(engine.VisibleLines(), 10);
    EXPECT_FALSE(observer.modified);
}

TEST_F(View, ScrollBarsStayWithinTheirRanges)
{
    SetLines({"short", ""});
    EXPECT_EQ(engine.VerticalScrollBar().maximum, 1);
    SetLines(std::vector<std::string>(25, "x"));
    // The last top line is the one that still fills the view: 25 lines - 10 visible + 1 = 16.
    EXPECT_EQ(engine.VerticalScrollBar().maximum, 16);
    engine.VerticalScroll(kScrollPageDown, 0);
    EXPECT_EQ(engine.TopLine(), 11);
    engine.VerticalScroll(kScrollBottom, 0);
    EXPECT_EQ(engine.TopLine(), 16);
    engine.VerticalScroll(kScrollThumbTrack, 400);
    // Dragging the thumb is limited by the line count, 25, and not by the bar's maximum. The bar
    // itself still reports no more than 16.
    EXPECT_EQ(engine.TopLine(), 25);
    EXPECT_EQ(engine.VerticalScrollBar().position, 16);
    engine.VerticalScroll(kScrollTop, 0);
    EXPECT_EQ(engine.TopLine(), 1);
    engine.VerticalScroll(kScrollLineUp, 0);
    EXPECT_EQ(engine.TopLine(), 1);

    engine.HorizontalScroll(kScrollBottom, 0);
    EXPECT_EQ(engine.LeftColumn(), 1024);
    engine.HorizontalScroll(kScrollLineDown, 0);
    EXPECT_EQ(engine.HorizontalScrollBar().position, 1024);
    engine.HorizontalScroll(kScrollPageUp, 0);
    EXPECT_EQ(engine.LeftColumn(), 1014);
}

TEST_F(View, TypingPastTheRightEdgeScrollsSidewaysAndHomeScrollsBack)
{
    SetLines({""});
    Type(std::string(45, 'a'));
    EXPECT_EQ(engine.CaretColumn(), 46);
    EXPECT_GT(engine.LeftColumn(), 1);
    // CaretX counts from the window's edge, so the margin is taken off before comparing with the
    // width of the text area.
    EXPECT_LE(engine.CaretX() - 16, 0.98 * engine.TextAreaWidth());
    Press(kKeyHome);
    EXPECT_EQ(engine.LeftColumn(), 1);
    Press(kKeyEnd);
    const int left = engine.LeftColumn();
    for (int i = 0; i < 12; ++i)
        Press(kKeyLeft);
    EXPECT_LE(engine.LeftColumn(), left);
    // On the way left the view is either back at column 1 or has scrolled no further than leaves
    // the caret in the right half.
    EXPECT_TRUE(engine.LeftColumn() == 1
                || engine.CaretX() - 16 >= 0.5 * engine.TextAreaWidth());
}

TEST_F(View, MovingDownPastTheLastRowScrolls)
{
    SetLines(std::vector<std::string>(30, "x"));
    for (int i = 0; i < 9; ++i)
        Press(kKeyDown);
    EXPECT_EQ(engine.CaretLine(), 10);
    EXPECT_EQ(engine.TopLine(), 2);
    Press(kKeyPageDown);
    EXPECT_EQ(engine.CaretLine(), 20);
    Press(kKeyPageUp);
    EXPECT_EQ(engine.CaretLine(), 10);
    Press(kKeyHome, false, true);
    EXPECT_EQ(engine.TopLine(), 1);
}

TEST_F(View, HitTestResolvesRowsAndNearestCharacterBoundaries)
{
    SetLines({"abcdef", "", "xyz"});
    struct Case {
        int x;
        int y;
        HitResult hit;
    };
    // A hit's column is the number of characters left of the nearest boundary: 3 pixels past X(2)
    // still give 2, 5 pixels give 3. The margin gives 0 and a place past the end gives the line's
    // length. The pixel at kLineHeight still belongs to the first row. Outside the rows both
    // numbers are -1, and far to the right only the column is.
    for (const Case& c : {Case{X(2) + 3, Y(0), {1, 2}}, Case{X(2) + 5, Y(0), {1, 3}},
                          Case{5, Y(0), {1, 0}}, Case{X(30), Y(0), {1, 6}},
                          Case{X(1), kLineHeight, {1, 1}}, Case{X(1), kLineHeight + 1, {2, 0}},
                          Case{X(1), Y(2), {3, 1}}, Case{X(1), Y(3), {-1, -1}},
                          Case{X(1), -1, {-1, -1}}, Case{1000, Y(0), {1, -1}}}) {
        const HitResult hit = engine.HitTest(c.x, c.y);
        EXPECT_EQ(hit.line, c.hit.line) << c.x << "," << c.y;
        EXPECT_EQ(hit.column, c.hit.column) << c.x << "," << c.y;
    }
    engine.HorizontalScroll(kScrollThumbPosition, 8);
    // With column 8 leftmost, both lines lie wholly outside the view. The answer is then one less
    // than the length: 5 for "abcdef" and 2 for "xyz".
    EXPECT_EQ(engine.HitTest(X(1), Y(0)).column, 5) << "a line shorter than the left column";
    EXPECT_EQ(engine.HitTest(5, Y(2)).column, 2);
}

TEST_F(View, ClicksPlaceTheCaretAndTheMarginSelectsALine)
{
    SetLines({"first line", "second", ""});
    engine.LeftButtonDown(X(3), Y(0));
    EXPECT_TRUE(engine.CaretSuppressed());
    engine.MouseMoveWithButton(X(3), Y(1));
    engine.LeftButtonUp();
    EXPECT_FALSE(engine.CaretSuppressed());
    EXPECT_EQ(engine.SelectedText(), "st line\r\nsec");

    engine.LeftButtonDown(X(2), Y(7));
    engine.LeftButtonUp();
    EXPECT_EQ(Caret(), (TextPosition{2, 4})) << "a click below the last line leaves the caret";

    // x = 4 lies inside the 16 pixel margin. The line is selected without its line end.
    engine.LeftButtonDown(4, Y(1));
    engine.LeftButtonUp();
    EXPECT_EQ(engine.SelectedText(), "second");

    engine.DoubleClick(X(1), Y(0));
    EXPECT_EQ(engine.SelectedText(), "first");
}

TEST_F(View, DraggingBelowTheWindowScrollsOneLinePerTick)
{
    SetLines(std::vector<std::string>(30, "text"));
    engine.LeftButtonDown(X(2), Y(9));
    const int below = 10 * kLineHeight + 20;
    for (int tick = 0; tick < 5; ++tick)
        engine.DragTimerTick(below);
    EXPECT_EQ(engine.CaretLine(), 15);
    EXPECT_EQ(engine.TopLine(), 7);
    EXPECT_EQ(engine.Selection().start, (TextPosition{10, 3}));
    engine.LeftButtonUp();
    // A tick that arrives after the button is released must not go on selecting.
    engine.DragTimerTick(below);
    EXPECT_EQ(engine.CaretLine(), 15);
}

TEST_F(View, EachTypedCharacterMovesTheCaretOnce)
{
    SetLines({"", ""});
    // Setting the lines may already have moved the caret, so only the difference counts.
    const int before = observer.caretMoves;
    Type("ab");
    EXPECT_EQ(observer.caretMoves, before + 2);
    EXPECT_EQ(observer.lastColumn, 3);
    EXPECT_EQ(observer.lastLine, 1);
}

TEST_F(View, FreezingKeepsTheViewAndRestoresItWithAFullScan)
{
    SetLines(std::vector<std::string>(40, "int x;"));
    engine.SetSelection(3, 1, 3, 4, false);
    engine.SetFrozen(true);
    const int repaints = observer.fullRepaints;
    engine.GotoLine(30);
    EXPECT_EQ(Caret(), (TextPosition{30, 1}));
    EXPECT_EQ(engine.TopLine(), 1);
    engine.SetLine(5, "void y;");
    EXPECT_TRUE(engine.Store().Get(5)->needsScan);
    EXPECT_EQ(observer.fullRepaints, repaints);
    engine.SetFrozen(false);
    EXPECT_EQ(engine.Selection().start, (TextPosition{3, 1}));
    EXPECT_EQ(engine.Selection().end, (TextPosition{3, 4}));
    EXPECT_FALSE(engine.Store().Get(5)->needsScan);
}

}  // namespace
}  // namespace velkast::hilitor
