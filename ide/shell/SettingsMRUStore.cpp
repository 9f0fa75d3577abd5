// The recent-projects list in the IDE's settings.
#include "SettingsMRUStore.h"

#include "FileHelpers.h"

#include "Application.h"
#include "Settings.h"

namespace velkast::shell {

std::wstring SettingsMRUStore::GetSetting(const std::wstring& section, const std::wstring& key)
{
    return forms::GetSetting(forms::App().Title, section, key);
}

void SettingsMRUStore::SaveSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value)
{
    forms::SaveSetting(forms::App().Title, section, key, value);
}

namespace {

// The store keeps nothing itself, so every list shares one.
SettingsMRUStore& SharedStore()
{
    static SettingsMRUStore store;
    return store;
}

}

SettingsMRUList::SettingsMRUList() : clsMRUList(SharedStore(), [] { return CurrentFolder(); })
{
}

}
