// TabStrip: tabs under keys with captions, and Click when another tab is chosen.
#pragma once

#include "Collection.h"
#include "Control.h"

#include <commctrl.h>

#include <functional>
#include <memory>

namespace velkast::forms {

class ImageList;
class TabStrip;

class Tab {
public:
    Tab(TabStrip& strip, std::wstring key) : strip_(strip), key_(std::move(key)) {}

    const std::wstring& Key() const { return key_; }
    long Index() const;  // 1-based
    std::wstring Tag;
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);

private:
    TabStrip& strip_;
    std::wstring key_;
};

class TabStrip : public Control {
public:
    std::function<void()> Click;
    ImageList* Images = nullptr;  // set before the form loads
    // The strip asks its form for each tab's tooltip (TTN_GETDISPINFO, the
    // tab's 0-based position as the id); set before the form loads.
    bool ToolTips = false;

    Tab& AddTab(const std::wstring& key, const std::wstring& caption, long image = 0);
    Tab& Tabs(long index) { return *tabs_.Item(index); }
    Tab& Tabs(const std::wstring& key) { return *tabs_.Item(key); }
    long TabCount() const { return tabs_.Count(); }
    long IndexOf(const Tab& tab) const;
    void RemoveTab(long index);
    void Clear();
    Tab* SelectedItem();
    // Choosing another tab runs Click.
    void SetSelectedItem(long index);

    bool OnNotify(NMHDR* header, LRESULT& result) override;

protected:
    const wchar_t* WindowClass() const override;
    DWORD WindowStyle() const override { return WS_TABSTOP | WS_CLIPSIBLINGS | (ToolTips ? TCS_TOOLTIPS : 0); }
    void AfterCreate() override;

private:
    Collection<std::unique_ptr<Tab>, std::wstring> tabs_;
};

// Moves a page (a control of the strip's form) onto the strip's display
// area, below its tabs.
void PlaceOnDisplayArea(TabStrip& strip, Control& page);

// Answers a tooltip request of the strip's tooltips (a WM_NOTIFY its form
// received) with the hovered tab's Tag; false for any other notification.
bool AnswerTabToolTipFromTag(TabStrip& strip, LPARAM lParam);

}
