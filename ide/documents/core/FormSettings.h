// The form designer's settings (section "FormSetting"): grid steps, the
// designer windows' background colour and the backup flag, with their
// defaults. Names match in any letter case; the key is the name upper-cased.
#pragma once

#include <string>

namespace velkast::documents {

struct FormSetting {
    const char* key;
    const char* defaultValue;
};

// The setting of that name, or null when the table has none.
const FormSetting* FindFormSetting(const std::string& SettingName);

// Whether a value may be stored: a number, or a hexadecimal literal such
// as "&H80000005&".
bool IsStorableFormSetting(const std::string& Setting);

// The 32-bit colour a stored background colour stands for ("&H80000005&" is
// system colour 5); the default's when the text is no number.
long BackColorFromSetting(const std::string& Setting);

}
