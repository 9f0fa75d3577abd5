// A popup of the designed menu bar: its size, painting and mouse.
#include "frmMenuPopup.h"

#include "MenuCtrl.h"
#include "MenuMetrics.h"

#include "Screen.h"

#include <cmath>

namespace velkast::documents {

namespace {

// Sizes, draws and tracks the mouse over one list of the designed menu. ResizeToFit measures the
// captions, sets the window's size and places the rows before the popup is shown. Paint places
// them again and draws each through DrawItem, while When_MouseMove looks up the item under the
// mouse and redraws just the rows whose highlight changed. The highlight is kept in the items, not
// in the window, and is changed through the bar.
constexpr long kCaptionLeft = 16;
constexpr long kCheckLeft = 7;
constexpr long kSubMenuFromRight = 12;
constexpr long kPictureDown = 5;
constexpr COLORREF kSeparatorGrey = RGB(128, 128, 128);
constexpr COLORREF kSeparatorWhite = RGB(255, 255, 255);

void Line(HDC dc, long fromX, long toX, long y, COLORREF colour)
{
    MenuPainter::Fill(dc, {fromX, y, toX, y + 1}, colour);
}

}

// The popup borrows the opener's list and does not own it, so the opener must outlive it. An
// opener without children gives a null m_menu.
frmMenuPopup::frmMenuPopup(MenuCtrl& bar, clsMenuItem& opener)
    : PopupForm(L"frmMenuPopup"), m_menu(opener.SubMenu.get()), m_opener(&opener), bar_(bar)
{
}

void frmMenuPopup::Form_Load()
{
    UnhighlightAll();
}

void frmMenuPopup::Form_Unload(int&)
{
    UnhighlightAll();
}

// The flags stay in the items when the window goes, so they are cleared both on load and on
// unload; otherwise a reopened popup would start with an old highlight.
void frmMenuPopup::UnhighlightAll()
{
    if (!m_menu)
        return;
    for (const std::unique_ptr<clsMenuItem>& item : m_menu->SubItems)
        bar_.SetSelected(*item, false);
}

long frmMenuPopup::InnerWidth() const
{
    RECT inner{};
    GetClientRect(hWnd(), &inner);
    return inner.right;
}

// Answers false for a null list, when MeasurePopup gives no size and when anything throws. The
// size is stored in twips and rounded back to pixels: 1515 twips at 15 a pixel make 101, even if
// the division falls a hair below.
bool frmMenuPopup::ResizeToFit()
{
    if (!m_menu)
        return false;
    sizing_ = true;
    bool fits = false;
    try {
        const long textHeight = bar_.TextHeight();
        std::vector<long> widths;
        for (const std::unique_ptr<clsMenuItem>& item : m_menu->SubItems)
            widths.push_back(bar_.Painter().TextWidth(item->GetTrueText()));
        const double perPixelX = forms::Screen::TwipsPerPixelX();
        const double perPixelY = forms::Screen::TwipsPerPixelY();
        if (const std::optional<PopupSize> size = MeasurePopup(widths, textHeight, perPixelX, perPixelY)) {
            m_menu->MaxWidth = size->widthTwips;
            m_menu->MaxHeight = size->heightTwips;
            SetPixelSize(static_cast<int>(std::lround(size->widthTwips / perPixelX)),
                         static_cast<int>(std::lround(size->heightTwips / perPixelY)));
            LayoutPopupRows(*m_menu, textHeight);
            fits = true;
        }
    } catch (...) {
        // A popup that cannot be sized is not shown.
    }
    // Reset after the catch, so a failed measurement clears it too; while it is set, WM_PAINT
    // draws nothing.
    sizing_ = false;
    return fits;
}

// Needs a list in m_menu, which a true answer from ResizeToFit establishes.
clsMenuItem* frmMenuPopup::GetSelectedItem() const
{
    for (const std::unique_ptr<clsMenuItem>& item : m_menu->SubItems) {
        if (item->Selected)
            return item.get();
    }
    return nullptr;
}

frmMenuPopup* frmMenuPopup::When_MouseMove(int, int, long X, long Y)
{
    clsMenuItem* hot = PopupItemAt(*m_menu, X, Y, InnerWidth());
    // A separator can be under the mouse but is not lit; over one, or off the rows, lit is null
    // and the loop below clears the old highlight.
    clsMenuItem* lit = hot && !hot->IsSeparator() ? hot : nullptr;
    const HDC dc = GetDC(hWnd());
    if (lit && !lit->Selected) {
        bar_.SetSelected(*lit, true);
        DrawItem(dc, *lit);
    }
    for (const std::unique_ptr<clsMenuItem>& item : m_menu->SubItems) {
        if (item.get() != lit && item->Selected) {
            bar_.SetSelected(*item, false);
            DrawItem(dc, *item);
        }
    }
    ReleaseDC(hWnd(), dc);
    // An item whose m_popupForm is set has its popup open already, so further moves over it do not
    // open a second one.
    if (!hot || !hot->HasSubMenu() || hot->m_popupForm)
        return nullptr;
    // The child overlaps this popup by 5 pixels and starts 2 above the row: an inner width of 120
    // and a yStart of 22 give the client point (115, 20).
    POINT corner{InnerWidth() - 5, hot->yStart - 2};
    ClientToScreen(hWnd(), &corner);
    return bar_.OpenPopup(*hot, NestedPopupKey(Key, hot->Text), corner);
}

void frmMenuPopup::DrawItem(HDC dc, clsMenuItem& item)
{
    const long textHeight = bar_.TextHeight();
    const long width = InnerWidth();
    const bool lit = item.Selected;
    // The whole row is filled first, which wipes an old highlight, check mark or arrow. With a
    // text height of 13 and a yStart of 20 the fill covers 20 to 34, and yEnd becomes 34.
    MenuPainter::Fill(dc, {2, item.yStart, width - 4, item.yStart + textHeight + 2}, MenuPainter::Background(lit));
    if (item.IsSeparator()) {
        const long y = SeparatorLineY(item.yStart, textHeight);
        Line(dc, 2, width - 4, y, kSeparatorGrey);
        Line(dc, 2, width - 4, y + 1, kSeparatorWhite);
    } else {
        bar_.Painter().DrawCaption(dc, kCaptionLeft, item.yStart + 1, item.Text, lit);
        if (item.HasSubMenu())
            MenuPainter::DrawPicture(dc, lit ? L"SUBMENUSELECTED" : L"SUBMENU", width - kSubMenuFromRight,
                                     item.yStart + kPictureDown);
        if (item.Checked)
            MenuPainter::DrawPicture(dc, lit ? L"CHECKMENUSELECTED" : L"CHECKMENU", kCheckLeft,
                                     item.yStart + kPictureDown);
    }
    item.yEnd = item.yStart + 1 + textHeight;
}

void frmMenuPopup::Paint(HDC dc)
{
    RECT inner{};
    GetClientRect(hWnd(), &inner);
    MenuPainter::Fill(dc, inner, MenuPainter::Background(false));
    DrawEdge(dc, &inner, EDGE_RAISED, BF_RECT);
    LayoutPopupRows(*m_menu, bar_.TextHeight());
    for (const std::unique_ptr<clsMenuItem>& item : m_menu->SubItems)
        DrawItem(dc, *item);
}

LRESULT frmMenuPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hWnd(), &paint);
        // The flags keep out drawing during sizing and nested drawing. BeginPaint and EndPaint run
        // regardless, since an area left invalid would bring WM_PAINT again and again.
        if (!sizing_ && !painting_ && m_menu) {
            painting_ = true;
            Paint(dc);
            painting_ = false;
        }
        EndPaint(hWnd(), &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // Paint fills the whole client area itself, so erasing first would only flicker.
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // The bar holds the mouse; a press that reaches a popup only beeps.
        MessageBeep(MB_OK);
        return 0;
    case WM_MOUSEACTIVATE:
        // A click must not take the activation away from the window that has it.
        return MA_NOACTIVATE;
    default:
        return PopupForm::WindowProc(message, wParam, lParam);
    }
}

}
