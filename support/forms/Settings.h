// The settings store: string values by application, section and key under
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings, one store for the
// IDE and every add-in.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velkast::forms {

std::wstring GetSetting(const std::wstring& appName, const std::wstring& section, const std::wstring& key,
                        const std::wstring& defaultValue = {});
void SaveSetting(const std::wstring& appName, const std::wstring& section, const std::wstring& key,
                 const std::wstring& setting);
// A value kept as a number (a window's place in twips): the default when the
// store holds none, or a text that is no number.
double GetNumberSetting(const std::wstring& appName, const std::wstring& section, const std::wstring& key,
                        double defaultValue);
// Stores the number rounded to a whole one.
void SaveNumberSetting(const std::wstring& appName, const std::wstring& section, const std::wstring& key,
                       double value);
// Without a key the whole section goes.
void DeleteSetting(const std::wstring& appName, const std::wstring& section, const std::wstring& key = {});
// Every key of the section with its value, in the store's order.
std::vector<std::pair<std::wstring, std::wstring>> GetAllSettings(const std::wstring& appName,
                                                                  const std::wstring& section);

// The registry key of a section, below HKEY_CURRENT_USER.
std::wstring SettingsKeyPath(const std::wstring& appName, const std::wstring& section);

}
