// Placing and drawing the member list and the parameter tip of a code window.
#include "CodeWindowAssist.h"

#include "BasicText.h"
#include "TipLayout.h"

#include "LateBound.h"

#include <algorithm>
#include <memory>

namespace velkast::workspace {

using namespace text;

namespace {

// What the tip box shows, kept with the box so that it repaints itself.
struct TipPicture {
    std::vector<TipLineParts> lines;
    // Borrowed: it is the tip box's own font or a stock font, so it is not deleted here, unlike
    // the bold one.
    HFONT font = nullptr;
    std::shared_ptr<void> bold;  // the bold font, deleted with the last copy
    long lineHeight = 0;
};

std::shared_ptr<void> BoldFontOf(HFONT font)
{
    // Starting from the regular font's description keeps its face and height, so bold and plain
    // parts share one line height.
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    description.lfWeight = FW_BOLD;
    // The deleter also runs when the font could not be created, hence its test for null.
    return std::shared_ptr<void>(CreateFontIndirectW(&description), [](void* handle) {
        if (handle)
            DeleteObject(static_cast<HGDIOBJ>(handle));
    });
}

// Draws one run of text and returns where the next one starts: text 30 wide drawn at 2 returns 32.
// Empty text leaves x unchanged.
long DrawPart(HDC dc, HFONT font, long x, long y, const std::wstring& text)
{
    if (text.empty())
        return x;
    SelectObject(dc, font);
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return x + size.cx;
}

void PaintTip(HDC dc, const RECT& area, const TipPicture& picture)
{
    // A thin frame in the text colour sets the tip off from an editor of the
    // same background; the text stays inside it.
    FillRect(dc, &area, GetSysColorBrush(COLOR_INFOBK));
    FrameRect(dc, &area, GetSysColorBrush(COLOR_INFOTEXT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    const HGDIOBJ before = SelectObject(dc, picture.font);
    // The first line starts one pixel down to clear the frame, which matches the two extra pixels
    // PrintTipOnScreen adds to the box height.
    long y = 1;
    for (const TipLineParts& line : picture.lines) {
        long x = DrawPart(dc, picture.font, 2, y, line.before);
        x = DrawPart(dc, static_cast<HFONT>(picture.bold.get()), x, y, line.bold);
        DrawPart(dc, picture.font, x, y, line.after);
        y += picture.lineHeight;
    }
    // The bold font must not stay selected in the device context, since it is deleted with the
    // last copy of the picture.
    SelectObject(dc, before);
}

}

CodeWindowAssist::CodeWindowAssist(documents::frmDocument& f, CodeAssistance& assistance)
    : f_(f), assistance_(assistance), tip_(assistance.m_Tip), list_(f.lstQHelp)
{
}

long CodeWindowAssist::LineNum() const
{
    return f_.Editor().LineNum();
}

long CodeWindowAssist::Col() const
{
    return shell::LongOf(f_.Editor().Get(L"Col"));
}

std::wstring CodeWindowAssist::Line(long number) const
{
    return f_.Editor().Line(number);
}

bool CodeWindowAssist::IsSelectionEmpty() const
{
    return f_.Editor().IsSelectionEmpty();
}

std::wstring CodeWindowAssist::SelText() const
{
    return f_.Editor().SelText();
}

RECT CodeWindowAssist::EditorRect() const
{
    RECT r{};
    GetWindowRect(f_.tBox.Window(), &r);
    // Both corners are converted from screen to the form's client coordinates, the ones in which
    // the list and the tip are placed.
    MapWindowPoints(HWND_DESKTOP, f_.hWnd(), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

POINT CodeWindowAssist::CaretPosition() const
{
    // The position is relative to the window that owns the caret, so the callers add the editor's
    // left and top to it. It stays at 0, 0 if the call fails.
    POINT pt{};
    GetCaretPos(&pt);
    return pt;
}

HFONT CodeWindowAssist::TipFont() const
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(f_.pctIHelp.hWnd(), WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

SIZE CodeWindowAssist::TextSize(const std::wstring& text, HFONT font) const
{
    SIZE size{};
    const HWND box = f_.pctIHelp.hWnd();
    HDC dc = GetDC(box);
    // A null font means the tip's font. The former font is selected again before the context is
    // released.
    const HGDIOBJ before = SelectObject(dc, font ? font : TipFont());
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, before);
    ReleaseDC(box, dc);
    return size;
}

void CodeWindowAssist::PositionListBox()
{
    const HWND list = f_.lstQHelp.hWnd();
    RECT rl{};
    GetWindowRect(list, &rl);
    const RECT re = EditorRect();
    const POINT pt = CaretPosition();
    const long listWidth = rl.right - rl.left, listHeight = rl.bottom - rl.top;
    const long editorWidth = re.right - re.left, editorHeight = re.bottom - re.top;

    // Below the caret line, or above it when the editor ends too soon.
    const long th = TextSize(L"jg8").cy;
    const long h = listHeight + th + 2;
    // With a text height of 16 and a list 100 high, h is 118. In an editor 300 high, a caret at 50
    // puts the list at 68; a caret at 200 does not leave enough room, so the list goes to 98 and
    // ends at 198, just above the caret line.
    long y = editorHeight < h + pt.y ? pt.y - h + th : pt.y + 2 + th;
    y += re.top;

    // Under the word being typed: after the text's last separator.
    const std::wstring t = Left(Line(LineNum()), Col() - 1);
    const long leftMargin = shell::LongOf(f_.Editor().Get(L"LeftMargin"));
    long x = 0;
    if (!t.empty()) {
        // LastBreak's result counts characters: 4 for "foo.ba" measures "foo." and adds the
        // margin. With no separator the list starts at the margin, and with the separator last, no
        // word has begun, so the caret's own x is used.
        const long n = assistance_.LastBreak(t);
        if (n == 0)
            x = leftMargin;
        else if (n < static_cast<long>(t.size()))
            x = TextSize(Left(t, n)).cx + leftMargin;
        else
            x = pt.x;
    }
    // The list is first pulled in from the right edge and then kept from going below 0, so a list
    // wider than the editor starts at its left edge.
    if (editorWidth < listWidth + x)
        x = editorWidth - listWidth;
    x = std::max(x, 0L);

    f_.lstQHelp.SetVisible(true);
    SetWindowPos(list, HWND_TOP, x + re.left, y, 0, 0, SWP_NOSIZE);
    InvalidateRect(list, nullptr, TRUE);
}

// A nonzero Index builds the tip's lines from sTip, wraps them and places the box. Zero keeps the
// lines, position and size already there and only renews the picture, for instance after the bold
// part has changed.
void CodeWindowAssist::PrintTipOnScreen(long Index)
{
    const RECT re = EditorRect();
    POINT pt = CaretPosition();
    const auto widthOf = [this](const std::wstring& s) { return TextSize(s).cx; };
    if (Index != 0) {
        const std::wstring s = DisplayedTip(tip_.sTip);
        tip_.sLastTip = s;
        // Lines count from 1, and the old ones are cleared so that none remain from a longer tip.
        tip_.sLines.fill(L"");
        tip_.sLines[1] = s;
        tip_.nLines = 1;
        // The tip starts under the function's name.
        const long pos = InStrRev(tip_.sLine, tip_.sFunc);
        // The caret's x is moved left by the width of the text from the function's name up to
        // nCol: a name at 5 and nCol 9 measure four characters. If nCol lies before the name, that
        // length would be negative, so the rest of the line is measured instead.
        pt.x -= widthOf(tip_.nCol >= pos ? Mid(tip_.sLine, pos, tip_.nCol - pos) : Mid(tip_.sLine, pos));
        // Wrapping uses the room right of the tip's start less 64: an editor 600 wide and a start
        // at 100 leave 436.
        WrapTip(tip_, widthOf, (re.right - re.left) - pt.x - 64);
    }

    TipPicture picture;
    picture.lines = TipLinesWithBold(tip_);
    picture.font = TipFont();
    picture.bold = BoldFontOf(picture.font);
    picture.lineHeight = TextSize(L"jg8").cy;
    // Measured as drawn, the bold part in bold, so that no line is cut.
    long W = 0;
    for (const TipLineParts& line : picture.lines) {
        const long width = widthOf(line.before) + TextSize(line.bold, static_cast<HFONT>(picture.bold.get())).cx +
                           widthOf(line.after);
        if (width > W)
            W = width + 5;
    }
    const long H = picture.lineHeight;
    forms::PictureBox& box = f_.pctIHelp;
    if (Index != 0) {
        const long x = std::max(pt.x, 0L) + re.left;
        const long y = pt.y + H;
        const long height = H * tip_.nLines + 2;
        const long top = y + height < re.bottom - re.top ? y + re.top : y - height - H + re.top;
        SetWindowPos(box.hWnd(), HWND_TOP, x, top, W, height, SWP_NOACTIVATE);
    }
    // The picture is captured by value, so repaints do not depend on later changes to the tip, and
    // the bold font lives as long as this handler. The client area is read on each paint to follow
    // the box's current size.
    box.Paint = [picture, window = box.hWnd()](HDC dc) {
        RECT area{};
        GetClientRect(window, &area);
        PaintTip(dc, area, picture);
    };
    box.SetVisible(true);
    // Raises the box without moving, sizing or activating it, so the editor keeps the focus; this
    // also serves the zero Index, which skips the placing above.
    SetWindowPos(box.hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    InvalidateRect(box.hWnd(), nullptr, TRUE);
}

void CodeWindowAssist::ReplaceCaretLine(const std::wstring& text, long Col)
{
    documents::EditorControl editor = f_.Editor();
    const long ln = editor.LineNum();
    editor.Put(L"LineNum", com::Variant(ln));
    editor.Call(L"SetLine", {com::Variant(ln), com::Variant(text)});
    // The column is set after the text, so that it applies to the new line and not to the one
    // replaced.
    editor.SetCol(Col);
    editor.Refresh();
    // The editor may not take the focus (a hidden window); that is no error.
    SetFocus(f_.tBox.Window());
}

}
