// Keyword tables: list parsing, the built-in lists and the language set-up.
#include "KeywordLists.h"
#include "LanguageSetup.h"
#include "LineStore.h"

#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace velkast::hilitor {
namespace {

using testing::TestDataPath;

TEST(KeywordList, EntriesAreParsedAndTheFirstOfAKeyWins)
{
    SyntaxScheme scheme;
    // Seven lines give five keys, because the second Date and ",7" repeat keys already taken. An
    // entry without a comma gets kind 2, and one with nothing after the comma gets kind 0. Both
    // kinds of line break are accepted, and spaces around an entry are dropped.
    scheme.LoadListText("  Date,1 \r\nDate\r\nFor Each\r\nMakeCompiledFile Method\nx,\n\r\n,7\r\n");
    const KeywordEntry* date = scheme.Find("date");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->display, "Date");
    EXPECT_EQ(date->kind, 1);
    EXPECT_EQ(scheme.Find("for each")->kind, 2);
    EXPECT_EQ(scheme.Find("x")->kind, 0);
    EXPECT_EQ(scheme.Find("")->kind, 2) << "the empty line came before \",7\"";
    EXPECT_EQ(scheme.KeywordCount(), 5u);
}

// The expected numbers count distinct keys after loading, not lines in the list. Repeating an
// entry leaves them as they are, while a new key needs a new number here.
TEST(KeywordList, BuiltInListsHoldTheirEntries)
{
    struct Case {
        int resource;
        std::size_t distinctKeys;
        const char* sample;
    };
    // Duplicates count once; Java's final empty line adds an empty key.
    for (const Case& c : {Case{204, 51, "#define"}, Case{205, 60, "synchronised"},
                          Case{203, 228, "makecompiledfile method"}, Case{207, 227, "weekdayname"}}) {
        const auto list = BuiltInKeywordList(c.resource);
        ASSERT_TRUE(list) << c.resource;
        EXPECT_EQ(list->substr(list->size() - 2), "\r\n");
        SyntaxScheme scheme;
        scheme.LoadListText(*list);
        EXPECT_EQ(scheme.KeywordCount(), c.distinctKeys) << c.resource;
        EXPECT_TRUE(scheme.Find(c.sample)) << c.resource;
    }
    // A number without a list yields an empty optional, so callers have to test the result before
    // using it.
    EXPECT_FALSE(BuiltInKeywordList(206));
}

TEST(KeywordList, AddAndRemove)
{
    SyntaxScheme scheme;
    EXPECT_TRUE(scheme.Add("Foo,3"));
    // Keys are compared without regard to case and the first entry stays, so Foo keeps its kind 3.
    EXPECT_FALSE(scheme.Add("foo"));
    EXPECT_EQ(scheme.Find("foo")->kind, 3);
    EXPECT_TRUE(scheme.Remove("FOO"));
    EXPECT_FALSE(scheme.Remove("FOO"));
    scheme.blockEnd = "*)";
    scheme.Add("bar");
    EXPECT_FALSE(scheme.backslashEscapes);
    scheme.blockEnd = "*/";
    scheme.Add("baz");
    EXPECT_TRUE(scheme.backslashEscapes);
}

TEST(KeywordList, ListFilesReplaceTheMapAndMissingFilesKeepIt)
{
    SyntaxScheme scheme;
    scheme.Add("old");
    // The failed load has to come first, while "old" is still there to show that the map was kept.
    EXPECT_FALSE(scheme.LoadListFile(TestDataPath("no-such-list.txt")));
    EXPECT_TRUE(scheme.Find("old"));
    ASSERT_TRUE(scheme.LoadListFile(TestDataPath("pascal-keywords.txt")));
    EXPECT_FALSE(scheme.Find("old"));
    EXPECT_EQ(scheme.Find("begin")->display, "Begin");
    EXPECT_EQ(scheme.Find("procedure")->kind, 3);
}

TEST(LanguageSetup, SetsTokensSwitchesAndList)
{
    LineStore store;
    ASSERT_TRUE(InitLanguage(store, 2, BuiltInKeywordListSource()));
    EXPECT_EQ(store.Scheme().lineComment, "'");
    EXPECT_EQ(store.Scheme().blockStart, "");
    EXPECT_TRUE(store.Scheme().retype);
    EXPECT_FALSE(store.matchCase);
    EXPECT_FALSE(store.Scheme().backslashEscapes);
    EXPECT_EQ(store.Scheme().Find("date")->kind, 1);

    // Reuses the store just set up for language 2, so a setting that the second call failed to
    // switch back would show.
    ASSERT_TRUE(InitLanguage(store, 0, BuiltInKeywordListSource()));
    EXPECT_EQ(store.Scheme().blockEnd, "*/");
    EXPECT_FALSE(store.Scheme().retype);
    EXPECT_TRUE(store.matchCase);
    EXPECT_TRUE(store.Scheme().backslashEscapes);
    EXPECT_TRUE(store.Scheme().Find("class"));
}

TEST(LanguageSetup, UnknownLanguagesAndMissingListsChangeNothingOrOnlyTheTokens)
{
    LineStore store;
    store.Scheme().Add("mine");
    // These numbers are refused before anything is touched: the default "//" and the added keyword
    // both survive.
    for (int language : {3, 4, 6, -1}) {
        EXPECT_FALSE(InitLanguage(store, language, BuiltInKeywordListSource()));
        EXPECT_EQ(store.Scheme().lineComment, "//");
        EXPECT_TRUE(store.Scheme().Find("mine"));
    }
    // Language 5 is known but gets no list here. The call returns false, yet the comment token has
    // already become an apostrophe while the old keywords remain, so false does not mean that the
    // store is unchanged.
    const KeywordListSource none = [](int) { return std::optional<std::string>{}; };
    EXPECT_FALSE(InitLanguage(store, 5, none));
    EXPECT_EQ(store.Scheme().lineComment, "'");
    EXPECT_TRUE(store.Scheme().Find("mine"));
}

}  // namespace
}  // namespace velkast::hilitor
