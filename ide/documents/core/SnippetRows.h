// The rows of snippets an add-in answers to the snippet toolbox's request,
// read within the bounds of the array it handed back, and grouped into the
// tree's category nodes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velkast::documents {

struct SnippetRow {
    std::string category;
    std::string name;
    std::string tip;
};

// One dimension of an array: its lowest and highest index.
struct ArrayBounds {
    long lower = 0;
    long upper = -1;
};

// A cell's text, or nothing when the cell has no text form.
using SnippetCell = std::function<std::optional<std::string>(long column, long row)>;

// Columns 1 to 3 of rows 1 to the upper bound of the second dimension. An
// array of another number of dimensions, one without columns 1 to 3 or
// without row 1 (unless it has no row at all from 1 on), or a cell without a
// text gives no rows. Cells are asked for only within the bounds.
std::vector<SnippetRow> ReadSnippetRows(const std::vector<ArrayBounds>& dimensions, const SnippetCell& cell);

// A root node per run of rows with the same category, the snippets below it.
struct SnippetCategory {
    std::string text;
    std::vector<SnippetRow> snippets;
};

std::vector<SnippetCategory> GroupSnippetRows(const std::vector<SnippetRow>& rows);

}
