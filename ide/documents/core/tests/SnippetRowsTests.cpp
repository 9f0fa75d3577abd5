// Tables for reading the snippet rows of an add-in's answer and grouping
// them into category nodes.
#include "SnippetRows.h"

#include <gtest/gtest.h>

#include <map>

using namespace velkast::documents;

namespace {

// Cells by (column, row); asking for one outside the bounds fails the test.
struct Grid {
    // The first entry bounds the columns and the second the rows.
    std::vector<ArrayBounds> dimensions;
    std::map<std::pair<long, long>, std::string> cells;

    std::vector<SnippetRow> Read() const
    {
        // The callback indexes both dimensions, so ReadSnippetRows has to refuse a list with fewer
        // than two before it asks for any cell.
        return ReadSnippetRows(dimensions, [this](long column, long row) -> std::optional<std::string> {
            EXPECT_GE(column, dimensions[0].lower);
            EXPECT_LE(column, dimensions[0].upper);
            EXPECT_GE(row, dimensions[1].lower);
            EXPECT_LE(row, dimensions[1].upper);
            const auto found = cells.find({column, row});
            // An absent cell stands for one that gives no text.
            return found == cells.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    }
};

Grid ThreeRows(ArrayBounds columns, ArrayBounds rows)
{
    Grid grid{{columns, rows}, {}};
    const char* categories[] = {"A", "B", "A"};
    // The cells are the same whatever bounds are passed, so a test changes only the bounds. Row 0
    // is filled as well, with a category of its own, so that reading it by mistake would show as
    // an extra row.
    for (long row = 0; row <= 3; ++row) {
        grid.cells[{1, row}] = row ? categories[row - 1] : "row zero";
        grid.cells[{2, row}] = "snippet " + std::to_string(row);
        grid.cells[{3, row}] = "tip " + std::to_string(row);
    }
    return grid;
}

}

TEST(SnippetRows, RowsFromOneAreReadAndGroupedByRunsOfCategories)
{
    const std::vector<SnippetRow> rows = ThreeRows({1, 3}, {0, 3}).Read();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].name, "snippet 2");
    EXPECT_EQ(rows[2].tip, "tip 3");
    const std::vector<SnippetCategory> categories = GroupSnippetRows(rows);
    // Only neighbouring rows of one category are joined. The categories run A, B, A, so the second
    // A gets a node of its own with just the third snippet.
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].text, "A");
    EXPECT_EQ(categories[1].text, "B");
    EXPECT_EQ(categories[2].text, "A");
    ASSERT_EQ(categories[2].snippets.size(), 1u);
    EXPECT_EQ(categories[2].snippets[0].name, "snippet 3");
}

TEST(SnippetRows, WrongShapesGiveNoRows)
{
    struct Case { const char* what; std::vector<ArrayBounds> dimensions; };
    const Case cases[] = {
        {"one dimension", {{1, 3}}},
        {"three dimensions", {{1, 3}, {1, 3}, {1, 1}}},
        {"no column 3", {{1, 2}, {1, 3}}},
        {"no column 1", {{2, 4}, {1, 3}}},
        {"rows start after 1", {{1, 3}, {2, 3}}},
        {"no rows", {{1, 3}, {0, 0}}},
        {"nothing", {}},
    };
    // The cells stay complete in each case, so the empty result comes from the bounds alone.
    for (const Case& c : cases) {
        Grid grid = ThreeRows({1, 3}, {0, 3});
        grid.dimensions = c.dimensions;
        EXPECT_TRUE(grid.Read().empty()) << c.what;
    }
    Grid withoutText = ThreeRows({1, 3}, {1, 3});
    // One missing cell, the name in row 2, empties the whole result and not just its own row.
    withoutText.cells.erase({2, 2});
    EXPECT_TRUE(withoutText.Read().empty());
}

TEST(SnippetRows, ExtraColumnsAndRowsBelowOneAreLeftAlone)
{
    Grid grid = ThreeRows({0, 5}, {-2, 2});
    // Rows 1 and 2 are read. Row 3 has cells but lies above the upper bound. Columns 0, 4 and 5
    // are within bounds but have no cells, and that must not matter.
    EXPECT_EQ(grid.Read().size(), 2u);
    EXPECT_TRUE(GroupSnippetRows({}).empty());
    // A category holding a backslash is kept whole.
    const auto categories = GroupSnippetRows({{"Dialogs\\Common", "About", ""}});
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].text, "Dialogs\\Common");
}
