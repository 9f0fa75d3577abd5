// Pictures of the wizard's three pages for the documentation. Not part of
// the suite: run it on a display (Xvfb with Wine's X11 driver and a virtual
// desktop) with
//   cbuilder_propwiz_win_test.exe --gtest_also_run_disabled_tests --gtest_filter=*Screenshots*
// and a folder in VELKAST_SCREENSHOTS. For each page the test writes
// "<name>.ready" there, holding the window's place on the screen as
// "<width>x<height>+<left>+<top>", and goes on once something outside (the X
// server's own screenshot tool: the editor control is drawn in an X window
// of its own, which a copy of the screen from inside Wine leaves out) wrote
// "<name>.done".
#include "PropSetWizFixture.h"

#include "PumpUntil.h"

#include <cstdlib>
#include <fstream>

namespace cbuilder::codegen::testing {
namespace {

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void AskForPicture(HWND window, const std::string& folder, const std::string& name)
{
    const DWORD paintedBy = GetTickCount() + 1000;
    velkast::testing::PumpUntil([&] { return GetTickCount() > paintedBy; });
    RECT place{};
    GetWindowRect(window, &place);
    std::ofstream(folder + "\\" + name + ".ready") << place.right - place.left << 'x' << place.bottom - place.top
                                                   << '+' << place.left << '+' << place.top << '\n';
    EXPECT_TRUE(velkast::testing::PumpUntil([&] { return Exists(folder + "\\" + name + ".done"); }, 30000)) << name;
}

TEST_F(PropSetWizTest, DISABLED_ScreenshotsOfThePages)
{
    const char* folder = std::getenv("VELKAST_SCREENSHOTS");
    ASSERT_NE(folder, nullptr);
    RunWizard([&](frmPropSetWiz& wizard) {
        Connect(wizard, L"lblA", L"Caption", L"lblB", L"Caption");
        Connect(wizard, L"txtName", L"Text", L"lblA", L"Caption");
        Connect(wizard, L"rect1", L"FillColor", L"hsbLevel", L"Value");
        SelectRows(wizard, {2});
        Choose(wizard.source.cmbControl, L"txtName");
        Choose(wizard.source.cmbProperty, L"Text");
        Choose(wizard.dest.cmbControl, L"lblB");
        Choose(wizard.dest.cmbProperty, L"Caption");
        const char* pages[] = {"propwiz-new-connections", "propwiz-connections", "propwiz-code"};
        for (long page = 1; page <= 3; ++page) {
            wizard.tsPages.SetSelectedItem(page);
            AskForPicture(wizard.hWnd(), folder, pages[page - 1]);
        }
    });
}

} // namespace
} // namespace cbuilder::codegen::testing
