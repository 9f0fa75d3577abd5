// Table of the quick test for a text in a file's bytes.
#include "TextPresence.h"

#include <gtest/gtest.h>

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
