// EditorPainter: draws the engine's view into a device context: the left
// margin with its bookmark marks, each visible line in its colour runs, and
// the selection. One painter serves one paint of the control.
#pragma once

#include "EditorEngine.h"

#include <windows.h>

#include <string_view>

namespace velkast::hilitor {

class EditorPainter {
public:
    // Selects the font into the context for the painter's lifetime and
    // leaves the context as it found it. The client rectangle is the
    // control's, with its origin at the top left.
    EditorPainter(EditorEngine& engine, HDC dc, HFONT font, const RECT& client);
    EditorPainter(const EditorPainter&) = delete;
    EditorPainter& operator=(const EditorPainter&) = delete;
    ~EditorPainter();

    // The whole view; nothing while the engine is frozen.
    void PaintAll();
    // The visible rows of the given lines, as after the selection moved.
    void PaintLines(int firstLine, int lastLine);

private:
    int RowTop(int line) const;
    bool RowFits(int line) const;
    void PaintLine(int line);
    void PaintRowPastText(int line);
    int DrawWithRuns(int x, int y, const LineRecord& record, int from, int to);
    int DrawSelected(int x, int y, const LineRecord& record, int from, int to);
    int DrawStretch(int x, int y, std::string_view text, Colour fore, Colour back);
    void Fill(const RECT& area, Colour colour);
    void FillRowFrom(int x, int y, Colour colour);
    void DrawMarginMark(const LineRecord& record, int y);

    EditorEngine& engine_;
    HDC dc_;
    RECT client_;
    int savedContext_ = 0;
};

}  // namespace velkast::hilitor
