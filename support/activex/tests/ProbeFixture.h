// The frame of the framework's tests: the probe control registered as an
// installer leaves it, a COM apartment for each test, a real host window,
// and a site that records the events it receives.
#pragma once

#include "ComApartment.h"
#include "ControlSite.h"
#include "DispatchDriver.h"
#include "VariantText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// One event as the site received it: its DISPID, its name and its
// arguments in declared order, as texts.
struct RecordedEvent {
    DISPID id;
    std::wstring name;
    std::vector<std::wstring> arguments;
};

class RecordingSite : public velkast::activex::ControlSite {
public:
    RecordingSite() = default;

    void ControlEvent(DISPID id, const DISPPARAMS& arguments) override;
    void FocusChanged(bool focus) override { focusChanges.push_back(focus); }
    void ViewChanged() override { ++viewChanges; }
    // Supplies the BackColor ambient when set.
    HRESULT AmbientProperty(DISPID id, VARIANT& value) override;

    std::vector<RecordedEvent> events;
    std::vector<bool> focusChanges;
    int viewChanges = 0;
    std::optional<OLE_COLOR> ambientBackColor;
};

class ProbeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    ProbeTest();
    ~ProbeTest() override;

    // A site holding a new probe control, activated in place in the host window.
    velkast::com::ComPtr<RecordingSite> ActiveProbe();
    // The DllCanUnloadNow answer of the loaded probe DLL.
    static HRESULT ProbeCanUnloadNow();

    velkast::testing::ComApartment apartment_;
    HWND host_ = nullptr;
};

inline const std::wstring probePath = PROBE_DLL;
inline const wchar_t* const probeProgId = L"VelkastTest.ProbeCtrl.1";
inline const RECT probeRect = {10, 20, 210, 120};

using velkast::testing::TextOf;
