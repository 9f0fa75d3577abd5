// An accelerator table: its entries and its script text.
#include "clsResAccel.h"

#include "ResourceNumber.h"
#include "RuntimeError.h"

#include <utility>

namespace cbuilder::resources {

namespace {

// Keeps the entries of an accelerator table in a vector and writes them out as script text. The
// accessors all go through At, which maps the 1-based index and answers null outside the table, so
// that reads fall back to a default and writes do nothing. MakeText brings each key into its
// script form through NormalisedKey before writing it.
constexpr long SubscriptOutOfRange = 9;

// Takes at most one quote from each end, and each end is tested by itself; a lone quote gives an
// empty text.
std::string_view WithoutQuotes(std::string_view key)
{
    if (!key.empty() && key.front() == '"')
        key.remove_prefix(1);
    if (!key.empty() && key.back() == '"')
        key.remove_suffix(1);
    return key;
}

} // namespace

void clsResAccel::SetCount(std::int32_t value)
{
    // The check comes before the resize, so a refused count leaves the table as it was. Raising
    // the count adds blank entries, lowering it drops entries from the end.
    if (value < 0 || value > MaxEntries)
        throw velkast::errors::RuntimeError(SubscriptOutOfRange, "Subscript out of range");
    entries_.resize(static_cast<std::size_t>(value));
}

// The pointer holds only until the count changes or an entry is deleted, since either may move the
// entries.
const clsResAccel::Entry* clsResAccel::At(std::int32_t index) const
{
    if (index < 1 || index > count())
        return nullptr;
    return &entries_[static_cast<std::size_t>(index - 1)];
}

clsResAccel::Entry* clsResAccel::At(std::int32_t index)
{
    // Casting const away is sound here because this overload is only called on a table that is not
    // const.
    return const_cast<Entry*>(std::as_const(*this).At(index));
}

std::string clsResAccel::ID(std::int32_t index) const { return At(index) ? At(index)->ID : ""; }
std::string clsResAccel::Key(std::int32_t index) const { return At(index) ? At(index)->Key : ""; }
bool clsResAccel::Virtual(std::int32_t index) const { return At(index) && At(index)->Virtual; }
bool clsResAccel::Control(std::int32_t index) const { return At(index) && At(index)->Control; }
bool clsResAccel::Alt(std::int32_t index) const { return At(index) && At(index)->Alt; }
bool clsResAccel::Shift(std::int32_t index) const { return At(index) && At(index)->Shift; }
bool clsResAccel::Noinvert(std::int32_t index) const { return At(index) && At(index)->Noinvert; }

void clsResAccel::SetID(std::int32_t index, const std::string& value)
{
    if (Entry* entry = At(index))
        entry->ID = value;
}

void clsResAccel::SetKey(std::int32_t index, const std::string& value)
{
    if (Entry* entry = At(index))
        entry->Key = value;
}

void clsResAccel::SetVirtual(std::int32_t index, bool value)
{
    if (Entry* entry = At(index))
        entry->Virtual = value;
}

void clsResAccel::SetControl(std::int32_t index, bool value)
{
    if (Entry* entry = At(index))
        entry->Control = value;
}

void clsResAccel::SetAlt(std::int32_t index, bool value)
{
    if (Entry* entry = At(index))
        entry->Alt = value;
}

void clsResAccel::SetShift(std::int32_t index, bool value)
{
    if (Entry* entry = At(index))
        entry->Shift = value;
}

void clsResAccel::SetNoinvert(std::int32_t index, bool value)
{
    if (Entry* entry = At(index))
        entry->Noinvert = value;
}

void clsResAccel::Delete(std::int32_t index)
{
    if (At(index))
        entries_.erase(entries_.begin() + (index - 1));
}

// A virtual-key name and a key code given as a number stay bare: the
// resource compiler takes a quoted text as characters.
std::string clsResAccel::NormalisedKey(std::string_view key)
{
    const std::string_view bare = WithoutQuotes(key);
    // "VK_" alone names no key and is quoted like any other text.
    if ((key.substr(0, 3) == "VK_" && key.size() > 3) || IsResourceNumber(key))
        return std::string(bare);
    std::string quoted(key);
    if (quoted.empty() || quoted.front() != '"')
        quoted.insert(0, 1, '"');
    // The size test catches a lone quote, which would otherwise pass as both opening and closing
    // quote. An empty key becomes "" and ^C becomes "^C".
    if (quoted.size() < 2 || quoted.back() != '"')
        quoted += '"';
    return quoted;
}

std::string clsResAccel::MakeText(std::string_view lineEnd)
{
    if (count() == 0)
        return "";
    const std::string end(lineEnd);
    std::string text = Name + (ShortStatement ? " ACCELERATORS" : " ACCELERATORS PRELOAD MOVEABLE PURE") + end;
    text += "BEGIN" + end;
    for (Entry& entry : entries_) {
        // The normalised key is stored back, so Key answers the written form afterwards.
        entry.Key = NormalisedKey(entry.Key);
        std::string line = entry.Key + "\t," + entry.ID + "," + (entry.Virtual ? "VIRTKEY," : "ASCII,");
        if (entry.Control)
            line += "CONTROL,";
        if (entry.Shift)
            line += "SHIFT,";
        if (entry.Alt)
            line += "ALT,";
        if (entry.Noinvert)
            line += "NOINVERT,";
        // Each part ends with a comma, and the type is always there, so exactly one comma is left
        // over. A virtual key with Control ends in "VIRTKEY,CONTROL".
        line.pop_back();
        text += line + end;
    }
    return text + "END";
}

} // namespace cbuilder::resources
