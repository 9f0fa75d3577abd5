// The control tests' frame: registration, host window, sample copy and event recording.
#include "TreeViewFixture.h"

#include "Bstr.h"
#include "Programs.h"
#include "SampleProject.h"
#include "TreeReader.h"

namespace codescan::control::testing {

using velkast::com::DispatchDriver;
using velkast::com::Variant;
using namespace codescan::win::testing;

// Gives each control test its surroundings and a late-bound way to talk to the control.
// Registration runs once for the suite, and SetUp then makes a sample folder, a host window and a
// site for each test. Get, Call and LoadSample need control_, which ActivateControl fills or the
// test sets itself. The node helpers also need classView_, which comes from ActivateControl. The
// site turns each event's arguments into text and appends the event to its events list.
void RecordingSite::ControlEvent(DISPID id, const DISPPARAMS& arguments)
{
    RecordedEvent event{EventName(id), {}};
    // rgvarg holds the arguments last to first, so counting down restores their declared order:
    // with two arguments it visits index 1, then 0.
    for (UINT index = arguments.cArgs; index-- > 0;) {
        VARIANT value;
        VariantInit(&value);
        // An argument with no text form is left out, so the ones after it move up one place.
        if (SUCCEEDED(VariantChangeType(&value, &arguments.rgvarg[index], 0, VT_BSTR)))
            event.arguments.emplace_back(V_BSTR(&value), SysStringLen(V_BSTR(&value)));
        VariantClear(&value);
    }
    events.push_back(std::move(event));
}

void TreeViewTest::SetUpTestSuite()
{
    ASSERT_EQ(velkast::testing::RegisterServer(controlPath), 0);
}

void TreeViewTest::SetUp()
{
    folder_ = CopySample(::testing::UnitTest::GetInstance()->current_test_info()->name());
    host_ = CreateWindowExW(0, L"STATIC", L"class tree host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0,
                            0, 400, 500, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    site_ = velkast::activex::ControlSite::Make<RecordingSite>();
}

void TreeViewTest::TearDown()
{
    // References go before the site closes and its window is destroyed. The library call comes
    // last, because a server can be unloaded only when no objects remain.
    control_ = DispatchDriver();
    site_->Close();
    site_.Reset();
    DestroyWindow(host_);
    CoFreeUnusedLibrariesEx(0, 0);
}

void TreeViewTest::ActivateControl()
{
    ASSERT_EQ(site_->CreateControl(controlProgId), S_OK);
    ASSERT_EQ(site_->Activate(host_, {0, 0, 300, 400}), S_OK);
    control_ = DispatchDriver(site_->Dispatch());
    HWND inner = GetWindow(site_->ControlWindow(), GW_CHILD);
    ASSERT_TRUE(inner);
    // IsWindowVisible also requires visible ancestors, so this choice depends on the host's
    // WS_VISIBLE.
    for (HWND child = GetWindow(inner, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        (IsWindowVisible(child) ? classView_ : fileView_) = child;
    ASSERT_TRUE(classView_ && fileView_);
}

void TreeViewTest::LoadSample()
{
    // Automation writes True as -1.
    ASSERT_EQ(NumberOf(Call(L"Load", {Variant(Path("sample.vkp"))})), -1);
}

Variant TreeViewTest::Get(const wchar_t* name, std::initializer_list<Variant> arguments)
{
    Variant result;
    // An ASSERT would not compile in a function that returns a value, so the test runs on after a
    // failure here.
    EXPECT_EQ(control_.Get(name, result, arguments), S_OK) << name;
    return result;
}

Variant TreeViewTest::Call(const wchar_t* name, std::initializer_list<Variant> arguments)
{
    Variant result;
    EXPECT_EQ(control_.Call(name, arguments, &result), S_OK) << name;
    return result;
}

DispatchDriver TreeViewTest::Files()
{
    return ObjectOf(Get(L"files"));
}

std::wstring TreeViewTest::Path(const std::string& name) const
{
    return velkast::com::WideFromAnsi(folder_ + name);
}

HTREEITEM TreeViewTest::ProjectNode() const
{
    return FirstRootNode(classView_);
}

HTREEITEM TreeViewTest::ClassNode(const std::string& name) const
{
    return ChildNamed(classView_, ProjectNode(), name);
}

HTREEITEM TreeViewTest::ExpandedClassNode(const std::string& name) const
{
    HTREEITEM node = ClassNode(name);
    ExpandByUser(classView_, node);
    return node;
}

} // namespace codescan::control::testing
