// The control's persisted properties through the container's property bag:
// written by name, read back into a new control without switching its views.
#include "TreeViewFixture.h"

#include "MemoryPropertyBag.h"

namespace codescan::control::testing {
namespace {

using velkast::com::Variant;

using PersistenceTest = TreeViewTest;

TEST_F(PersistenceTest, PropertiesTravelThroughThePropertyBag)
{
    ActivateControl();
    auto fresh = velkast::activex::MemoryPropertyBag::Create();
    // Saved before any property is set, so the bag must receive each name even for values nobody
    // has changed.
    ASSERT_EQ(site_->SaveState(*fresh.Get()), S_OK);
    const auto& defaults = fresh->Values();
    for (const wchar_t* name : {L"Font", L"ViewStyle", L"Enabled", L"AsyncLoad", L"CreateBackup", L"AutoToolTip"})
        EXPECT_TRUE(defaults.count(name)) << name;

    ASSERT_EQ(control_.Put(L"ViewStyle", Variant(1)), S_OK);
    ASSERT_EQ(control_.Put(L"AsyncLoad", Variant(true)), S_OK);
    ASSERT_EQ(control_.Put(L"CreateBackup", Variant(true)), S_OK);
    ASSERT_EQ(control_.Put(L"AutoToolTip", Variant(true)), S_OK);
    ASSERT_EQ(control_.Put(L"Enabled", Variant(false)), S_OK);
    // Enabled has to reach both view windows, the hidden one included.
    EXPECT_FALSE(IsWindowEnabled(classView_));
    EXPECT_FALSE(IsWindowEnabled(fileView_));
    auto bag = velkast::activex::MemoryPropertyBag::Create();
    ASSERT_EQ(site_->SaveState(*bag.Get()), S_OK);
    // The first control is closed before its site is replaced; the bag is held separately and
    // outlives it.
    site_->Close();

    site_ = velkast::activex::ControlSite::Make<RecordingSite>();
    ASSERT_EQ(site_->CreateControl(controlProgId, *bag.Get()), S_OK);
    ASSERT_EQ(site_->Activate(host_, {0, 0, 300, 400}), S_OK);
    // The driver must be bound anew, or the reads below would go to the closed control.
    control_ = velkast::com::DispatchDriver(site_->Dispatch());
    EXPECT_EQ(NumberOf(Get(L"ViewStyle")), 1);
    EXPECT_TRUE(NumberOf(Get(L"AsyncLoad")));
    EXPECT_TRUE(NumberOf(Get(L"CreateBackup")));
    EXPECT_TRUE(NumberOf(Get(L"AutoToolTip")));
    EXPECT_FALSE(NumberOf(Get(L"Enabled")));

    // The style read back leaves the class view shown.
    HWND inner = GetWindow(site_->ControlWindow(), GW_CHILD);
    // The views are found by walking down from the new control's window, and exactly one of them
    // may be visible.
    int visibleViews = 0;
    for (HWND child = GetWindow(inner, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        visibleViews += IsWindowVisible(child) ? 1 : 0;
    EXPECT_EQ(visibleViews, 1);
    // The stored style 1 already directs the query to the file view, though the class view is the
    // one shown. Without a project it answers 6, as for a group node, where style 0 with no
    // selection gives -1.
    EXPECT_EQ(NumberOf(Call(L"WhatIsSelected")), 6);
}

} // namespace
} // namespace codescan::control::testing
