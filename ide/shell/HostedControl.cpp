// Hosting a control by ProgID through the project's container site.
#include "HostedControl.h"

#include "RuntimeError.h"

#include <commctrl.h>

namespace velkast::shell {

namespace {

// A site that hands the control's events to its host.
class EventSite : public activex::ControlSite {
public:
    // The site keeps a reference, not a copy, so the function object must outlive it.
    explicit EventSite(const std::function<void(DISPID, const DISPPARAMS&)>& events) : events_(events) {}

    void ControlEvent(DISPID id, const DISPPARAMS& arguments) override
    {
        if (events_)
            events_(id, arguments);
    }

private:
    const std::function<void(DISPID, const DISPPARAMS&)>& events_;
};

RECT InnerArea(HWND parent)
{
    RECT area{};
    GetClientRect(parent, &area);
    return area;
}

}

bool HostedControl::Create(const std::wstring& progId, HWND parent)
{
    Close();
    com::ComPtr<activex::ControlSite> site(activex::ControlSite::Make<EventSite>(Events).Get());
    // The control must exist before it can be activated in the parent, so a failed creation skips
    // the activation.
    if (!site || FAILED(site->CreateControl(progId)) || FAILED(site->Activate(parent, InnerArea(parent)))) {
        if (site)
            site->Close();
        return false;
    }
    // Stored only after both steps succeed. Until then Dispatch and Window return null, even to an
    // event handler that runs during creation.
    site_ = std::move(site);
    return true;
}

void HostedControl::CreateOrRaise(const std::wstring& progId, HWND parent)
{
    if (!Create(progId, parent))
        throw errors::RuntimeError(429, "ActiveX component can't create object");
}

void HostedControl::Resize(HWND parent)
{
    if (site_)
        site_->Move(InnerArea(parent));
}

void HostedControl::Move(const RECT& place)
{
    if (site_)
        site_->Move(place);
}

void HostedControl::SetVisible(bool visible)
{
    if (HWND window = Window())
        ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
}

bool HostedControl::Visible() const
{
    HWND window = Window();
    // Tests the control's own style bit, so the answer stays true while a parent window is hidden.
    return window && (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE);
}

void HostedControl::SetToolTipText(const std::wstring& text)
{
    toolTipText_ = text;
    HWND window = Window();
    // Without a control window the text is only remembered; it is not applied when a control is
    // created later.
    if (!window)
        return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // TTF_IDISHWND makes uId a window handle, and TTF_SUBCLASS lets the tooltip watch that
    // window's mouse messages without relaying.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(window);
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    if (!toolTip_) {
        toolTip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, tool.hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
        // The tool is registered once with an empty text; this and each later call set the real
        // text below.
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    tool.lpszText = const_cast<wchar_t*>(toolTipText_.c_str());
    SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(toolTip_, TTM_ACTIVATE, !toolTipText_.empty(), 0);
}

void HostedControl::Close()
{
    // The tooltip is registered for this control's window, so it goes too, and the next control
    // gets its own.
    if (toolTip_)
        DestroyWindow(toolTip_);
    toolTip_ = nullptr;
    if (site_)
        site_->Close();
    site_ = {};
}

}
