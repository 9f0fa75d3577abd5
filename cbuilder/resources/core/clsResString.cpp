// The string table of a resource script.
#include "clsResString.h"

#include "RuntimeError.h"

namespace cbuilder::resources {

namespace {

// Holds string entries in slots that grow when written, keeps a separate count, and writes the
// counted entries as one block. A slot never written reads as "", so the count may run ahead of
// the slots. Slot 0 can be read and written but stays out of the script text, which starts at
// entry 1.
constexpr long SubscriptOutOfRange = 9;

} // namespace

void clsResString::CheckIndex(std::int32_t index)
{
    if (index < 0 || index > MaxEntries)
        throw velkast::errors::RuntimeError(SubscriptOutOfRange, "Subscript out of range");
}

void clsResString::SetCount(std::int32_t value)
{
    CheckIndex(value);
    // The slots stay as they are: a lowered count hides entries from MakeText, and raising it
    // again brings them back.
    count_ = value;
}

// The reference lasts until a call with a higher index grows the vector.
clsResString::Entry& clsResString::At(std::int32_t index)
{
    CheckIndex(index);
    // Slot 0 counts too, so writing index 5 in an empty table makes six slots.
    if (entries_.size() <= static_cast<std::size_t>(index))
        entries_.resize(static_cast<std::size_t>(index) + 1);
    return entries_[static_cast<std::size_t>(index)];
}

std::string clsResString::ID(std::int32_t index) const
{
    CheckIndex(index);
    return static_cast<std::size_t>(index) < entries_.size() ? entries_[static_cast<std::size_t>(index)].ID : "";
}

std::string clsResString::Text(std::int32_t index) const
{
    CheckIndex(index);
    return static_cast<std::size_t>(index) < entries_.size() ? entries_[static_cast<std::size_t>(index)].Text : "";
}

void clsResString::SetID(std::int32_t index, const std::string& value) { At(index).ID = value; }
void clsResString::SetText(std::int32_t index, const std::string& value) { At(index).Text = value; }

void clsResString::SetAt(std::int32_t index, const std::string& id, const std::string& text)
{
    Entry& entry = At(index);
    entry.ID = id;
    entry.Text = text;
}

std::string clsResString::MakeText(std::string_view lineEnd) const
{
    if (count_ == 0)
        return "";
    const std::string end(lineEnd);
    std::string text = "STRINGTABLE PRELOAD DISCARDABLE" + end + "BEGIN" + end;
    for (std::int32_t i = 1; i <= count_; ++i)
        text += ID(i) + "\t\"" + Text(i) + "\"" + end;
    return text + "END" + end;
}

} // namespace cbuilder::resources
