// Reading and grouping the snippet rows of an add-in's answer.
#include "SnippetRows.h"

namespace velkast::documents {

namespace {

// Turns an add-in's two-dimensional array into snippet rows and then into category nodes.
// ReadSnippetRows uses Holds to settle the bounds before it calls the cell function, and
// GroupSnippetRows takes the finished rows in their order.
bool Holds(const ArrayBounds& bounds, long index)
{
    return index >= bounds.lower && index <= bounds.upper;
}

}

std::vector<SnippetRow> ReadSnippetRows(const std::vector<ArrayBounds>& dimensions, const SnippetCell& cell)
{
    if (dimensions.size() != 2)
        return {};
    const ArrayBounds& columns = dimensions[0];
    const ArrayBounds& rows = dimensions[1];
    if (rows.upper < 1)
        return {};
    // Columns 1 and 3 inside the bounds imply column 2, and row 1 is enough because the loop ends
    // at rows.upper.
    if (!Holds(columns, 1) || !Holds(columns, 3) || !Holds(rows, 1))
        return {};
    std::vector<SnippetRow> read;
    for (long row = 1; row <= rows.upper; ++row) {
        std::optional<std::string> texts[3];
        for (long column = 1; column <= 3; ++column) {
            texts[column - 1] = cell(column, row);
            if (!texts[column - 1])
                return {};
        }
        read.push_back({*texts[0], *texts[1], *texts[2]});
    }
    return read;
}

std::vector<SnippetCategory> GroupSnippetRows(const std::vector<SnippetRow>& rows)
{
    std::vector<SnippetCategory> categories;
    std::string lastCategory;
    for (const SnippetRow& row : rows) {
        // Only the previous row's category is compared, so categories A, B, A give three nodes,
        // two of them named A.
        if (categories.empty() || row.category != lastCategory) {
            // A first row with an empty category still needs a node to hang from.
            categories.push_back({row.category, {}});
            lastCategory = row.category;
        }
        categories.back().snippets.push_back(row);
    }
    return categories;
}

}
