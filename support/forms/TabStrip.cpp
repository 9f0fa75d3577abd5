// TabStrip over the system's tab control.
#include "TabStrip.h"

#include "CommonControls.h"
#include "Form.h"
#include "ImageList.h"

#include <commctrl.h>

namespace velkast::forms {

// Keeps a list of Tab objects in step with the tabs of the system control: place i in tabs_ is tab
// i - 1 in the control. Captions and the selection live in the control and are reached by message,
// while keys and Tag live in the Tab. A Tab stores no position but looks itself up through
// IndexOf, so adding, removing and clearing have to change both lists together. Two free functions
// fit a page under the tabs and answer tooltip requests.
long Tab::Index() const
{
    return strip_.IndexOf(*this);
}

std::wstring Tab::Caption() const
{
    wchar_t text[512] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 512;
    SendMessageW(strip_.hWnd(), TCM_GETITEMW, static_cast<WPARAM>(Index() - 1), reinterpret_cast<LPARAM>(&item));
    return text;
}

void Tab::SetCaption(const std::wstring& caption)
{
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    SendMessageW(strip_.hWnd(), TCM_SETITEMW, static_cast<WPARAM>(Index() - 1), reinterpret_cast<LPARAM>(&item));
}

const wchar_t* TabStrip::WindowClass() const
{
    EnsureCommonControls();
    return WC_TABCONTROLW;
}

void TabStrip::AfterCreate()
{
    if (Images && Images->Handle())
        TabCtrl_SetImageList(hWnd(), Images->Handle());
}

Tab& TabStrip::AddTab(const std::wstring& key, const std::wstring& caption, long image)
{
    tabs_.Add(std::make_unique<Tab>(*this, key), key);
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    // Images count from 1 here and from 0 in the control: image 3 is sent as 2, and 0 becomes -1,
    // which shows no image.
    item.iImage = image > 0 ? static_cast<int>(image - 1) : -1;
    // The new tab is already counted, so a third tab goes in at 3 - 1 = 2, the end of the strip.
    Send(TCM_INSERTITEMW, static_cast<WPARAM>(tabs_.Count() - 1), reinterpret_cast<LPARAM>(&item));
    return *tabs_.Item(tabs_.Count());
}

long TabStrip::IndexOf(const Tab& tab) const
{
    for (long i = 1; i <= tabs_.Count(); ++i) {
        if (tabs_.Item(i).get() == &tab)
            return i;
    }
    return 0;
}

void TabStrip::RemoveTab(long index)
{
    tabs_.Remove(index);
    Send(TCM_DELETEITEM, static_cast<WPARAM>(index - 1));
}

void TabStrip::Clear()
{
    tabs_.Clear();
    Send(TCM_DELETEALLITEMS);
}

Tab* TabStrip::SelectedItem()
{
    const auto index = static_cast<long>(Send(TCM_GETCURSEL));
    return index >= 0 && index < tabs_.Count() ? tabs_.Item(index + 1).get() : nullptr;
}

void TabStrip::SetSelectedItem(long index)
{
    if (index - 1 == static_cast<long>(Send(TCM_GETCURSEL)))
        return;
    Send(TCM_SETCURSEL, static_cast<WPARAM>(index - 1));
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so Click has to be run here; OnNotify covers the
    // user's own choice.
    if (Click)
        Click();
}

bool TabStrip::OnNotify(NMHDR* header, LRESULT& result)
{
    result = 0;
    if (header->code != TCN_SELCHANGE)
        return false;
    if (Click)
        Click();
    return true;
}

void PlaceOnDisplayArea(TabStrip& strip, Control& page)
{
    Form& form = *page.Parent();
    RECT area{};
    GetClientRect(strip.hWnd(), &area);
    TabCtrl_AdjustRect(strip.hWnd(), FALSE, &area);
    // The rectangle is passed as two points, turning both corners from strip to form coordinates
    // before they are scaled.
    MapWindowPoints(strip.hWnd(), form.hWnd(), reinterpret_cast<POINT*>(&area), 2);
    page.Move(form.PixelsToScaleX(area.left), form.PixelsToScaleY(area.top),
              form.PixelsToScaleX(area.right - area.left), form.PixelsToScaleY(area.bottom - area.top));
}

bool AnswerTabToolTipFromTag(TabStrip& strip, LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!strip.hWnd() || header->code != TTN_GETDISPINFOW || header->hwndFrom != TabCtrl_GetToolTips(strip.hWnd()))
        return false;
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
    const long position = static_cast<long>(header->idFrom) + 1;
    // The tooltip reads the text after the notification returns.
    static std::wstring tip;
    // A position outside the tabs gives an empty tip.
    tip = position >= 1 && position <= strip.TabCount() ? strip.Tabs(position).Tag : std::wstring();
    info->lpszText = tip.data();
    return true;
}

}
