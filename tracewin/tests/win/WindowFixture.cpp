/*
 * Sets up and clears away what the window tests stand on. Once for the suite, Scanrep is
 * registered and the fixture programs are copied to a folder; for each test, the stored settings
 * are deleted before Main makes the window, since loading it reads them.
 */
#include "WindowFixture.h"

#include "mdlDebug.h"

#include "Programs.h"
#include "PumpUntil.h"
#include "Settings.h"

namespace tracewin::testing {

std::wstring WindowTest::folder_;

void WindowTest::SetUpTestSuite()
{
    ASSERT_EQ(velkast::testing::RegisterServer(SCANREP_DLL), 0);
    folder_ = CopyFixtures(L"tracewin-window");
}

void WindowTest::TearDownTestSuite()
{
    velkast::testing::UnregisterServer(SCANREP_DLL);
}

void WindowTest::SetUp()
{
    for (const wchar_t* section : {L"default", L"custom", L"FormPos", L"Font"})
        velkast::forms::DeleteSetting(kSettingsApplication, section);
    Main(false);
}

void WindowTest::TearDown()
{
    // A test may have unloaded the window itself, so this is asked first.
    if (Window().Loaded())
        Window().Unload();
    Terminate();
}

bool WindowTest::PumpUntil(const std::function<bool()>& condition, DWORD milliseconds)
{
    return velkast::testing::PumpUntil(condition, milliseconds);
}

bool WindowTest::RunToExit(const std::wstring& program, const std::wstring& exitLine)
{
    StartTracking(program, Window().Options);
    const std::wstring end = L"Event (5) " + exitLine + L"\r\n";
    // The end of the pane's text is compared, so the exit line must be the last event shown.
    return PumpUntil([&] {
        const std::wstring events = Window().txtOutput.Text();
        return events.size() >= end.size() && events.compare(events.size() - end.size(), end.size(), end) == 0;
    });
}

} // namespace tracewin::testing
