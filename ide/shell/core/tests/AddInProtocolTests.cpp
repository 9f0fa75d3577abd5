// Tables for the add-in protocol's rules: the arguments sent as given, the
// answers read as Booleans, the event-log entry and the rows of a help-list
// answer.
#include "AddInProtocol.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

TEST(AddInProtocol, ArgumentsAfterTheFirstOneLeftOutGoAsEmptyTexts)
{
    struct Case { std::array<bool, 3> given; int sent; };
    const Case cases[] = {
        {{false, false, false}, 0}, {{true, false, false}, 1}, {{true, true, false}, 2}, {{true, true, true}, 3},
        {{false, true, false}, 0},  // p2 given without p1: three empty texts
        {{false, true, true}, 0},   {{true, false, true}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GivenLeadingArguments(c.given), c.sent) << c.given[0] << c.given[1] << c.given[2];
}

TEST(AddInProtocol, AnswersReadAsBooleans)
{
    struct Case { AddInAnswer answer; AnswerTruth truth; };
    auto text = [](const char* t) { return AddInAnswer{AddInAnswer::Text, t, 0, false}; };
    auto number = [](double n) { return AddInAnswer{AddInAnswer::Number, {}, n, false}; };
    auto flag = [](bool f) { return AddInAnswer{AddInAnswer::Flag, {}, 0, f}; };
    auto kind = [](AddInAnswer::Kind k) { return AddInAnswer{k, {}, 0, false}; };
    const Case cases[] = {
        {kind(AddInAnswer::Empty), AnswerTruth::False},        {text("0"), AnswerTruth::False},
        {text("1"), AnswerTruth::True},             {text("-1"), AnswerTruth::True},
        {text("True"), AnswerTruth::True},          {text("false"), AnswerTruth::False},
        {text(" TRUE "), AnswerTruth::True},        {text(""), AnswerTruth::NoBoolean},
        {text("yes"), AnswerTruth::NoBoolean},      {number(0), AnswerTruth::False},
        {number(2.5), AnswerTruth::True},           {flag(true), AnswerTruth::True},
        {flag(false), AnswerTruth::False},          {kind(AddInAnswer::Null), AnswerTruth::NoBoolean},
        {kind(AddInAnswer::Other), AnswerTruth::NoBoolean},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerToBoolean(c.answer), c.truth) << c.answer.kind << " '" << c.answer.text << "'";
}

TEST(AddInProtocol, ErrorNumbersAndTheEventLogEntry)
{
    struct Case { std::uint32_t hresult; const char* entry; };
    const Case cases[] = {
        {0x80020006u, "Error of addin: 0x1B6::d"},      // unknown name
        {0x80020003u, "Error of addin: 0x1B6::d"},      // member not found
        {0x80004005u, "Error of addin: 0x80004005::d"},  // E_FAIL stays itself
        {0x800A0005u, "Error of addin: 0x5::d"},         // the language's error 5
        {0x800A01B6u, "Error of addin: 0x1B6::d"},
        {0x80020009u, "Error of addin: 0x80020009::d"},
        {0x0u, "Error of addin: 0x0::d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddInErrorText(AddInErrorNumber(c.hresult), "d"), c.entry) << std::hex << c.hresult;
    EXPECT_EQ(AddInErrorText(438, "Object doesn't support this property or method"),
              "Error of addin: 0x1B6::Object doesn't support this property or method");
}

TEST(AddInProtocol, HelpRowsAreReadOnlyWithinTheAnswersOwnShape)
{
    // last < first: no row; a list may have none, no list has any.
    struct Case { std::vector<ArrayBounds> dimensions; long first, last; bool list; };
    const Case cases[] = {
        {{{1, 3}, {1, 2}}, 1, 3, true},   // rows 1..3, columns 1..2
        {{{0, 3}, {0, 2}}, 1, 3, true},   // row 0 and column 0 are not read
        {{{2, 4}, {1, 2}}, 2, 4, true},   // rows that start later start there
        {{{1, 2}, {1, 5}}, 1, 2, true},   // further columns are not read
        {{{1, 3}, {0, 1}}, 1, 0, false},  // 0-based pairs: no column 2
        {{{1, 3}, {1, 1}}, 1, 0, false},  // one column
        {{{1, 3}}, 1, 0, false},          // one dimension
        {{{1, 2}, {1, 2}, {1, 2}}, 1, 0, false},
        {{{1, 0}, {1, 2}}, 1, 0, true},   // no rows
        {{}, 1, 0, false},
    };
    for (const Case& c : cases) {
        const RowRange rows = HelpRowsOf(c.dimensions);
        EXPECT_EQ(rows.first, c.first);
        EXPECT_EQ(rows.last, c.last);
        EXPECT_EQ(rows.isList, c.list);
    }
}

TEST(AddInProtocol, ServerColumnsAreReadOnlyWithinTheAnswersOwnShape)
{
    struct Case { std::vector<ArrayBounds> dimensions; long first, last; bool list; };
    const Case cases[] = {
        {{{1, 2}, {1, 3}}, 1, 3, true},   // rows 1..2, a column per server
        {{{0, 2}, {0, 3}}, 1, 3, true},   // row 0 and column 0 are not read
        {{{1, 2}, {1, 0}}, 1, 0, true},   // no server
        {{{1, 1}, {1, 3}}, 1, 0, false},  // no row 2
        {{{1, 3}, {1, 2}}, 1, 2, true},   // further rows are not read
        {{{1, 2}}, 1, 0, false},
        {{{1, 2}, {1, 2}, {1, 2}}, 1, 0, false},
    };
    for (const Case& c : cases) {
        const RowRange columns = ServerColumnsOf(c.dimensions);
        EXPECT_EQ(columns.first, c.first);
        EXPECT_EQ(columns.last, c.last);
        EXPECT_EQ(columns.isList, c.list);
    }
}
