// An ActiveX control created by ProgID and held in place inside a form's
// window, sized to the form's inner area.
#pragma once

#include "ComPtr.h"
#include "ControlSite.h"

#include <windows.h>

#include <string>

namespace velkast::shell {

class HostedControl {
public:
    HostedControl() = default;
    HostedControl(const HostedControl&) = delete;
    HostedControl& operator=(const HostedControl&) = delete;
    ~HostedControl() { Close(); }

    // Creates the control and activates it in parent; false when the control
    // is not installed or refuses.
    bool Create(const std::wstring& progId, HWND parent);
    void Resize(HWND parent);
    void Close();
    // The control's automation object, or null.
    IDispatch* Dispatch() const { return site_ ? site_->Dispatch() : nullptr; }

private:
    com::ComPtr<activex::ControlSite> site_;
};

}
