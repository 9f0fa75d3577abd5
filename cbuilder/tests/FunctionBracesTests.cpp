// The brace matcher that bounds a member function's body when it is
// commented out: braces in comments and literals do not count, and the
// search never goes past its limit.
#include "FunctionBraces.h"

#include <gtest/gtest.h>

#include <vector>

namespace cbuilder {
namespace {

// The closing line of a body in the lines given (from 1), searched from the
// first line to the limit.
std::optional<std::int32_t> ClosingLine(const std::vector<std::string>& lines, std::int32_t limit)
{
    return FindClosingBraceLine([&](std::int32_t line) { return lines.at(static_cast<std::size_t>(line - 1)); }, 1,
                                limit);
}

TEST(FunctionBraces, TheBodyEndsAtItsMatchingBraceOutsideCommentsAndLiterals)
{
    struct Case {
        std::string what;
        std::vector<std::string> lines;
        std::optional<std::int32_t> closing;
    };
    const std::vector<Case> cases = {
        {"plain", {"void A::F()", "{", "\tG();", "}", "", "// after"}, 4},
        {"nested", {"void A::F()", "{", "\tif (x) {", "\t}", "}", "int y;"}, 5},
        {"one line", {"void A::F() { G(); }", "int z;"}, 1},
        {"strings", {"void A::F()", "{", "\tPuts(\"}\");", "\tc = '}';", "\tc = '\\'';", "}"}, 6},
        {"escaped quote", {"void A::F()", "{", "\tPuts(\"\\\"}\");", "}"}, 4},
        {"line comment", {"void A::F()", "{", "\t// }", "}"}, 4},
        {"block comment", {"void A::F()", "{", "\t/* }", "\t} */", "}"}, 5},
        {"brace before the body", {"void A::F()", "}", "{", "}"}, 4},
        {"unclosed", {"void A::F()", "{", "\tG();"}, std::nullopt},
        {"no body", {"void A::F();", "int x;"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClosingLine(c.lines, static_cast<std::int32_t>(c.lines.size())), c.closing) << c.what;
}

TEST(FunctionBraces, TheSearchStopsAtTheLimit)
{
    const std::vector<std::string> lines = {"void A::F()", "{", "\tG();", "void A::H()", "{", "}"};
    EXPECT_EQ(ClosingLine(lines, 3), std::nullopt) << "never into the next member";
    EXPECT_EQ(ClosingLine(lines, 0), std::nullopt);
}

} // namespace
} // namespace cbuilder
