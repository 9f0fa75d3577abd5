// The enumeration collector's entry and parameter tables.
#include "clsEnumerator.h"

#include "RuntimeError.h"

#include <algorithm>
#include <string>

namespace designpad {

namespace {

// The design surface's hidden properties ("___CClass") begin so.
constexpr std::wstring_view kHiddenPrefix = L"___";

[[noreturn]] void RaiseSubscriptOutOfRange()
{
    throw velkast::errors::RuntimeError(clsEnumerator::kSubscriptOutOfRange, "Subscript out of range");
}

}

const EnumeratedEntry& clsEnumerator::Entry(long nIndex) const
{
    // Indexes count from 1: index 1 is entries_[0], while 0 and size + 1 raise the error. With an
    // empty table every index does.
    if (nIndex < 1 || nIndex > static_cast<long>(entries_.size()))
        RaiseSubscriptOutOfRange();
    return entries_[static_cast<size_t>(nIndex - 1)];
}

EnumeratedEntry& clsEnumerator::NextEntry()
{
    // Entry does the range check. The cast is valid because entries_ is not const in this method.
    return const_cast<EnumeratedEntry&>(Entry(nextIndex_));
}

bool clsEnumerator::Store(EnumeratedEntry entry)
{
    // On a full table NextEntry throws before the assignment, so nextIndex_ stays and the stored
    // entries are untouched.
    NextEntry() = std::move(entry);
    ++nextIndex_;
    return true;
}

bool clsEnumerator::EnumControls(const std::wstring& Name, const std::wstring& szClass)
{
    return Store({Name, szClass, 0});
}

bool clsEnumerator::EnumProperties(const std::wstring& Name, const std::wstring& value)
{
    return Store({Name, value, 0});
}

bool clsEnumerator::EnumEvents(const std::wstring& Name, const std::wstring& value, long dispid)
{
    return Store({Name, value, dispid});
}

bool clsEnumerator::EnumValuesForProperty(const std::wstring& value)
{
    return Store({L"", value, 0});
}

void clsEnumerator::EnumClasses(const std::wstring& szClassName, const std::wstring& UserData, long UserId)
{
    // A class passed over here uses up no slot of the table.
    if (!UserData.empty())
        Store({szClassName, UserData, UserId});
}

bool clsEnumerator::EnumEventParams(long sequence, const std::wstring& EventName, long EventType,
                                    const std::wstring& EventEnumName)
{
    if (sequence < 0)
        RaiseSubscriptOutOfRange();
    // Sequence 1 gives a count of 2 and three columns, 0 to 2. The resize also cuts off later
    // columns when a lower sequence arrives, so parameters have to come in rising order.
    paramColumnCount_ = sequence + 1;
    params_.resize(static_cast<size_t>(paramColumnCount_) + 1);
    params_[static_cast<size_t>(paramColumnCount_)] = {EventName, std::to_wstring(EventType), EventEnumName};
    return true;
}

void clsEnumerator::StartPropertyEnumeration(short nCount)
{
    if (nCount < 0)
        RaiseSubscriptOutOfRange();
    // The entries of an earlier enumeration are dropped, but the parameter table is not;
    // PrepareEnumParams clears that one.
    entries_.assign(static_cast<size_t>(nCount), EnumeratedEntry{});
    nextIndex_ = 1;
}

long clsEnumerator::CountWithoutUnderscore() const
{
    // This looks at the whole table, so slots not yet filled count too: their names do not begin
    // with the prefix.
    return static_cast<long>(std::count_if(entries_.begin(), entries_.end(), [](const EnumeratedEntry& entry) {
        return entry.Name.compare(0, kHiddenPrefix.size(), kHiddenPrefix) != 0;
    }));
}

long clsEnumerator::FindByName(const std::wstring& Name) const
{
    // Stopping before nextIndex_ leaves out unfilled slots and keeps Entry in range. Case matters,
    // and the first of equal names wins.
    for (long index = 1; index < nextIndex_; ++index) {
        if (Entry(index).Name == Name)
            return index;
    }
    return -1;
}

void clsEnumerator::PrepareEnumParams()
{
    params_.clear();
    paramColumnCount_ = 0;
}

}
