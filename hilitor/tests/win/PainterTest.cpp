// Painting the engine's view into a 32-bit DIB section and reading pixels:
// the margin, bookmarks, keyword and comment runs, the selection and the
// background below the text each come out in their colours.
#include "DesignModePicture.h"
#include "DibCanvas.h"
#include "EditorPainter.h"
#include "GdiObject.h"
#include "GdiTextMeasurer.h"
#include "LanguageSetup.h"
#include "SilentObserver.h"

#include <gtest/gtest.h>

namespace velkast::hilitor::testing {
namespace {

using velkast::testing::DibCanvas;

constexpr int kWidth = 400;
constexpr int kHeight = 200;
constexpr Colour kUnpainted = 0x123456;
constexpr Colour kKeyword = 0xFF0000;
constexpr Colour kComment = 0x008000;
constexpr Colour kSelectionBack = 0x800000;
constexpr Colour kMargin = 0xC0C0C0;
constexpr Colour kBookmark = 0x0080FF;
constexpr Colour kBack = 0xFFFFFF;

class Painting : public ::testing::Test {
protected:
    Painting()
    {
        engine.View().leftMarginColour = kMargin;
        engine.View().bookmarkColour = kBookmark;
        engine.View().selectionBackColour = kSelectionBack;
        engine.SetClientSize(kWidth, kHeight);
        engine.FocusGained();
        InitLanguage(engine.Store(), 0, BuiltInKeywordListSource());
        engine.Store().Scheme().keywordColour = kKeyword;
        engine.Store().Scheme().commentColour = kComment;
        engine.SetSelText("int value;\r\n/* open\r\nstill comment\r\nend */ x\r\nplain");
        engine.SetSelection(1, 1, 1, 1, false);
    }

    Colour At(int x, int y) const { return canvas_.At(x, y); }

    // How many pixels of a colour lie in a rectangle.
    int Count(Colour colour, int left, int top, int right, int bottom) const
    {
        return canvas_.Count(colour, RECT{left, top, right, bottom});
    }

    void PaintAll()
    {
        EditorPainter(engine, canvas_.Dc(), font, RECT{0, 0, kWidth, kHeight}).PaintAll();
    }

    void PaintLines(int first, int last)
    {
        EditorPainter(engine, canvas_.Dc(), font, RECT{0, 0, kWidth, kHeight}).PaintLines(first, last);
    }

    int RowTop(int line) const { return (line - 1) * engine.LineHeight(); }
    int ColumnX(int line, int column) { return 16 + measurer.TextWidth(engine.LineText(line).substr(0, column - 1)); }

    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    GdiTextMeasurer measurer{font};
    SilentObserver observer;
    NoClipboard clipboard;
    EditorEngine engine{measurer, observer, clipboard};

