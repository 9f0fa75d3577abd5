// Reading an add-in's list of help files.
#include "AddInHelpList.h"

#include "AddInAnswerArray.h"

namespace velkast::shell {

// An array of the right shape whose last row lies below its first gives an empty list, which
// callers can tell from the nullopt of an answer that is no list.
std::optional<std::vector<HelpFileRow>> ReadHelpFileList(const com::Variant& answer)
{
    const AddInAnswerArray array(answer);
    if (!array)
        return std::nullopt;
    const RowRange rows = HelpRowsOf(array.Dimensions());
    if (!rows.isList)
        return std::nullopt;
    std::vector<HelpFileRow> found;
    for (long row = rows.first; row <= rows.last; ++row)
        found.push_back({array.Text(row, 1), array.Text(row, 2)});
    return found;
}

}
