// The property wizard's connections in display order, and the edits of the
// connection list: adding without duplicates, deleting, and moving selected
// rows. Rows count from 0.
#pragma once

#include "oneConnection_.h"

#include <vector>

namespace velkast::codegen {

class ConnectionTable {
public:
    const std::vector<oneConnection_>& Records() const { return records_; }
    std::size_t Count() const { return records_.size(); }
    const oneConnection_& operator[](std::size_t row) const { return records_[row]; }

    // A record joining the same source and destination properties (exact
    // case) is there already; classes and function do not count.
    bool DoesConnectionExists(const oneConnection_& connection) const;
    void AddConnection(oneConnection_ connection);
    void SetFunction(std::size_t row, const std::string& function);
    // Removes the rows (ascending, each once).
    void Remove(const std::vector<std::size_t>& rows);
    void Clear() { records_.clear(); }

    // The selected rows (ascending, each once) move, in their order, next to
    // the target row: after it when the target is at or after the first
    // selected row, else before it. A target that is itself selected leaves
    // the table as it is. Answers the selected rows' new places, and whether
    // the order changed.
    bool MoveItems(const std::vector<std::size_t>& rows, std::size_t target, std::vector<std::size_t>& movedRows);
    // Up: before the row above the first selected one; down: after the row
    // below the last selected one. Nothing when already at the edge.
    bool MoveUp(const std::vector<std::size_t>& rows, std::vector<std::size_t>& movedRows);
    bool MoveDown(const std::vector<std::size_t>& rows, std::vector<std::size_t>& movedRows);

private:
    bool MoveNextTo(const std::vector<std::size_t>& rows, std::size_t target, bool after,
                    std::vector<std::size_t>& movedRows);

    std::vector<oneConnection_> records_;
};

} // namespace velkast::codegen
