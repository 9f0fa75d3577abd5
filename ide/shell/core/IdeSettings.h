// The IDE's named settings: for each name its section in the settings store,
// its default, and the form in which a new value is written. Keys are the
// names in upper case; names match in any letter case.
#pragma once

#include <string>

namespace velkast::shell {

enum class SettingForm {
    Unchanged,    // the value as given
    Flag,         // "1" or "0", from a text that reads as True or False
    WholeNumber,  // a 32-bit whole number in decimal
};

struct IdeSetting {
    const char* section;
    const char* defaultValue;
    SettingForm form;
};

// The setting of that name, or null when the table has none.
const IdeSetting* FindIdeSetting(const std::string& SettingName);

// The store's key of a setting: its name in upper case.
std::string SettingKey(const std::string& SettingName);

// The error raised for a name outside the table (8001, "No such property
// '<name>'").
[[noreturn]] void RaiseNoSuchProperty(const std::string& SettingName);

// The text a value is stored as. A value that does not read in the
// setting's form raises the type-mismatch error (13).
std::string StoredSettingText(const IdeSetting& setting, const std::string& value);

}
