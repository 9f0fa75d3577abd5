// The frame of the control tests: registration, host window, recording site, helpers.
#include "ControlFixture.h"

#include "Programs.h"

#include <filesystem>

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {

// Automation passes arguments last first, so the loop walks down from the end to store them in
// declared order: with three arguments it reads indexes 2, 1, 0. Testing before the decrement
// keeps the unsigned index from wrapping when there are none.
void RecordingSite::ControlEvent(DISPID id, const DISPPARAMS& arguments)
{
    RecordedEvent event{id, EventName(id), {}, {}};
    for (UINT index = arguments.cArgs; index-- > 0;) {
        const VARIANT& argument = arguments.rgvarg[index];
        event.arguments.push_back(TextOf(argument));
        // Object arguments are stored a second time as drivers, so that a test can call them. This
        // list holds objects alone, so its positions need not match those in arguments.
        if (V_VT(&argument) == VT_DISPATCH)
            event.objects.emplace_back(V_DISPATCH(&argument));
    }
    events.push_back(std::move(event));
}

// Keeps the order of firing and repeats a name for each time it fired. Stock events have negative
// ids, such as -600 for a click, and are left out; they remain in events.
std::vector<std::wstring> RecordingSite::Names() const
{
    std::vector<std::wstring> names;
    for (const RecordedEvent& event : events)
        if (event.id > 0)
            names.push_back(event.name);
    return names;
}

// Assigns the picture by reference through a bare Invoke. An unknown name returns the lookup's
// error before anything is invoked.
HRESULT PutReference(IDispatch* object, const wchar_t* name, IPictureDisp* picture)
{
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        return hr;
    VARIANT argument;
    VariantInit(&argument);
    V_VT(&argument) = VT_DISPATCH;
    // The picture is lent to the call without AddRef, so the argument must not be cleared
    // afterwards; that would release a reference never taken.
    V_DISPATCH(&argument) = picture;
    // Automation requires the new value of a property put, by reference or not, to be a named
    // argument with this id.
    DISPID namedPut = DISPID_PROPERTYPUT;
    DISPPARAMS parameters = {&argument, &namedPut, 1, 1};
    return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUTREF, &parameters, nullptr,
                          nullptr, nullptr);
}

// Empties the folder, subfolders included, so files left there earlier cannot affect a test. The
// folder itself stays.
FormFileTest::FormFileTest(const wchar_t* folderName)
    : folder_(velkast::testing::MakeTemporaryFolder(folderName))
{
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        std::filesystem::remove_all(entry.path());
}

// Separates two outcomes: a call that fails is reported as a test failure, while a member that
// runs and answers False merely makes this return false, for the test to judge.
bool FormFileTest::Run(DispatchDriver& surface, const wchar_t* member, const std::wstring& path)
{
    Variant result;
    EXPECT_EQ(surface.Call(member, {Variant(path)}, &result), S_OK) << member;
    return TextOf(result.Get()) == L"True";
}

DispatchDriver ControlsOf(DispatchDriver& surface)
{
    Variant controls;
    EXPECT_EQ(surface.Get(L"Controls", controls), S_OK);
    // Anything but an object gives a driver on null. The failed expectation does not stop the
    // test, so callers that go on must allow for that.
    return DispatchDriver(controls.Type() == VT_DISPATCH ? V_DISPATCH(&controls.Get()) : nullptr);
}

DispatchDriver ItemOf(DispatchDriver& controls, const Variant& index)
{
    Variant item;
    EXPECT_EQ(controls.Call(L"Item", {index}, &item), S_OK);
    return DispatchDriver(item.Type() == VT_DISPATCH ? V_DISPATCH(&item.Get()) : nullptr);
}

// Runs once ahead of the suite's tests, because each fixture creates the control by its program
// id, which must be registered by then.
void SurfaceTest::SetUpTestSuite()
{
    ASSERT_EQ(velkast::testing::RegisterServer(designPadPath), 0);
}

// The host window comes first, since NewSurface activates the control inside it.
SurfaceTest::SurfaceTest()
{
    host_ = CreateWindowExW(0, L"STATIC", L"designpad host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0,
                            0, 640, 480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    site_ = NewSurface();
    surface_ = DispatchDriver(site_->Dispatch());
}

// Teardown reverses the construction: the control is closed and its site let go while the host
// window still exists, and only then is the window destroyed.
SurfaceTest::~SurfaceTest()
{
    site_->Close();
    site_ = {};
    DestroyWindow(host_);
    // A delay of zero lets COM unload servers no longer in use at once instead of after its usual
    // wait.
    CoFreeUnusedLibrariesEx(0, 0);
}

// Each call makes a further, independent control in the same host window. The destructor closes
// only the one kept in site_, so a test that asks for another has to close it itself.
ComPtr<RecordingSite> SurfaceTest::NewSurface()
{
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    EXPECT_EQ(site->CreateControl(kProgId), S_OK);
    EXPECT_EQ(site->Activate(host_, RECT{0, 0, 600, 440}), S_OK);
    return site;
}

DispatchDriver SurfaceTest::Controls()
{
    return ControlsOf(surface_);
}

// The rectangle is given by its edges, not its size: 10, 10, 50, 30 makes a site 40 wide and 20
// high.
DispatchDriver SurfaceTest::Create(const wchar_t* className, long left, long top, long right, long bottom,
                                   const wchar_t* name)
{
    Variant result;
    EXPECT_EQ(Controls().Call(L"CreateControl", {className, name, left, top, right, bottom}, &result), S_OK)
        << className;
    EXPECT_EQ(result.Type(), VT_DISPATCH) << className;
    return DispatchDriver(result.Type() == VT_DISPATCH ? V_DISPATCH(&result.Get()) : nullptr);
}

std::wstring SurfaceTest::Text(DispatchDriver& object, const wchar_t* member, std::initializer_list<Variant> arguments)
{
    Variant result;
    EXPECT_EQ(object.Call(member, arguments, &result), S_OK) << member;
    return TextOf(result.Get());
}

long SurfaceTest::Number(DispatchDriver& object, const wchar_t* member, std::initializer_list<Variant> arguments)
{
    Variant result;
    EXPECT_EQ(object.Call(member, arguments, &result), S_OK) << member;
    long number = -1;
    result.ToLong(number);
    return number;
}

std::wstring SurfaceTest::Property(DispatchDriver& object, const wchar_t* name)
{
    Variant result;
    EXPECT_EQ(object.Get(name, result), S_OK) << name;
    return TextOf(result.Get());
}

// The message is only queued; the control sees it once PumpMessages runs. The position is relative
// to the control's window.
void SurfaceTest::PostMouse(UINT message, int x, int y, WPARAM flags)
{
    PostMessageW(site_->ControlWindow(), message, flags, MAKELPARAM(x, y));
}

// Handles messages for all windows of this thread, including those posted while others are
// dispatched, and returns as soon as the queue is empty, without waiting for more.
void SurfaceTest::PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace designpad::test
