// The un-escape passes over transform output: the cases that show their
// order and repetition, and the one-sweep version against the slow one.
#include "NaiveUnescape.h"
#include "TransformTextUnescape.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace velkast::xml {
namespace {

struct UnescapeCase {
    const char* input;
    const char* allPasses;
    const char* entitiesOnly;
};

const UnescapeCase Cases[] = {
    // A word between the entities of less-than and greater-than.
    {"&lt;vector&gt;", "<vector>", "<vector>"},
    {"a &amp;&amp; b", "a && b", "a && b"},
    {"&quot;text&quot; &apos;c&apos;", "\"text\" 'c'", "\"text\" 'c'"},
    // An escaped ampersand before "lt;" ends as the entity: pass 1 has run.
    {"&amp;lt;", "&lt;", "&lt;"},
    // An ampersand escaped twice, or more, ends as a plain one.
    {"&amp;amp;", "&", "&"},
    {"x&amp;amp;amp;amp;y", "x&y", "x&y"},
    // ... and one that then forms a later pass's entity is replaced there.
    {"&amp;quot;", "\"", "\""},
    // Two carriage returns before a line feed become one; any run shrinks.
    {"a;\r\r\nb\r\r\r\r\n", "a;\r\nb\r\n", "a;\r\r\nb\r\r\r\r\n"},
    // Case counts, and a broken entity stays.
    {"&LT; &lt &amp", "&LT; &lt &amp", "&LT; &lt &amp"},
    {"", "", ""},
};

TEST(TransformTextUnescape, RunsThePassesInOrderEachUntilNoneIsLeft)
{
    for (const UnescapeCase& test : Cases) {
        std::string all = test.input;
        UnescapeTransformText(all, UnescapePasses::EntitiesAndLineEnds);
        EXPECT_EQ(all, test.allPasses) << test.input;
        std::string entities = test.input;
        UnescapeTransformText(entities, UnescapePasses::EntitiesOnly);
        EXPECT_EQ(entities, test.entitiesOnly) << test.input;
    }
}

// Random texts over an alphabet dense in the patterns' characters, so that
// entities, nested escapes and carriage-return runs meet often.
TEST(TransformTextUnescape, GivesWhatRestartingFromTheStartGives)
{
    const std::string pieces[] = {"&", "amp;", "lt;", "gt;", "quot;", "apos;", "\r", "\n", "a", ";", "l", "&amp;"};
    std::mt19937 random(44);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % std::size(pieces)];
        for (UnescapePasses passes : {UnescapePasses::EntitiesAndLineEnds, UnescapePasses::EntitiesOnly}) {
            std::string swept = text;
            std::string restarted = text;
            UnescapeTransformText(swept, passes);
            testing::UnescapeByRestarting(restarted, passes);
            ASSERT_EQ(swept, restarted) << text;
        }
    }
}

// A long run of nested escapes, which restarting from the start handles in
// quadratic time: the sweep is done with it at once.
TEST(TransformTextUnescape, ALongNestedEscapeCollapsesInOneSweep)
{
    std::string text = "&";
    for (int i = 0; i < 200000; ++i)
        text += "amp;";
    text += std::string(200000, '\r');
    UnescapeTransformText(text, UnescapePasses::EntitiesAndLineEnds);
    EXPECT_EQ(text, "&\r");
}

} // namespace
} // namespace velkast::xml
