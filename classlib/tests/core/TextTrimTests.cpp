// VelkString's Trim, natively: control characters, runs of spaces, blanks
// at the ends, and bytes from 0x80 kept as characters.
#include "VelkTextTrim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Trim(std::string text)
{
    const int length = VelkTrimText(text.data());
    EXPECT_EQ(static_cast<size_t>(length), std::strlen(text.c_str()));
    return text.substr(0, length);
}

TEST(TextTrim, TidiesBlanks)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"\t  a   b\n", "a b"},
        {"", ""},
        {"   ", ""},
        {"\r\n\t", ""},
        {"a", "a"},
        {"a\tb", "a b"},
        {"a \t \r\n b", "a b"},
        {"  lead", "lead"},
        {"trail  ", "trail"},
        {"\x1f" "x" "\x01", "x"},
        // Bytes from 0x80 are text: neither spaces nor blanks at the ends.
        {"\xe4rger \xa0", "\xe4rger \xa0"},
        {" \x80 \xff ", "\x80 \xff"},
        {"caf\xe9  au  lait", "caf\xe9 au lait"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Trim(c.text), c.expected) << '[' << c.text << ']';
}

} // namespace
