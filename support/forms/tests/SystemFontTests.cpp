// The fonts the system draws the forms' frames with are there: Wine draws
// title-bar buttons, scroll arrows and check marks with Marlett, and without
// it shows letters in their place.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

int CALLBACK CountFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    ++*reinterpret_cast<int*>(found);
    return 0;
}

}

TEST(SystemFonts, TheFrameButtonsFontIsInstalled)
{
    HDC screen = GetDC(nullptr);
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(wanted.lfFaceName, L"Marlett");
    int found = 0;
    EnumFontFamiliesExW(screen, &wanted, CountFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    EXPECT_GT(found, 0);
}
