// The tab order window's entries.
#include "TabOrderList.h"

#include "NumericText.h"

#include <algorithm>
#include <utility>

namespace velkast::codegen {

namespace {

// Turns control properties into list entries, sorts them and maps an entry back to its control.
// MakeTabOrderRecord builds the text and the sort keys, and SortTabOrder arranges the records by
// the chosen key. TabOrderControlName recovers the name from the shown text alone, so building and
// cutting must use this same separator.
constexpr std::string_view kCaptionSeparator = "   (";

// Whether the second record of a pair comes before the first.
bool ComesBefore(const TabOrderRecord& second, const TabOrderRecord& first, TabOrderSort sort)
{
    // Equal positions leave the switch and are decided by tab index: of two controls at top 10
    // with indexes 4 and 2, the one with 2 comes first. Full equality must give false, or
    // SortTabOrder would exchange the pair without end.
    switch (sort) {
    case TabOrderSort::topToBottom:
        if (second.top != first.top)
            return second.top < first.top;
        break;
    case TabOrderSort::leftToRight:
        if (second.left != first.left)
            return second.left < first.left;
        break;
    case TabOrderSort::byTabIndex:
        break;
    }
    return second.tabIndex < first.tabIndex;
}

} // namespace

std::string TabOrderEntryText(const TabOrderControl& control)
{
    const std::string& shown = control.caption.empty() ? control.text : control.caption;
    if (shown.empty())
        return control.name;
    return control.name + std::string(kCaptionSeparator) + shown + ")";
}

std::optional<TabOrderRecord> MakeTabOrderRecord(const TabOrderControl& control, std::int16_t controlCount)
{
    if (control.tabIndex.empty())
        return std::nullopt;
    TabOrderRecord record;
    record.text = TabOrderEntryText(control);
    // The fallback sorts such a control behind those whose index is below the count.
    record.tabIndex = cbuilder::NumericTextToInt16(control.tabIndex).value_or(controlCount);
    record.left = cbuilder::LeadingNumberToInt32(control.left);
    record.top = cbuilder::LeadingNumberToInt32(control.top);
    return record;
}

void SortTabOrder(std::vector<TabOrderRecord>& records, TabOrderSort sort)
{
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        // Starting at 1 keeps index - 1 valid, and a list of fewer than two records ends after one
        // pass.
        for (std::size_t index = 1; index < records.size(); ++index) {
            if (ComesBefore(records[index], records[index - 1], sort)) {
                std::swap(records[index], records[index - 1]);
                exchanged = true;
            }
        }
    }
}

std::string TabOrderControlName(std::string_view entry)
{
    return std::string(entry.substr(0, entry.find(kCaptionSeparator)));
}

long TabOrderDropRow(long pointerY, long rowHeight, long topRow, long count)
{
    // With pointerY 45, rows 20 high and topRow 3, the result is 2 + 3 = 5. The height test avoids
    // a division by zero.
    const long row = (rowHeight > 0 ? pointerY / rowHeight : 0) + topRow;
    // count itself is a valid result and means the place after the last entry. It must not be
    // negative, since clamp needs its bounds in order.
    return std::clamp(row, 0L, count);
}

} // namespace velkast::codegen
