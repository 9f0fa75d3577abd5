// Tables for the shell's name and string helpers.
#include "NameHelpers.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

// Checks three text helpers: a test for legal names with a separate rule for OLE names, a trim of
// blanks, tabs and line ends at both ends, and a replacement that changes the caller's string in
// place.
TEST(IsLegalName, TableOfNames)
{
    struct Case { const char* name; bool oleName; bool legal; };
    // Reserved names match whole and with their case, so "Invoke" is refused but "invoke" and
    // "AddRefCount" pass. "a-b" and "a~b" depend on the flag.
    const Case cases[] = {
        {"", true, false}, {"1abc", true, false}, {"a b", true, false},
        {"a-b", true, false}, {"Invoke", true, false}, {"GetTypeInfoCount", true, false},
        {"a-b", false, true}, {"my_name.x", true, true}, {"AddRefCount", true, true},
        {"invoke", true, true}, {"a(b", false, false}, {"a`b", false, false},
        {"a\\b", true, false}, {"x&y='z'", true, true}, {"caf\xe9", true, true},
        {"a~b", false, true}, {"a~b", true, false}, {"_9", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLegalName(c.name, c.oleName), c.legal) << c.name << " ole " << c.oleName;
}

TEST(TrimString, TableOfTexts)
{
    EXPECT_EQ(TrimString("\t ab\n"), "ab");
    EXPECT_EQ(TrimString("   "), "");
    EXPECT_EQ(TrimString(""), "");
    EXPECT_EQ(TrimString(" a b "), "a b");
}

TEST(ReplaceInString, TableOfReplacements)
{
    struct Case { const char* main; const char* search; const char* replace; const char* expected; };
    // Inserted text is not searched again, or "a" to "aa" would never end. Matches run from the
    // left without overlapping: "aaa" gives "ba".
    const Case cases[] = {
        {"a\r\nb", "\r", "", "a\nb"},
        {"aa", "a", "aa", "aaaa"},
        {"x\t\t\ty", "\t", "", "xy"},
        {"abcabc", "bc", "-", "a-a-"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"aaa", "aa", "b", "ba"},
    };
    for (const Case& c : cases) {
        std::string text = c.main;
        ReplaceInString(text, c.search, c.replace);
        EXPECT_EQ(text, c.expected) << c.main << " / " << c.search;
    }
}
