// Reading an add-in's list of the project's COM servers.
#include "AddInServerList.h"

#include "AddInAnswerArray.h"

namespace velkast::shell {

// Here each column is an entry, not each row as in the help list.
std::optional<std::vector<ProjectServer>> ReadServerList(const com::Variant& answer)
{
    const AddInAnswerArray array(answer);
    if (!array)
        return std::nullopt;
    const RowRange columns = ServerColumnsOf(array.Dimensions());
    if (!columns.isList)
        return std::nullopt;
    std::vector<ProjectServer> found;
    // The name in row 2 comes first because ProjectServer declares name before serverFile; both
    // are strings, so a swap would still compile.
    for (long column = columns.first; column <= columns.last; ++column)
        found.push_back({array.Text(2, column), array.Text(1, column)});
    return found;
}

}
