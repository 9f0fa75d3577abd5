// Tables for the IDE's named settings: sections, defaults and stored forms.
#include "IdeSettings.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

using namespace velkast::shell;
using velkast::errors::RuntimeError;

// Checks the path from a setting's name to its stored text: the name finds an entry in any letter
// case, and the entry gives the section, the default and the form its values take.
// StoredSettingText works on the entry that FindIdeSetting returned, so the tests dereference it
// only for names known to exist. Values that cannot be read raise a RuntimeError with a number.
TEST(IdeSettings, NamesInAnyCaseFindTheirSectionAndDefault)
{
    struct Case { const char* name; const char* section; const char* defaultValue; };
    const Case cases[] = {
        {"FontName", "EditorSetting", "Courier New"},
        {"Background color", "EditorSetting", "16777215"},
        {"SELECTION BACKGROUND", "EditorSetting", "8388608"},
        {"Comment", "EditorSetting", "32768"},
        {"ListMembers", "ListMembers", "1"},
        {"quickhelptime", "QuickHelpTime", "0"},
        {"PROPERTIES_WINDOW_DOCKABLE", "Docking", "0"},
        {"Force_Unix_Mode", "FileMode", "0"},
    };
    for (const Case& c : cases) {
        const IdeSetting* setting = FindIdeSetting(c.name);
        ASSERT_NE(setting, nullptr) << c.name;
        EXPECT_STREQ(setting->section, c.section) << c.name;
        EXPECT_STREQ(setting->defaultValue, c.defaultValue) << c.name;
    }
    EXPECT_EQ(SettingKey("ListMembers"), "LISTMEMBERS");
    // An unknown name gives null here; turning that into an error is left to RaiseNoSuchProperty.
    EXPECT_EQ(FindIdeSetting("Colour"), nullptr);
}

TEST(IdeSettings, ValuesAreStoredInTheSettingsForm)
{
    struct Case { const char* name; const char* value; const char* stored; };
    // A flag stores "1" for any non-zero number, so "-1" and "2.5" both become "1". A number
    // setting rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {
        {"AutoBackup", "True", "1"},   {"AutoBackup", "false", "0"}, {"AutoBackup", "-1", "1"},
        {"AutoBackup", " 0 ", "0"},    {"ListMembers", "2.5", "1"},  {"QuickHelpTime", "12", "12"},
        {"QuickHelpTime", "2.5", "2"}, {"QuickHelpTime", "3.5", "4"}, {"Comment", "255", "255"},
        {"FontName", "Lucida Console", "Lucida Console"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredSettingText(*FindIdeSetting(c.name), c.value), c.stored) << c.name << " " << c.value;
}

TEST(IdeSettings, UnreadableValuesAndUnknownNamesRaiseTheirErrors)
{
    // An empty text is not taken as false, and "1x" is not cut down to its leading digit.
    for (const char* value : {"yes", "", "1x"}) {
        try {
            StoredSettingText(*FindIdeSetting("AutoParams"), value);
            // Reached only when no error was raised, which would otherwise pass unnoticed.
            ADD_FAILURE() << value;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), 13) << value;
        }
    }
    EXPECT_THROW(StoredSettingText(*FindIdeSetting("QuickHelpTime"), "many"), RuntimeError);
    try {
        RaiseNoSuchProperty("Colour");
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), 8001);
        EXPECT_EQ(error.Description(), "No such property 'Colour'");
    }
}
