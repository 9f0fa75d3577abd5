// The frame of the control's tests: codescan.ocx registered with regsvr32, a
// COM apartment and a real host window per test, a copy of the sample
// project, and a site that records the control's events.
#pragma once

#include "ComApartment.h"
#include "ControlSite.h"
#include "DispatchDriver.h"
#include "LateBoundTestObjects.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace codescan::control::testing {

struct RecordedEvent {
    std::wstring name;
    std::vector<std::wstring> arguments;
};

class RecordingSite : public velkast::activex::ControlSite {
public:
    void ControlEvent(DISPID id, const DISPPARAMS& arguments) override;
    std::vector<RecordedEvent> events;
};

inline const std::wstring controlPath = CODESCAN_OCX;
inline const wchar_t* const controlProgId = L"CodeScan.TreeView";

using codescan::win::testing::NumberOf;
using codescan::win::testing::ObjectOf;
using codescan::win::testing::TextOf;

class TreeViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Creates the control by ProgID in the site, in place in the host window,
    // and finds its two tree views.
    void ActivateControl();
    // Loads the copied sample project through the control.
    void LoadSample();

    velkast::com::Variant Get(const wchar_t* name, std::initializer_list<velkast::com::Variant> arguments = {});
    velkast::com::Variant Call(const wchar_t* name, std::initializer_list<velkast::com::Variant> arguments = {});
    velkast::com::DispatchDriver Files();
    std::wstring Path(const std::string& name) const;

    HTREEITEM ProjectNode() const;
    HTREEITEM ClassNode(const std::string& name) const;
    HTREEITEM ExpandedClassNode(const std::string& name) const;

    velkast::testing::ComApartment apartment_;
    HWND host_ = nullptr;
    std::string folder_;
    velkast::com::ComPtr<RecordingSite> site_;
    velkast::com::DispatchDriver control_;
    HWND classView_ = nullptr;
    HWND fileView_ = nullptr;
};

} // namespace codescan::control::testing
