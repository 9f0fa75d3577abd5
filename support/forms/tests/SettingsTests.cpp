// The settings store, read back with the registry API.
#include "Settings.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace velkast::forms;

namespace {

// Saves, reads and deletes settings under a test application's name and checks the results
// directly in the registry, so an error shared by saving and reading cannot hide. The test clears
// its section before and after, because the registry outlives the run.
constexpr wchar_t kApp[] = L"VelkastFormsTest";

std::wstring RegistryValue(const std::wstring& section, const std::wstring& key)
{
    wchar_t value[256] = {};
    DWORD size = sizeof(value);
    const std::wstring path = L"Software\\VB and VBA Program Settings\\" + std::wstring(kApp) + L"\\" + section;
    // Only string values that fit the buffer are accepted; any failure gives the marker text,
    // which keeps an absent value apart from an empty one.
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), key.c_str(), RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return L"<missing>";
    return value;
}

}

TEST(Settings, RoundTripThroughTheRegistry)
{
    // Removes what an interrupted run may have left. On a first run there is nothing to delete,
    // and the call must accept that.
    DeleteSetting(kApp, L"Settings");
    EXPECT_EQ(GetSetting(kApp, L"Settings", L"MainLeft", L"1000"), L"1000");
    SaveSetting(kApp, L"Settings", L"MainLeft", L"1500");
    SaveSetting(kApp, L"Settings", L"MainTop", L"");
    EXPECT_EQ(RegistryValue(L"Settings", L"MainLeft"), L"1500");
    EXPECT_EQ(GetSetting(kApp, L"Settings", L"MainLeft", L"1000"), L"1500");
    EXPECT_EQ(GetSetting(kApp, L"settings", L"MAINLEFT"), L"1500") << "registry names ignore case";
    // The default stands in only for a missing value; a stored empty text is returned as it is.
    EXPECT_EQ(GetSetting(kApp, L"Settings", L"MainTop", L"7"), L"");
    const auto all = GetAllSettings(kApp, L"Settings");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], (std::pair<std::wstring, std::wstring>{L"MainLeft", L"1500"}));
    DeleteSetting(kApp, L"Settings", L"MainLeft");
    EXPECT_EQ(RegistryValue(L"Settings", L"MainLeft"), L"<missing>");
    EXPECT_EQ(GetAllSettings(kApp, L"Settings").size(), 1u);
    // Without a key the whole section goes, including MainTop, which was still there.
    DeleteSetting(kApp, L"Settings");
    EXPECT_EQ(RegistryValue(L"Settings", L"MainTop"), L"<missing>");
    EXPECT_TRUE(GetAllSettings(kApp, L"Settings").empty());
    EXPECT_EQ(SettingsKeyPath(L"Velkast", L"MRU List"), L"Software\\VB and VBA Program Settings\\Velkast\\MRU List");
}
