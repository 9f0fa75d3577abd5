// Hosting a control by ProgID through the project's container site.
#include "HostedControl.h"

namespace velkast::shell {

namespace {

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
    com::ComPtr<activex::ControlSite> site = activex::ControlSite::Make<activex::ControlSite>();
    if (!site || FAILED(site->CreateControl(progId)) || FAILED(site->Activate(parent, InnerArea(parent)))) {
        if (site)
            site->Close();
        return false;
    }
    site_ = std::move(site);
    return true;
}

void HostedControl::Resize(HWND parent)
{
    if (site_)
        site_->Move(InnerArea(parent));
}

void HostedControl::Close()
{
    if (site_)
        site_->Close();
    site_ = {};
}

}
