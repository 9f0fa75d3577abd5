// The accelerator pane's rows.
#include "AcceleratorRows.h"

namespace cbuilder::resources {

// Formats an accelerator entry's key and type for the list and renumbers rows after a deletion.
std::string AcceleratorRowKey(const clsResAccel& accel, std::int32_t index)
{
    std::string text;
    if (accel.Control(index))
        text += "Ctrl+";
    if (accel.Shift(index))
        text += "Shift+";
    if (accel.Alt(index))
        text += "Alt+";
    std::string key = accel.Key(index);
    // One quote is taken off each end if present, so "A" with Ctrl and Alt shows as Ctrl+Alt+A,
    // while VK_F5 stays whole.
    if (!key.empty() && key.front() == '"')
        key.erase(0, 1);
    if (!key.empty() && key.back() == '"')
        key.pop_back();
    return text + key;
}

std::string AcceleratorRowType(const clsResAccel& accel, std::int32_t index)
{
    return accel.Virtual(index) ? "VIRTUAL" : "ASCII";
}

std::int32_t EntryAfterDelete(std::int32_t entry, std::int32_t deleted)
{
    return entry > deleted ? entry - 1 : entry;
}

} // namespace cbuilder::resources
