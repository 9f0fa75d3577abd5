// VelkString's search, natively: the documented cases, then the search
// against a plain byte-by-byte one over many random texts.
#include "VelkTextSearch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

// Lengths are passed explicitly, so the search gets sizes and does not depend on a terminating
// NUL.
int Find(const std::string& text, const std::string& pattern, int start, bool caseSensitive)
{
    return VelkFindText(text.data(), static_cast<int>(text.size()), pattern.data(),
                        static_cast<int>(pattern.size()), start, caseSensitive);
}

struct FindCase {
    const char* text;
    const char* pattern;
    int start;
    bool caseSensitive;
    int expected;
};

TEST(TextSearch, FindsAsDocumented)
{
    // An empty pattern is never found, a negative start counts as 0, and a start past the end
    // gives -1. In "aaaab" the pattern "aab" fails at 0 and 1 after two matching letters and is
    // found at 2, so a partial match must not skip ahead too far.
    const FindCase cases[] = {
        {"xxABCxx", "", 0, true, -1},
        {"xxABCxx", "", 0, false, -1},
        {"xxABCxx", "abc", 0, false, 2},
        {"xxABCxx", "abc", 0, true, -1},
        {"xxABCxx", "ABC", 0, true, 2},
        {"xxABCxx", "ABC", 3, true, -1},
        {"abcabc", "abc", 1, true, 3},
        {"abcabc", "abc", -4, true, 0},
        {"abc", "abc", 0, true, 0},
        {"ab", "abc", 0, true, -1},
        {"abc", "c", 2, true, 2},
        {"abc", "c", 3, true, -1},
        {"abc", "a", 99, true, -1},
        {"aaaab", "aab", 0, true, 2},
        // Bytes from 0x80 are ordinary bytes: only ASCII letters fold.
        {"x\xe4\xc4y", "\xc4", 0, false, 2},
        {"x\xe4\xc4y", "\xe4Y", 0, false, -1},
        {"x\xe4\xc4y", "\xc4Y", 0, false, 2},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(Find(c.text, c.pattern, c.start, c.caseSensitive), c.expected)
            << c.text << " / " << c.pattern << " from " << c.start << (c.caseSensitive ? " with case" : "");
}

// The reference for the random test: it tries each position in turn and must keep the same rules
// for empty patterns, negative starts and case as VelkFindText.
int NaiveFind(const std::string& text, const std::string& pattern, int start, bool caseSensitive)
{
    if (pattern.empty())
        return -1;
    // Taking unsigned char keeps bytes from 0x80 positive and outside the a to z range, so they
    // compare unchanged.
    auto fold = [&](unsigned char c) {
        return (!caseSensitive && c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
    };
    // The lengths are added, not subtracted: text.size() - pattern.size() is unsigned and would
    // wrap for a pattern longer than the text.
    for (size_t at = start < 0 ? 0 : start; at + pattern.size() <= text.size(); ++at) {
        size_t i = 0;
        while (i < pattern.size() && fold(text[at + i]) == fold(pattern[i]))
            ++i;
        if (i == pattern.size())
            return static_cast<int>(at);
    }
    return -1;
}

TEST(TextSearch, AgreesWithAPlainSearch)
{
    // A small alphabet makes matches and near-matches frequent; it holds
    // both cases, bytes from 0x80 and characters next to the letters.
    const std::string alphabet = "aAbB@[`{\x80\xff";
    // The fixed seed gives the same texts in every run, so a failing round can be repeated.
    std::mt19937 random(20240501);
    auto randomText = [&](size_t maxLength) {
        // Lengths run from 0 to maxLength, so empty texts and patterns occur too.
        std::string text(random() % (maxLength + 1), ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = randomText(40);
        const std::string pattern = randomText(5);
        // Starts run from -2 to 42, which covers negative ones and ones past the longest text of
        // 40.
        const int start = static_cast<int>(random() % 45) - 2;
        const bool caseSensitive = random() % 2;
        ASSERT_EQ(Find(text, pattern, start, caseSensitive), NaiveFind(text, pattern, start, caseSensitive))
            << "text '" << text << "' pattern '" << pattern << "' from " << start;
    }
}

} // namespace
