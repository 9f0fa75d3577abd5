// EditorPainter: every stretch of text is drawn opaquely in its own colours
// and clipped to the client area, and the rest of a row is filled beside
// the text, so each pixel of a row is painted once, without erasing first,
// and nothing flickers.
#include "EditorPainter.h"

#include "GdiObject.h"
#include "GdiTextMeasurer.h"

#include <algorithm>

namespace velkast::hilitor {

namespace {

// The run that covers a character, or the first run after it.
struct RunAt {
    const ColourRun* covering = nullptr;
    int nextStart = -1;
};

RunAt FindRunAt(const LineRecord& record, int index)
{
    RunAt found;
    for (int i = 0; i < record.runCount; ++i) {
        const ColourRun& run = record.runs[i];
        if (run.start < 0)
            break;
        if (index >= run.start && index < run.start + run.length)
            found.covering = &run;
        else if (run.start > index && (found.nextStart < 0 || run.start < found.nextStart))
            found.nextStart = run.start;
    }
    return found;
}

}  // namespace

EditorPainter::EditorPainter(EditorEngine& engine, HDC dc, HFONT font, const RECT& client)
    : engine_(engine), dc_(dc), client_(client)
{
    savedContext_ = SaveDC(dc_);
    // Nothing is drawn outside the client area, a glyph's overhang included.
    IntersectClipRect(dc_, client_.left, client_.top, client_.right, client_.bottom);
    if (font)
        SelectObject(dc_, font);
    SetBkMode(dc_, OPAQUE);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    if (engine_.VisibleLines() == 0)
        engine_.SetClientSize(client_.right - client_.left, client_.bottom - client_.top);
}

EditorPainter::~EditorPainter()
{
    RestoreDC(dc_, savedContext_);
}

void EditorPainter::PaintAll()
{
    if (engine_.Frozen())
        return;
    const SelectionView& view = engine_.View();
    Fill(RECT{client_.left, client_.top, view.leftMargin, client_.bottom}, view.leftMarginColour);
    const int last = std::min(engine_.LineCount(), engine_.TopLine() + engine_.VisibleLines() - 1);
    for (int line = engine_.TopLine(); line <= last; ++line)
        PaintLine(line);
    const int below = RowTop(last + 1);
    Fill(RECT{view.leftMargin, below, client_.right, client_.bottom}, view.backColour);
}

void EditorPainter::PaintLines(int firstLine, int lastLine)
{
    if (engine_.Frozen())
        return;
    const int first = std::max(firstLine, engine_.TopLine());
    const int last = std::min(lastLine, engine_.TopLine() + engine_.VisibleLines() - 1);
    for (int line = first; line <= last; ++line) {
        if (line <= engine_.LineCount())
            PaintLine(line);
        else
            PaintRowPastText(line);
    }
}

int EditorPainter::RowTop(int line) const
{
    return client_.top + (line - engine_.TopLine()) * engine_.LineHeight();
}

bool EditorPainter::RowFits(int line) const
{
    return RowTop(line) + engine_.LineHeight() <= client_.bottom;
}

void EditorPainter::PaintLine(int line)
{
    if (!RowFits(line))
        return;
    engine_.Store().ScanLine(line);
    const LineRecord& record = *engine_.Store().Get(line);
    const SelectionView& view = engine_.View();
    const SelectionRange selection = engine_.Selection();
    const int length = record.length;
    const int leftColumn = engine_.LeftColumn();
    const int from = std::min(leftColumn - 1, length);
    // A selection boundary left of the visible part is drawn at its edge.
    const auto visibleIndex = [&](int column) { return std::clamp(std::max(column, leftColumn) - 1, from, length); };
    const int y = RowTop(line);
    int x = view.leftMargin;

    const bool outside = selection.Empty() || line < selection.start.line || line > selection.end.line;
    const bool selectedToEnd = !outside && line != selection.end.line;
    // The rest of the row is filled first, so that a last glyph leaning past
    // its advance (an italic one) draws its ink over the fill, not under it.
    const int textEnd = x + TextExtent(dc_, std::string_view(record.text).substr(from)).cx;
    FillRowFrom(textEnd, y, selectedToEnd ? view.selectionBackColour : view.backColour);

    if (outside || (selection.start.line == selection.end.line && length == 0)) {
        DrawWithRuns(x, y, record, from, length);
    } else if (selection.start.line == selection.end.line) {
        const int start = visibleIndex(selection.start.column);
        const int end = std::max(start, visibleIndex(selection.end.column));
        x = DrawWithRuns(x, y, record, from, start);
        x = DrawSelected(x, y, record, start, end);
        DrawWithRuns(x, y, record, end, length);
    } else if (line == selection.start.line) {
        const int start = visibleIndex(selection.start.column);
        x = DrawWithRuns(x, y, record, from, start);
        DrawSelected(x, y, record, start, length);
    } else if (line == selection.end.line) {
        const int end = visibleIndex(selection.end.column);
        x = DrawSelected(x, y, record, from, end);
        DrawWithRuns(x, y, record, end, length);
    } else {
        DrawSelected(x, y, record, from, length);
    }
    DrawMarginMark(record, y);
}

void EditorPainter::PaintRowPastText(int line)
{
    if (RowFits(line))
        FillRowFrom(engine_.View().leftMargin, RowTop(line), engine_.View().backColour);
}

// Draws characters from..to (0-based, end exclusive) in the colours of the
// runs: a line inside a block comment wholly in its comment colour.
int EditorPainter::DrawWithRuns(int x, int y, const LineRecord& record, int from, int to)
{
    const SelectionView& view = engine_.View();
    const std::string_view text(record.text);
    if (record.status == kStatusInsideBlock)
        return DrawStretch(x, y, text.substr(from, to - from), record.commentColour, view.backColour);
    int index = from;
    while (index < to) {
        const RunAt run = FindRunAt(record, index);
        int end = to;
        Colour colour = view.foreColour;
        if (run.covering) {
            end = std::min(to, run.covering->start + run.covering->length);
            colour = run.covering->colour;
        } else if (run.nextStart >= 0) {
            end = std::min(to, run.nextStart);
        }
        x = DrawStretch(x, y, text.substr(index, end - index), colour, view.backColour);
        index = end;
    }
    return x;
}

int EditorPainter::DrawSelected(int x, int y, const LineRecord& record, int from, int to)
{
    const SelectionView& view = engine_.View();
    return DrawStretch(x, y, std::string_view(record.text).substr(from, to - from),
                       view.selectionForeColour, view.selectionBackColour);
}

// The stretch's background is filled over the whole height of the row, not
// only over the characters' cells, which a font may make lower than the
// row: the row keeps no strip of what was drawn there before. The text is
// not clipped to that rectangle, so a glyph leaning out of it keeps its ink.
int EditorPainter::DrawStretch(int x, int y, std::string_view text, Colour fore, Colour back)
{
    if (text.empty())
        return x;
    const int right = x + TextExtent(dc_, text).cx;
    const RECT row{x, y, right, y + engine_.LineHeight()};
    RECT background;
    if (!IntersectRect(&background, &client_, &row))
        return right;
    SetTextColor(dc_, fore);
    SetBkColor(dc_, back);
    ExtTextOutA(dc_, x, y, ETO_OPAQUE, &background, text.data(), static_cast<UINT>(text.size()), nullptr);
    return right;
}

void EditorPainter::Fill(const RECT& area, Colour colour)
{
    RECT clipped;
    if (!IntersectRect(&clipped, &area, &client_))
        return;
    SetBkColor(dc_, colour);
    ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &clipped, nullptr, 0, nullptr);
}

void EditorPainter::FillRowFrom(int x, int y, Colour colour)
{
    Fill(RECT{x, y, client_.right, y + engine_.LineHeight()}, colour);
}

// A bookmark is a circle in the margin; a line without one gets the margin's
// colour back in case it lost its mark.
void EditorPainter::DrawMarginMark(const LineRecord& record, int y)
{
    const SelectionView& view = engine_.View();
    if (!record.bookmark) {
        Fill(RECT{0, y, view.leftMargin, y + engine_.LineHeight() + 1}, view.leftMarginColour);
        return;
    }
    const int diameter = std::min(view.leftMargin - 3, engine_.LineHeight() - 2);
    if (diameter <= 0)
        return;
    win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(view.bookmarkColour));
    win32::UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    win32::SelectedObject selectedBrush(dc_, brush.get());
    win32::SelectedObject selectedPen(dc_, pen.get());
    Ellipse(dc_, 1, y + 1, 1 + diameter, y + 1 + diameter);
}

}  // namespace velkast::hilitor
