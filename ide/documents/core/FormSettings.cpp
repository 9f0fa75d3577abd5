// The designer settings table and the reading of its values.
#include "FormSettings.h"

#include "IdeSettings.h"
#include "VbNumbers.h"

#include <cmath>
#include <cstdint>
#include <map>

namespace velkast::documents {

namespace {

// Holds the designer settings with their defaults as text, and tests and converts stored values.
// Both the storable test and the colour reading go through shell::ReadVbNumber, so they agree on
// what a number is. This constant serves as the table's default and as the colour reader's
// fallback, which keeps the two equal.
constexpr char kDefaultBackColor[] = "&H80000005&";

const std::map<std::string, FormSetting>& Table()
{
    static const std::map<std::string, FormSetting> table{
        {"WIDTH", {"WIDTH", "8"}},
        {"HEIGHT", {"HEIGHT", "8"}},
        {"BACKCOLOR", {"BACKCOLOR", kDefaultBackColor}},
        {"AUTOBACKUP", {"AUTOBACKUP", "0"}},
    };
    return table;
}

}

const FormSetting* FindFormSetting(const std::string& SettingName)
{
    const auto found = Table().find(shell::SettingKey(SettingName));
    // The pointer leads into a static table, so it stays valid and the caller must not free it.
    return found == Table().end() ? nullptr : &found->second;
}

bool IsStorableFormSetting(const std::string& Setting)
{
    return shell::ReadVbNumber(Setting).has_value();
}

long BackColorFromSetting(const std::string& Setting)
{
    std::optional<double> number = shell::ReadVbNumber(Setting);
    // The range admits signed and unsigned forms of a 32-bit colour; anything else takes the
    // default.
    if (!number || *number < INT32_MIN || *number > UINT32_MAX)
        number = shell::ReadVbNumber(kDefaultBackColor);
    // A colour above the signed range keeps its 32 bits.
    const double whole = std::nearbyint(*number);
    // The step through 64 bits lets negative numbers wrap, since converting a negative double
    // straight to unsigned is undefined. 2147483653 becomes -2147483643 with the same 32 bits.
    return static_cast<long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(whole))));
}

}
