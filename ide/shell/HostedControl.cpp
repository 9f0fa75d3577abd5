// Hosting a control by ProgID through the project's container site.
#include "HostedControl.h"

#include "RuntimeError.h"

namespace velkast::shell {

namespace {

// A site that hands the control's events to its host.
class EventSite : public activex::ControlSite {
public:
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
    if (!site || FAILED(site->CreateControl(progId)) || FAILED(site->Activate(parent, InnerArea(parent)))) {
        if (site)
            site->Close();
        return false;
    }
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

void HostedControl::Close()
{
    if (site_)
        site_->Close();
    site_ = {};
}

}
