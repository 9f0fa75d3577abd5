// StatusBar over the system's status window.
#include "StatusBar.h"

#include "CommonControls.h"
#include "Screen.h"

#include <commctrl.h>

#include <vector>

namespace velkast::forms {

void Panel::SetText(const std::wstring& text)
{
    text_ = text;
    bar_.Refresh();
}

void Panel::SetWidth(double width)
{
    width_ = width;
    bar_.Refresh();
}

const wchar_t* StatusBar::WindowClass() const
{
    EnsureCommonControls();
    return STATUSCLASSNAMEW;
}

Panel& StatusBar::AddPanel(const std::wstring& key, const std::wstring& text, double width)
{
    panels_.Add(std::make_unique<Panel>(*this, key, width), key);
    // Panels count from 1, so the one just added is at Count().
    Panel& panel = *panels_.Item(panels_.Count());
    // Set directly, not through SetText, so that the bar is refreshed only once.
    panel.text_ = text;
    Refresh();
    return panel;
}

void StatusBar::SetStyle(SbarStyleConstants style)
{
    style_ = style;
    Refresh();
}

void StatusBar::SetSimpleText(const std::wstring& text)
{
    simpleText_ = text;
    Refresh();
}

StatusBar::~StatusBar()
{
    if (simplePicture_)
        DestroyIcon(simplePicture_);
}

void StatusBar::SetSimplePicture(HICON picture)
{
    TakeSimplePicture(picture);
    Refresh();
}

void StatusBar::SetSimpleTextAndPicture(const std::wstring& text, HICON picture)
{
    simpleText_ = text;
    TakeSimplePicture(picture);
    Refresh();
}

void StatusBar::TakeSimplePicture(HICON picture)
{
    // Handing over the icon already held must not destroy it, or the bar would keep a dead handle.
    if (simplePicture_ && simplePicture_ != picture)
        DestroyIcon(simplePicture_);
    simplePicture_ = picture;
}

void StatusBar::Refresh()
{
    if (!hWnd())
        return;
    if (style_ == sbrSimple && simplePicture_) {
        // Not every system's simple mode shows a picture: the simple text
        // and its picture take one part across the whole bar instead.
        Send(SB_SIMPLE, FALSE);
        // A right edge of -1 means the part reaches the bar's end.
        int whole = -1;
        Send(SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&whole));
        Send(SB_SETICON, 0, reinterpret_cast<LPARAM>(simplePicture_));
        Send(SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(simpleText_.c_str()));
        UpdateWindow(hWnd());
        return;
    }
    // Part 0 may still show the icon of the picture layout above, and the first panel uses that
    // same part.
    Send(SB_SETICON, 0, 0);
    Send(SB_SIMPLE, style_ == sbrSimple);
    if (style_ == sbrSimple) {
        Send(SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(simpleText_.c_str()));
        // Paints at once, so the text shows even if the program then works on without handling
        // messages.
        UpdateWindow(hWnd());
        return;
    }
    std::vector<int> edges;
    int right = 0;
    for (long i = 1; i <= panels_.Count(); ++i) {
        // SB_SETPARTS takes right edges, not widths, so the widths are summed. Three panels of
        // 1440 twips at 96 dots per inch give 96, 192 and -1.
        right += Screen::PixelsX(panels_.Item(i)->width_);
        edges.push_back(i == panels_.Count() ? -1 : right);
    }
    // Without panels the bar still gets one part, across its whole width.
    if (edges.empty())
        edges.push_back(-1);
    Send(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    // The texts go in after the parts exist; panels count from 1 and parts from 0.
    for (long i = 1; i <= panels_.Count(); ++i)
        Send(SB_SETTEXTW, static_cast<WPARAM>(i - 1), reinterpret_cast<LPARAM>(panels_.Item(i)->text_.c_str()));
}

}
