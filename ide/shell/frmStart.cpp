// The start window's links.
#include "frmStart.h"
#include "FormPlacement.h"

#include "GdiObject.h"
#include "Screen.h"

#include <cmath>
#include <windowsx.h>

namespace velkast::shell {

namespace {

// Three link captions are painted on a panel, and the one under the mouse is lit. A mouse move on
// the panel sets the two shapes, the explanation label and the cursor, then invalidates the panel;
// the Paint handler later draws from those shapes, so the mouse code draws nothing itself. A move
// over the window's own area puts the highlight out again. The recent projects must be loaded in
// Form_Load before the third link can name one.
constexpr short kRecentProjects = 10;

}

// The window's outer size is given in twips (420 x 300 pixels at 15 twips a
// pixel); its controls are placed in pixels.
frmStart::frmStart()
    : Form(L"frmStart", forms::FormDesign{L"Start Velkast", 0, 0, 6300, 4500, forms::vbFixedDialog, false, forms::vbPixels})
{
    pctContainer.SetBackColor(0xFFFFFF);
    Image1.SetBackColor(0xFFFFFF);
    pctContainer.SetMousePointer(IDC_HAND);
    pctContainer.MouseMove = [this](int Button, int Shift, double X, double Y) {
        pctContainer_MouseMove(Button, Shift, X, Y);
    };
    pctContainer.Paint = [this](HDC dc) { PaintLinks(dc); };
}

std::vector<forms::ControlLayout> frmStart::Layout()
{
    return {
        {&lblHeading, L"lblHeading", L"Click on link bellow to start Velkast session", 12, 8, 380, 18},
        {&Image1, L"Image1", nullptr, 12, 40, 48, 48},
        {&pctContainer, L"pctContainer", nullptr, 72, 40, kLinkPanelWidth, kLinkPanelHeight},
        {&lblExpl, L"lblExpl", L"", 300, 40, 100, 48},
        {&Command1, L"Command1", L"&Cancel", 300, 220, 90, 25},
    };
}

void frmStart::Form_Load()
{
    pctContainer.Move(pctContainer.Left(), pctContainer.Top(), kLinkPanelWidth, kLinkPanelHeight);
    lblExpl.SetVisible(false);
    m_MRU.Init(kRecentProjects, nullptr);
    m_MRU.Load();
    // Counting the entries lets the list answer for them.
    m_MRU.count();
    forms::CentreOnScreen(*this);
}

void frmStart::pctContainer_MouseMove(int, int, double X, double Y)
{
    // Rounds to the nearest pixel instead of cutting off: 71.6 becomes 72. LinkAt answers 0 when
    // no link is hit.
    const int link = LinkAt(static_cast<int>(std::lround(X)), static_cast<int>(std::lround(Y)));
    if (link != 0) {
        const int labelHeight = static_cast<int>(lblExpl.Height());
        const LinkHighlight highlight = HighlightFor(link, labelHeight, static_cast<int>(pctContainer.Top()));
        shpRect.place = highlight.frame;
        // Here the rectangle serves as two end points, not as a box. Both share lineY, so the
        // connector is horizontal.
        pLine.place = {highlight.lineLeft, highlight.lineY, highlight.lineRight, highlight.lineY};
        lblExpl.Move(lblExpl.Left(), highlight.labelTop, lblExpl.Width(), lblExpl.Height());
        lblExpl.SetCaption(LinkExplanation(link, m_MRU.FileName(1)));
        pctContainer.SetMousePointer(IDC_HAND);
    } else {
        pctContainer.SetMousePointer(IDC_ARROW);
    }
    ShowHighlight(link != 0);
}

void frmStart::Form_MouseMove(int, int, double, double)
{
    // The check avoids repainting the panel on each move once the highlight is out.
    if (lblExpl.Visible())
        ShowHighlight(false);
}

void frmStart::ShowHighlight(bool visible)
{
    shpRect.visible = visible;
    pLine.visible = visible;
    lblExpl.SetVisible(visible);
    // TRUE asks for the background to be erased too, so that the frame of the link left behind
    // does not stay on the panel.
    InvalidateRect(pctContainer.hWnd(), nullptr, TRUE);
}

void frmStart::PaintLinks(HDC dc) const
{
    static const wchar_t* const captions[kLinkCount] = {L"New program or component", L"Open existing project",
                                                         L"Open last project"};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 255));
    // Links count from 1 because 0 means none, hence the link - 1 when the caption is looked up.
    for (int link = 1; link <= kLinkCount; ++link) {
        const PixelRect area = LinkArea(link);
        RECT place{area.left + 4, area.top, area.right, area.bottom};
        // A caption may run past its link area to the panel's edge.
        DrawTextW(dc, captions[link - 1], -1, &place, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOCLIP);
    }
    if (!shpRect.visible)
        return;
    // The order of these locals matters: they are destroyed in reverse, so both selections end
    // before the pen is deleted.
    const win32::UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, 2, RGB(0, 0, 128)));
    const win32::SelectedObject selectedPen(dc, pen.get());
    // With a hollow brush Rectangle draws the outline only and leaves the caption painted above
    // readable.
    const win32::SelectedObject hollow(dc, GetStockObject(HOLLOW_BRUSH));
    Rectangle(dc, shpRect.place.left, shpRect.place.top, shpRect.place.right, shpRect.place.bottom);
    MoveToEx(dc, pLine.place.left, pLine.place.top, nullptr);
    LineTo(dc, pLine.place.right, pLine.place.bottom);
}

LRESULT frmStart::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEMOVE)
        Form_MouseMove(0, 0, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return Form::WindowProc(message, wParam, lParam);
}

}
