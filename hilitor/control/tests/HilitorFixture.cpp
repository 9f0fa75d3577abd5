/*
 * Gives the tests a registered server, a host window and editors on recording sites. The suite
 * registers hilitor.ocx once, then each test gets its own window and asks ActiveEditor for a site
 * that creates and activates the control. Tests drive the control by name or by window messages,
 * and its events come back through ControlEvent as text in the site's list. Sites must be closed
 * before the fixture ends, because its destructor destroys the host window and then unloads idle
 * servers.
 */
#include "HilitorFixture.h"
#include "ServerModule.h"

#include "Programs.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

using velkast::com::DispatchDriver;
using velkast::com::Variant;

void RecordingSite::ControlEvent(DISPID id, const DISPPARAMS& arguments)
{
    RecordedEvent event{id, EventName(id), {}};
    for (UINT index = arguments.cArgs; index-- > 0;)
        event.arguments.push_back(TextOf(arguments.rgvarg[index]));
    events.push_back(std::move(event));
}

std::vector<RecordedEvent> RecordingSite::EventsWithId(DISPID id) const
{
    std::vector<RecordedEvent> found;
    for (const RecordedEvent& event : events)
        if (event.id == id)
            found.push_back(event);
    return found;
}

std::wstring TextOf(const Variant& value)
{
    return TextOf(value.Get());
}

std::wstring GetText(IDispatch* object, const wchar_t* name, std::initializer_list<Variant> arguments)
{
    Variant value;
    // A failed read is reported here but does not stop the test, and the caller gets the text of
    // whatever the variant holds.
    EXPECT_EQ(DispatchDriver(object).Get(name, value, arguments), S_OK) << "reading " << name;
    return TextOf(value);
}

std::wstring DataPath(const char* name)
{
    std::string path = std::string("Z:") + std::getenv("VELKAST_TEST_DATA") + "/" + name;
    return std::wstring(path.begin(), path.end());
}

std::wstring TemporaryPath(const wchar_t* name)
{
    return velkast::testing::MakeTemporaryFolder(L"hilitor-control") + L"\\" + name;
}

std::string ReadBytes(const std::wstring& path)
{
    // Binary mode keeps each carriage return, so tests can compare exact line endings.
    std::ifstream file(path.c_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void HilitorTest::SetUpTestSuite()
{
    ASSERT_EQ(velkast::testing::RegisterServer(hilitorPath), 0);
}

HilitorTest::HilitorTest()
{
    host_ = CreateWindowExW(0, L"STATIC", L"hilitor host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0,
                            0, 400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

HilitorTest::~HilitorTest()
{
    DestroyWindow(host_);
    // The zero delay unloads idle servers at once. The apartment is a member, so COM is still
    // running here.
    CoFreeUnusedLibrariesEx(0, 0);
}

velkast::com::ComPtr<RecordingSite> HilitorTest::ActiveEditor(bool userMode)
{
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    // The mode is set before the control exists, so that it is already right when the control
    // first asks its site.
    site->SetUserMode(userMode);
    EXPECT_EQ(site->CreateControl(hilitorProgId), S_OK);
    // In design mode the editor refuses a window: hosts draw it instead.
    EXPECT_EQ(site->Activate(host_, editorRect) == S_OK, userMode);
    return site;
}

void HilitorTest::Type(HWND window, const std::string& characters)
{
    // SendMessage returns after the control has handled the character, so its events are already
    // recorded. The cast keeps characters above 127 from becoming negative values.
    for (const char character : characters)
        SendMessageW(window, WM_CHAR, static_cast<unsigned char>(character), 1);
}

HRESULT HilitorTest::ServerCanUnloadNow()
{
    return velkast::testing::LoadedServerCanUnloadNow(L"hilitor.ocx");
}
