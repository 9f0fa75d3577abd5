// The folder lists of the builder options.
#include "DirectoryOption.h"

#include "AnsiText.h"

namespace cbuilder {

std::vector<std::string> SplitDirectoryOption(const std::string& value)
{
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (start < value.size()) {
        const std::size_t end = value.find(';', start);
        if (end == std::string::npos) {
            rows.push_back(value.substr(start));
            break;
        }
        rows.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    return rows;
}

std::string JoinDirectoryOption(std::vector<std::string> rows)
{
    for (std::string& row : rows) {
        if (!row.empty() && row.back() != '\\')
            row += '\\';
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == "\\") {
            rows[i].clear();
            continue;
        }
        if (rows[i].empty())
            continue;
        // Repeats are emptied, not erased, which keeps the indexes valid; the first spelling and
        // its place in the order survive.
        for (std::size_t later = i + 1; later < rows.size(); ++later) {
            if (EqualIgnoringCase(rows[later], rows[i]))
                rows[later].clear();
        }
    }
    std::string value;
    for (const std::string& row : rows) {
        if (!row.empty())
            value += row + ";";
    }
    return value;
}

} // namespace cbuilder
