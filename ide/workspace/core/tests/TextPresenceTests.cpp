// Table of the quick test for a text in a file's bytes.
#include "TextPresence.h"

#include <gtest/gtest.h>

#include <string>

using velkast::workspace::TextMayOccur;

TEST(TextMayOccur, Table)
{
    struct Case {
        const char* bytes;
        const char* text;
        bool matchCase;
        bool may;
    };
    const Case cases[] = {
        {"int needle;\r\n", "needle", true, true},
        {"int Needle;", "needle", true, false},
        {"int NEEDLE;", "needle", false, true},
        {"int nEeDlE", "NeEdLe", false, true},
        {"needl", "needle", false, false},
        {"", "x", false, false},
        {"anything", "", true, true},
        {"caf\xc3\xa9", "CAF\xc3\x89", false, true},   // beyond ASCII: the editor decides
        {"caf\xc3\xa9", "CAF\xc3\x89", true, false},
        {"a[b", "[B", false, true},
        {"x@y", "`Y", false, false},               // only letters fold
        {"\tpin = 1;", "    pin", true, true},        // the editor expands the TAB
        {"tabs\tpin", "s pin", true, true},
        {"tabs\tpin", "spin", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextMayOccur(c.bytes, c.text, c.matchCase), c.may) << c.bytes << " / " << c.text;
}

// Files are tested many bytes at a time: the text is found wherever it
// stands in a long file, up to its last byte, and a near miss that shares
// its first and last byte is not taken for it.
TEST(TextMayOccur, EveryPlaceOfALongFile)
{
    const std::string text = "IDXGIAdapter1";
    for (const bool matchCase : {true, false}) {
        for (std::size_t length : {text.size(), std::size_t{16}, std::size_t{47}, std::size_t{100}}) {
            for (std::size_t at = 0; at + text.size() <= length; ++at) {
                std::string bytes(length, 'I');
                bytes.replace(at, text.size(), matchCase ? text : "idxgiADAPTER1");
                EXPECT_TRUE(TextMayOccur(bytes, text, matchCase)) << "at " << at << " of " << length;
                bytes[at + 5] = 'x';
                EXPECT_FALSE(TextMayOccur(bytes, text, matchCase)) << "near miss at " << at << " of " << length;
                EXPECT_FALSE(TextMayOccur(bytes.substr(0, at + text.size() - 1), text, matchCase))
                    << "cut short at " << at << " of " << length;
            }
        }
    }
}
