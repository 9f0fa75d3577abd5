/*
 * Gives the probe tests a registered server, a visible host window and a site that records events
 * as text. The server is registered once per suite, while each test gets its own window.
 * ActiveProbe joins them: it creates the control in a new recording site and activates it in the
 * window, and the caller closes that site.
 */
#include "ProbeFixture.h"
#include "ServerModule.h"

#include "Programs.h"

void RecordingSite::ControlEvent(DISPID id, const DISPPARAMS& arguments)
{
    RecordedEvent event{id, EventName(id), {}};
    // Automation passes arguments last first, so counting down restores their order: for
    // Changed("hello", 5), slot 1 holds "hello" and slot 0 holds 5.
    for (UINT index = arguments.cArgs; index-- > 0;)
        event.arguments.push_back(TextOf(arguments.rgvarg[index]));
    events.push_back(std::move(event));
}

HRESULT RecordingSite::AmbientProperty(DISPID id, VARIANT& value)
{
    // An unset colour falls through to the base class, as do the other ambients.
    if (id != DISPID_AMBIENT_BACKCOLOR || !ambientBackColor)
        return ControlSite::AmbientProperty(id, value);
    V_VT(&value) = VT_I4;
    V_I4(&value) = static_cast<LONG>(*ambientBackColor);
    return S_OK;
}

void ProbeTest::SetUpTestSuite()
{
    ASSERT_EQ(velkast::testing::RegisterServer(probePath), 0);
}

ProbeTest::ProbeTest()
{
    host_ = CreateWindowExW(0, L"STATIC", L"probe host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0,
                            400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

ProbeTest::~ProbeTest()
{
    DestroyWindow(host_);
    // The delay of 0 asks COM to unload idle servers at once.
    CoFreeUnusedLibrariesEx(0, 0);
}

velkast::com::ComPtr<RecordingSite> ProbeTest::ActiveProbe()
{
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    EXPECT_EQ(site->CreateControl(probeProgId), S_OK);
    EXPECT_EQ(site->Activate(host_, probeRect), S_OK);
    return site;
}

HRESULT ProbeTest::ProbeCanUnloadNow()
{
    return velkast::testing::LoadedServerCanUnloadNow(L"velkast_probe_control.dll");
}
