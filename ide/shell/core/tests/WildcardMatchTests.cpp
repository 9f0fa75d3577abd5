// Table of the wildcard match: stars, "?", "#" and bracketed sets.
#include "WildcardMatch.h"

#include <gtest/gtest.h>

using velkast::shell::MatchesWildcard;

TEST(MatchesWildcard, Elements)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* pattern;
        bool matches;
    };
    const Case cases[] = {
        {L"MAIN.C", L"*.C", true},
        {L"MAIN.CPP", L"*.C", false},
        {L"A.H", L"?.H", true},
        {L"AB.H", L"?.H", false},
        {L".H", L"?.H", false},
        {L"F7.C", L"F#.C", true},
        {L"FX.C", L"F#.C", false},
        {L"B.C", L"[ABC].C", true},
        {L"D.C", L"[ABC].C", false},
        {L"M.C", L"[A-Z].C", true},
        {L"5.C", L"[A-Z].C", false},
        {L"5.C", L"[!A-Z].C", true},
        {L"M.C", L"[!A-Z].C", false},
        {L"-.C", L"[A-].C", true},         // a "-" at the end is itself
        {L"[.C", L"[.C", true},            // a "[" without "]" is itself
        {L"X.C", L"[].C", false},          // an empty set takes nothing
        {L"X.C", L"[!].C", true},
        {L"LOG1999.TXT", L"LOG*#.TXT", true},
        {L"LOGX.TXT", L"LOG*#.TXT", false},
        {L"A.B.C", L"*.*", true},
        {L"ABC", L"*.*", false},
        {L"", L"?", false},
        {L"ab*", L"ab[*]", true},          // a star in a set is a plain star
        {L"abc", L"*[C]", false},          // letters compare exactly
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesWildcard(c.text, c.pattern), c.matches) << c.text << L" / " << c.pattern;
}
