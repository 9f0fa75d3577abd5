// The recent-projects list's store: the IDE's settings under the
// application's title, read by the main window's list and the start
// window's alike.
#pragma once

#include "clsMRUList.h"

namespace velkast::shell {

class SettingsMRUStore : public MRUStore {
public:
    std::wstring GetSetting(const std::wstring& section, const std::wstring& key) override;
    void SaveSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value) override;
};

// A list over the settings store and the process's current folder.
class SettingsMRUList : public clsMRUList {
public:
    SettingsMRUList();
};

}
