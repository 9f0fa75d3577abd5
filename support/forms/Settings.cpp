// The settings store over the registry.
#include "Settings.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include <windows.h>

namespace velkast::forms {

namespace {

// Lets UniqueKey close its key on every way out of a function, early returns included; a null key
// is never passed here.
struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using UniqueKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

UniqueKey OpenSection(const std::wstring& appName, const std::wstring& section, bool create)
{
    HKEY key = nullptr;
    const std::wstring path = SettingsKeyPath(appName, section);
    // Only the creating branch adds missing keys, so reading or deleting leaves no empty section
    // behind. The opening branch asks for write access too, because DeleteSetting goes through it.
    const LONG status = create
        ? RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
        : RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key);
    // Null stands for every failure, a missing section as well as a refused one; callers test for
    // it before use.
    return UniqueKey(status == ERROR_SUCCESS ? key : nullptr);
}

}

std::wstring SettingsKeyPath(const std::wstring& appName, const std::wstring& section)
{
    return L"Software\\VB and VBA Program Settings\\" + appName + L"\\" + section;
}

std::wstring GetSetting(const std::wstring& appName, const std::wstring& section, const std::wstring& key,
                        const std::wstring& defaultValue)
{
    UniqueKey sectionKey = OpenSection(appName, section, false);
    if (!sectionKey)
        return defaultValue;
    DWORD type = 0;
    DWORD size = 0;
    // This first call has no buffer and only fetches the type and the size in bytes. A value of
    // another type than REG_SZ counts as not there.
    if (RegQueryValueExW(sectionKey.get(), key.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return defaultValue;
    // The extra character leaves room for a terminator, since the registry can hold a string
    // stored without one. "abc" with its null is 8 bytes, so 8 / 2 + 1 = 5 characters.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegQueryValueExW(sectionKey.get(), key.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(value.data()), &size) != ERROR_SUCCESS)
        return defaultValue;
    // Cuts the spare room and the stored null off: for "abc" the size read is 8 bytes, the search
    // covers 4 characters and the length becomes 3.
    value.resize(wcsnlen(value.c_str(), size / sizeof(wchar_t)));
    return value;
}

void SaveSetting(const std::wstring& appName, const std::wstring& section, const std::wstring& key,
                 const std::wstring& setting)
{
    UniqueKey sectionKey = OpenSection(appName, section, true);
    if (!sectionKey)
        return;
    // The size is in bytes and must include the terminating null: "abc" takes (3 + 1) * 2 = 8.
    RegSetValueExW(sectionKey.get(), key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(setting.c_str()),
                   static_cast<DWORD>((setting.size() + 1) * sizeof(wchar_t)));
}

void DeleteSetting(const std::wstring& appName, const std::wstring& section, const std::wstring& key)
{
    if (!key.empty()) {
        if (UniqueKey sectionKey = OpenSection(appName, section, false))
            RegDeleteValueW(sectionKey.get(), key.c_str());
        return;
    }
    RegDeleteKeyW(HKEY_CURRENT_USER, SettingsKeyPath(appName, section).c_str());
}

std::vector<std::pair<std::wstring, std::wstring>> GetAllSettings(const std::wstring& appName,
                                                                  const std::wstring& section)
{
    std::vector<std::pair<std::wstring, std::wstring>> all;
    UniqueKey sectionKey = OpenSection(appName, section, false);
    if (!sectionKey)
        return all;
    for (DWORD index = 0;; ++index) {
        wchar_t name[16384];
        // RegEnumValueW replaces this with the length of the name it found, so it must be set to
        // the full buffer size again on each round.
        DWORD nameLength = 16384;
        DWORD type = 0;
        // Any failure ends the list, the usual one being that no value is left at this index.
        if (RegEnumValueW(sectionKey.get(), index, name, &nameLength, nullptr, &type, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        if (type == REG_SZ)
            all.emplace_back(name, GetSetting(appName, section, name));
    }
    return all;
}

double GetNumberSetting(const std::wstring& appName, const std::wstring& section, const std::wstring& key,
                        double defaultValue)
{
    const std::wstring text = GetSetting(appName, section, key);
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // The whole text must be a number: "12px" uses 2 of 4 characters and gives the default. An
        // empty or too large number makes std::stod throw, with the same result.
        return used == text.size() ? value : defaultValue;
    } catch (const std::exception&) {
        return defaultValue;
    }
}

void SaveNumberSetting(const std::wstring& appName, const std::wstring& section, const std::wstring& key,
                       double value)
{
    // Halves round away from zero: 2.5 is stored as 3 and -2.5 as -3.
    SaveSetting(appName, section, key, std::to_wstring(std::lround(value)));
}

}
