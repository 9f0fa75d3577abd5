// An ActiveX control created by ProgID and held in place inside a form's
// window, sized to the form's inner area.
#pragma once

#include "ComPtr.h"
#include "ControlSite.h"

#include <windows.h>

#include <functional>
#include <string>

namespace velkast::shell {

class HostedControl {
public:
    HostedControl() = default;
    HostedControl(const HostedControl&) = delete;
    HostedControl& operator=(const HostedControl&) = delete;
    ~HostedControl() { Close(); }

    // The control's events by DISPID, arguments last first as DISPPARAMS
    // holds them (by-reference arguments may be written). Set before Create.
    std::function<void(DISPID id, const DISPPARAMS& arguments)> Events;

    // Creates the control and activates it in parent; false when the control
    // is not installed or refuses.
    bool Create(const std::wstring& progId, HWND parent);
    // The same, raising the run-time error 429 when the control cannot be made.
    void CreateOrRaise(const std::wstring& progId, HWND parent);
    void Resize(HWND parent);
    // Places the control at a rectangle of its parent (pixels).
    void Move(const RECT& place);
    void Close();
    // The control's automation object, or null.
    IDispatch* Dispatch() const { return site_ ? site_->Dispatch() : nullptr; }
    // The control's own window, or null.
    HWND Window() const { return site_ ? site_->ControlWindow() : nullptr; }
    // Shows or hides the control's window.
    void SetVisible(bool visible);
    bool Visible() const;
    // The tooltip the container shows over the control; "" shows none.
    const std::wstring& ToolTipText() const { return toolTipText_; }
    void SetToolTipText(const std::wstring& text);

private:
    com::ComPtr<activex::ControlSite> site_;
    std::wstring toolTipText_;
    HWND toolTip_ = nullptr;
};

}
