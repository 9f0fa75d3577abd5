// The portable halves of the resource editor's dialogs: string-table texts
// between the script's escapes and the edit box, and key-downs turned into
// accelerator keys.
#include "AcceleratorKeyCapture.h"
#include "StringTableEditText.h"

#include <gtest/gtest.h>

#include <map>

namespace cbuilder::resources {
namespace {

// Checks the conversions behind two dialogs without opening a window. EditTextFromScript gives
// what the edit box shows, ScriptTextFromEdit goes back to the script, and the third test joins
// them to show which texts survive the round trip. CaptureAcceleratorKey makes a key and its
// display text from a key code and a shift mask; it takes its name table as an argument, so the
// tests pass small ones of their own.
TEST(StringTableEditText, ScriptEscapesBecomeTheCharactersTheyMean)
{
    struct Case { const char* script; const char* shown; };
    const Case cases[] = {
        {"plain", "plain"},
        {"Name:\\tValue", "Name:\tValue"},
        {"one\\r\\ntwo\\nthree", "one\r\ntwo\r\nthree"},
        {"say \"\"hi\"\"", "say \"hi\""},
        {"\\\"kept\\\"", "\\\"kept\\\""},
        {"back\\\\\"\"slash", "back\\\\\"slash"},
        {"\"\"\"\"", "\"\""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditTextFromScript(c.script), c.shown) << c.script;
}

TEST(StringTableEditText, EditedTextIsWrittenWithEscapesAndNoBareQuote)
{
    struct Case { const char* edited; const char* script; };
    // A CR LF pair becomes one \n escape, while a lone CR or LF passes through. A quote is doubled
    // unless a backslash escapes it: after two backslashes, which form a pair, the quote is bare
    // and gets doubled.
    const Case cases[] = {
        {"two\r\nlines", "two\\nlines"},
        {"a\tb", "a\\tb"},
        {"a \"quote\"", "a \"\"quote\"\""},
        {"\\\"escaped\\\"", "\\\"escaped\\\""},
        {"back\\\\\"", "back\\\\\"\""},
        {"lone\rand\nends", "lone\rand\nends"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptTextFromEdit(c.edited), c.script) << c.edited;
}

TEST(StringTableEditText, ScriptTextsComeBackAsTheyWereExceptCrLf)
{
    for (const char* script : {"a\\tb\\nc", "say \"\"hi\"\" \\\"there\\\"", "\\\\\"\"", "x\"\"\"\"y"})
        EXPECT_EQ(ScriptTextFromEdit(EditTextFromScript(script)), script) << script;
    // The edit box shows \r\n and \n alike as CR LF, so the way back cannot tell them apart and
    // writes the shorter one.
    EXPECT_EQ(ScriptTextFromEdit(EditTextFromScript("a\\r\\nb")), "a\\nb");
}

// Knows two keys, whose IDs are 12288 plus the key code: F5 is 116, so 12404. For other IDs it
// answers nothing, and the key is then given as a quoted character.
std::optional<std::string> TwoNames(std::uint32_t id)
{
    static const std::map<std::uint32_t, std::string> names = {{12288 + 116, "VK_F5"}, {12288 + 27, "VK_ESCAPE"}};
    if (auto name = names.find(id); name != names.end())
        return name->second;
    return std::nullopt;
}

TEST(AcceleratorKeyCapture, KeysThatOnlyModifyOthersGiveNothing)
{
    // No key, Shift, Ctrl, Alt, Caps Lock and Num Lock. The mask 2 says Ctrl is held, which must
    // not make a key of them either.
    for (int code : {0, 16, 17, 18, 20, 144})
        EXPECT_FALSE(CaptureAcceleratorKey(code, 2, TwoNames)) << code;
}

TEST(AcceleratorKeyCapture, NamedKeysAndQuotedCharactersWithTheirModifiers)
{
    struct Case { int code, shift; const char* key; const char* display; bool ctrl, shiftHeld, alt; };
    // The mask adds 1 for Shift, 2 for Ctrl and 4 for Alt, so 7 is all three. The display text
    // names them in the order Ctrl, Shift, Alt; Key itself leaves them out, as they have their own
    // flags.
    const Case cases[] = {
        {'A', 2, "\"A\"", "Ctrl+\"A\"", true, false, false},
        {116, 1, "VK_F5", "Shift+VK_F5", false, true, false},
        {27, 0, "VK_ESCAPE", "VK_ESCAPE", false, false, false},
        {'7', 7, "\"7\"", "Ctrl+Shift+Alt+\"7\"", true, true, true},
        {'Z', 4, "\"Z\"", "Alt+\"Z\"", false, false, true},
        {255, 0, "\"\xff\"", "\"\xff\"", false, false, false},
    };
    for (const Case& c : cases) {
        const auto captured = CaptureAcceleratorKey(c.code, c.shift, TwoNames);
        ASSERT_TRUE(captured) << c.code;
        EXPECT_EQ(captured->Key, c.key);
        EXPECT_EQ(captured->display, c.display);
        EXPECT_EQ(captured->keyControl, c.ctrl) << c.code;
        EXPECT_EQ(captured->keyShift, c.shiftHeld) << c.code;
        EXPECT_EQ(captured->keyAlt, c.alt) << c.code;
    }
}

TEST(AcceleratorKeyCapture, CodesBeyondTheTableAreNotLookedUp)
{
    bool asked = false;
    // Answers for any ID, so a lookup that should not happen shows both in the flag and in the
    // key.
    const KeyNameTable recording = [&](std::uint32_t) {
        asked = true;
        return std::optional<std::string>("VK_WRONG");
    };
    EXPECT_EQ(CaptureAcceleratorKey(255, 0, recording)->Key, "\"\xff\"");
    // Has to come before the next call, which does ask the table: 254 is looked up, 255 is not.
    EXPECT_FALSE(asked);
    EXPECT_EQ(CaptureAcceleratorKey(254, 0, recording)->Key, "VK_WRONG");
}

} // namespace
} // namespace cbuilder::resources
