// The table of the IDE's named settings and the forms their values take.
#include "IdeSettings.h"

#include "RuntimeError.h"
#include "VbNumbers.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace velkast::shell {

namespace {

// Looks up settings in one constant table and turns new values into the text to store. A name is
// upper-cased by SettingKey before the search, so its letter case does not matter. The entry found
// then drives StoredSettingText through its form. A failed lookup gives null, and raising the
// error for it is a separate call left to the caller.
const std::map<std::string, IdeSetting>& Table()
{
    // Keys here must be in upper case, since the lookup converts the name first and a lower-case
    // key would never match.
    static const std::map<std::string, IdeSetting> table{
        {"AUTORELOAD", {"EditorSetting", "1", SettingForm::Unchanged}},
        {"BACKGROUND COLOR", {"EditorSetting", "16777215", SettingForm::Unchanged}},
        {"NORMAL TEXT", {"EditorSetting", "0", SettingForm::Unchanged}},
        {"SELECTION BACKGROUND", {"EditorSetting", "8388608", SettingForm::Unchanged}},
        {"SELECTION FOREGROUND", {"EditorSetting", "16777215", SettingForm::Unchanged}},
        {"KEYWORDS", {"EditorSetting", "8388608", SettingForm::Unchanged}},
        {"COMMENT", {"EditorSetting", "32768", SettingForm::Unchanged}},
        {"STRINGS", {"EditorSetting", "255", SettingForm::Unchanged}},
        {"FONTNAME", {"EditorSetting", "Courier New", SettingForm::Unchanged}},
        {"FONTSIZE", {"EditorSetting", "10", SettingForm::Unchanged}},
        {"FONTUNDERLINE", {"EditorSetting", "0", SettingForm::Unchanged}},
        {"FONTBOLD", {"EditorSetting", "0", SettingForm::Unchanged}},
        {"FONTITALIC", {"EditorSetting", "0", SettingForm::Unchanged}},
        {"AUTOBACKUP", {"EditorSetting", "0", SettingForm::Flag}},
        {"LISTMEMBERS", {"ListMembers", "1", SettingForm::Flag}},
        {"AUTOPARAMS", {"AutoParams", "1", SettingForm::Flag}},
        {"QUICKHELPTIME", {"QuickHelpTime", "0", SettingForm::WholeNumber}},
        {"PROJECT_EXPLORER_DOCKABLE", {"Docking", "1", SettingForm::Flag}},
        {"OUTPUT_WINDOW_DOCKABLE", {"Docking", "1", SettingForm::Flag}},
        {"PROPERTIES_WINDOW_DOCKABLE", {"Docking", "0", SettingForm::Flag}},
        {"PROPERTIES_WINDOW_AS_TAB", {"Docking", "0", SettingForm::Flag}},
        {"FORCE_UNIX_MODE", {"FileMode", "0", SettingForm::Flag}},
    };
    return table;
}

}

std::string SettingKey(const std::string& SettingName)
{
    std::string key = SettingName;
    // The unsigned char parameter keeps bytes above 127 from reaching toupper as negative values,
    // for which its behaviour is undefined.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key;
}

const IdeSetting* FindIdeSetting(const std::string& SettingName)
{
    const auto found = Table().find(SettingKey(SettingName));
    // The pointer leads into the static table, so it stays valid while the program runs and must
    // not be deleted.
    return found == Table().end() ? nullptr : &found->second;
}

void RaiseNoSuchProperty(const std::string& SettingName)
{
    throw errors::RuntimeError(8001, "No such property '" + SettingName + "'");
}

std::string StoredSettingText(const IdeSetting& setting, const std::string& value)
{
    // Flag and whole-number values are read and rewritten, so the stored text can differ from the
    // one given; the Unchanged form skips reading and accepts any text.
    switch (setting.form) {
    case SettingForm::Flag:
        return ReadVbFlag(value) ? "1" : "0";
    case SettingForm::WholeNumber:
        return std::to_string(ReadVbWholeNumber(value));
    case SettingForm::Unchanged:
        break;
    }
    return value;
}

}
