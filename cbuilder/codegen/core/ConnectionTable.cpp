// The connection list's edits.
#include "ConnectionTable.h"

#include <algorithm>

namespace velkast::codegen {

// Keeps the connections in an ordered list and edits them by row number. MoveUp, MoveDown and
// MoveItems only choose a target and a side, and MoveNextTo does the reordering. Row lists must be
// ascending and free of duplicates, as the edits search them by halves and take their ends as
// lowest and highest. Adding does not look for duplicates, so a caller asks DoesConnectionExists
// first; that ignores classes and function.
bool ConnectionTable::DoesConnectionExists(const oneConnection_& connection) const
{
    return std::any_of(records_.begin(), records_.end(), [&](const oneConnection_& record) {
        return record.SourceName == connection.SourceName && record.SourceProperty == connection.SourceProperty
            && record.DestName == connection.DestName && record.DestProperty == connection.DestProperty;
    });
}

void ConnectionTable::AddConnection(oneConnection_ connection)
{
    records_.push_back(std::move(connection));
}

void ConnectionTable::SetFunction(std::size_t row, const std::string& function)
{
    // at throws std::out_of_range for a row that does not exist, whereas Remove skips such rows.
    records_.at(row).Function = function;
}

void ConnectionTable::Remove(const std::vector<std::size_t>& rows)
{
    // Runs from the last row to the first, so an erased record does not shift the rows still to be
    // removed.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (*row < records_.size())
            records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(*row));
}

bool ConnectionTable::MoveNextTo(const std::vector<std::size_t>& rows, std::size_t target, bool after,
                                 std::vector<std::size_t>& movedRows)
{
    // Set first, so that a refused move reports the rows where they were.
    movedRows = rows;
    if (rows.empty() || target >= records_.size() || std::find(rows.begin(), rows.end(), target) != rows.end())
        return false;
    std::vector<oneConnection_> moving;
    std::vector<oneConnection_> staying;
    std::size_t targetPlace = 0;
    for (std::size_t row = 0; row < records_.size(); ++row) {
        if (std::binary_search(rows.begin(), rows.end(), row)) {
            moving.push_back(records_[row]);
            continue;
        }
        if (row == target)
            targetPlace = staying.size();
        staying.push_back(records_[row]);
    }
    const std::size_t insertAt = after ? targetPlace + 1 : targetPlace;
    std::vector<oneConnection_> reordered(staying.begin(), staying.begin() + static_cast<std::ptrdiff_t>(insertAt));
    reordered.insert(reordered.end(), moving.begin(), moving.end());
    reordered.insert(reordered.end(), staying.begin() + static_cast<std::ptrdiff_t>(insertAt), staying.end());
    movedRows.clear();
    for (std::size_t n = 0; n < moving.size(); ++n)
        movedRows.push_back(insertAt + n);
    // Compared before the list is moved away; false means the order came out as it was.
    const bool changed = reordered != records_;
    records_ = std::move(reordered);
    return changed;
}

bool ConnectionTable::MoveItems(const std::vector<std::size_t>& rows, std::size_t target,
                                std::vector<std::size_t>& movedRows)
{
    // A target below the first chosen row takes the rows after it, a target above takes them
    // before it.
    const bool after = !rows.empty() && target >= rows.front();
    return MoveNextTo(rows, target, after, movedRows);
}

bool ConnectionTable::MoveUp(const std::vector<std::size_t>& rows, std::vector<std::size_t>& movedRows)
{
    movedRows = rows;
    if (rows.empty() || rows.front() == 0)
        return false;
    // Scattered rows close up into one block: rows 2 and 4 of A B C D E go before row 1, giving A
    // C E B D.
    return MoveNextTo(rows, rows.front() - 1, false, movedRows);
}

bool ConnectionTable::MoveDown(const std::vector<std::size_t>& rows, std::vector<std::size_t>& movedRows)
{
    movedRows = rows;
    if (rows.empty() || rows.back() + 1 >= records_.size())
        return false;
    return MoveNextTo(rows, rows.back() + 1, true, movedRows);
}

} // namespace velkast::codegen
