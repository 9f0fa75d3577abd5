// The entries of the tab order window: one per control that takes part in
// the keyboard order, with the text the list shows, sorted by tab index or
// by place on the form, and read back into control names when applied.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkast::codegen {

// How the list is ordered.
enum class TabOrderSort { byTabIndex = 1, topToBottom = 2, leftToRight = 3 };

struct TabOrderRecord {
    std::string text;
    std::int16_t tabIndex = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
};

// The texts of a control's properties that its entry is made from.
struct TabOrderControl {
    std::string name;
    std::string caption;
    std::string text;
    std::string tabIndex;
    std::string left;
    std::string top;
};

// The control's name, followed by three blanks and its caption (else its
// text) in parentheses when it has one.
std::string TabOrderEntryText(const TabOrderControl& control);

// The control's record; nothing when its tab index is empty (it takes no
// part in the order). A tab index that is no number counts as controlCount.
std::optional<TabOrderRecord> MakeTabOrderRecord(const TabOrderControl& control, std::int16_t controlCount);

// Exchanges neighbours pass after pass until a pass changes nothing, so
// records that compare equal keep their order.
void SortTabOrder(std::vector<TabOrderRecord>& records, TabOrderSort sort);

// The control an entry of the list names: the text before its first
// "   (", or the whole text.
std::string TabOrderControlName(std::string_view entry);

// The row an entry dropped at a height (pixels within the list) goes to,
// with rows rowHeight pixels high and topRow the first one shown; never
// beyond the end of the count entries.
long TabOrderDropRow(long pointerY, long rowHeight, long topRow, long count);

} // namespace velkast::codegen