    DibCanvas canvas_{kWidth, kHeight, kUnpainted};
};

TEST_F(Painting, MeasuresTextInTheFont)
{
    EXPECT_GT(measurer.LineHeight(), 4);
    EXPECT_EQ(measurer.TextWidth(""), 0);
    EXPECT_GT(measurer.TextWidth("int"), 0);
    EXPECT_EQ(measurer.TextWidth("intint"), 2 * measurer.TextWidth("int"));
    EXPECT_EQ(engine.LineHeight(), measurer.LineHeight());
}

TEST_F(Painting, ColoursKeywordsButNotOtherWords)
{
    PaintAll();
    const int top = RowTop(1);
    const int bottom = top + engine.LineHeight();
    EXPECT_GT(Count(kKeyword, ColumnX(1, 1), top, ColumnX(1, 4), bottom), 0);
    EXPECT_EQ(Count(kKeyword, ColumnX(1, 4), top, kWidth, bottom), 0);
    EXPECT_EQ(Count(kKeyword, 16, RowTop(5), kWidth, RowTop(5) + engine.LineHeight()), 0);
    EXPECT_EQ(At(kWidth - 1, top + 1), kBack);
}

TEST_F(Painting, DrawsABlockCommentAcrossLines)
{
    PaintAll();
    for (int line : {2, 3}) {
        const int top = RowTop(line);
        EXPECT_GT(Count(kComment, 16, top, kWidth, top + engine.LineHeight()), 0) << line;
    }
    // The closing line is coloured up to the end token only.
    const int top = RowTop(4);
    EXPECT_GT(Count(kComment, ColumnX(4, 1), top, ColumnX(4, 7), top + engine.LineHeight()), 0);
    EXPECT_EQ(Count(kComment, ColumnX(4, 7), top, kWidth, top + engine.LineHeight()), 0);
}

TEST_F(Painting, FillsTheMarginAndDrawsBookmarks)
{
    engine.SetBookmark(3, 1);
    PaintAll();
    const int height = engine.LineHeight();
    EXPECT_EQ(At(2, RowTop(1) + height / 2), kMargin);
    EXPECT_EQ(At(15, kHeight - 1), kMargin);
    const int diameter = std::min(16 - 3, height - 2);
    EXPECT_EQ(At(1 + diameter / 2, RowTop(3) + 1 + diameter / 2), kBookmark);
    EXPECT_GT(Count(RGB(0, 0, 0), 0, RowTop(3), 16, RowTop(3) + height), 0);
    EXPECT_EQ(Count(kBookmark, 0, RowTop(1), 16, RowTop(3)), 0);
}

TEST_F(Painting, DrawsTheSelectionWithinALineAndAcrossLines)
{
    engine.SetSelection(1, 5, 1, 10, false);
    PaintAll();
    const int height = engine.LineHeight();
    const int top = RowTop(1);
    const int selected = (ColumnX(1, 10) - ColumnX(1, 5)) * height;
    // The selection's background shows behind its characters only.
    EXPECT_GT(Count(kSelectionBack, ColumnX(1, 5), top, ColumnX(1, 10), top + height), selected / 2);
    EXPECT_EQ(Count(kSelectionBack, 16, top, ColumnX(1, 5), top + height), 0);
    EXPECT_EQ(Count(kSelectionBack, ColumnX(1, 10), top, kWidth, top + height), 0);

    engine.SetSelection(3, 7, 5, 3, false);
    PaintAll();
    // The first line is selected from its column to the right edge, the
    // lines between wholly, the last up to its end column.
    EXPECT_EQ(Count(kSelectionBack, 16, RowTop(3), ColumnX(3, 7), RowTop(3) + height), 0);
    EXPECT_EQ(At(kWidth - 1, RowTop(3) + 1), kSelectionBack);
    EXPECT_EQ(At(kWidth - 1, RowTop(4) + 1), kSelectionBack);
    EXPECT_GT(Count(kSelectionBack, 16, RowTop(5), ColumnX(5, 3), RowTop(5) + height), 0);
    EXPECT_EQ(At(kWidth - 1, RowTop(5) + 1), kBack);
    EXPECT_EQ(Count(kSelectionBack, 16, RowTop(1), kWidth, RowTop(3)), 0);
}

TEST_F(Painting, FillsBelowTheTextAndPaintsEveryPixel)
{
    PaintAll();
    EXPECT_EQ(At(kWidth / 2, kHeight - 1), kBack);
    EXPECT_EQ(Count(kUnpainted, 0, 0, kWidth, kHeight), 0);
}

// Under the X11 driver the cells that a line's characters are drawn in can
// be lower than the row: the strip beneath them is painted all the same, so
// that no line keeps what was drawn there before. Drawn here with a font
// smaller than the one the rows are measured in.
TEST_F(Painting, ARowIsPaintedWholeThoughTheCharactersCellsAreLower)
{
    const LOGFONTW small{-8, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial"};
    win32::UniqueGdiObject<HFONT> lower(CreateFontIndirectW(&small));
    {
        win32::SelectedObject selected(canvas_.Dc(), lower.get());
        ASSERT_LT(TextExtent(canvas_.Dc(), "jJ").cy, engine.LineHeight()) << "the cells are lower than the rows";
    }
    EditorPainter(engine, canvas_.Dc(), lower.get(), RECT{0, 0, kWidth, kHeight}).PaintAll();
    EXPECT_EQ(Count(kUnpainted, 0, 0, kWidth, kHeight), 0);
}

TEST_F(Painting, RepaintsOnlyTheGivenLines)
{
    engine.SetSelection(2, 1, 3, 1, false);
    PaintLines(2, 2);
    EXPECT_EQ(Count(kUnpainted, 0, 0, kWidth, RowTop(2)), kWidth * RowTop(2));
    EXPECT_EQ(Count(kUnpainted, 16, RowTop(2), kWidth, RowTop(3)), 0);
    EXPECT_EQ(At(kWidth - 1, RowTop(2) + 1), kSelectionBack);
    EXPECT_EQ(Count(kUnpainted, 0, RowTop(3) + 1, kWidth, kHeight), kWidth * (kHeight - RowTop(3) - 1));
}

TEST_F(Painting, DrawsNothingWhileFrozen)
{
    engine.SetFrozen(true);
    PaintAll();
    PaintLines(1, 5);
    EXPECT_EQ(Count(kUnpainted, 0, 0, kWidth, kHeight), kWidth * kHeight);
}

// An italic glyph leans out of its advance. The closing quote of a string
// that ends the row is drawn whole: the rightmost column its ink reaches
// when the row's text is drawn alone is drawn in the editor too, neither
// clipped at the stretch's measured width nor covered by the row's fill.
TEST_F(Painting, TheLastGlyphOfAColouredStretchIsDrawnWhole)
{
    const win32::UniqueGdiObject<HFONT> italic(CreateFontA(-24, 0, 0, 0, FW_NORMAL, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Courier New"));
    font = italic.get();
    measurer.SetFont(font);
    engine.FocusGained();
    const std::string text = "s = \"x\"";
    engine.SetLine(5, text);
    PaintAll();

    const int top = RowTop(5);
    const int bottom = top + engine.LineHeight();
    DibCanvas alone(kWidth, kHeight, kBack);
    {
        win32::SelectedObject selected(alone.Dc(), font);
        SetBkMode(alone.Dc(), TRANSPARENT);
        TextOutA(alone.Dc(), 16, top, text.data(), static_cast<int>(text.size()));
    }
    int inkRight = -1;
    for (int x = 0; x < kWidth; ++x)
        if (alone.Count(kBack, RECT{x, top, x + 1, bottom}) < bottom - top)
            inkRight = x;
    ASSERT_GE(inkRight, ColumnX(5, static_cast<int>(text.size()) + 1)) << "the closing quote must lean past its advance";
    EXPECT_LT(Count(kBack, inkRight, top, inkRight + 1, bottom), bottom - top);
}

// In design mode there is no engine: the control shows its name centred on
// its background.
TEST_F(Painting, TheDesignModePictureCentresTheNameOnTheBackground)
{
    const RECT bounds{100, 50, 300, 150};
    PaintDesignModePicture(canvas_.Dc(), bounds, font, 0x0000FF, 0x00FF00);
    EXPECT_EQ(At(101, 51), 0x00FF00u);
    EXPECT_EQ(At(298, 148), 0x00FF00u);
    EXPECT_EQ(At(99, 100), kUnpainted);
    EXPECT_GT(Count(0x0000FF, 150, 80, 250, 120), 0);
    EXPECT_EQ(Count(0x0000FF, 100, 50, 300, 80), 0);
    EXPECT_EQ(Count(0x0000FF, 100, 120, 300, 150), 0);
}

}  // namespace
}  // namespace velkast::hilitor::testing
