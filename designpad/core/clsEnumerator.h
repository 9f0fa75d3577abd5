// The collector that the design surface and the project model call back
// once per item of an enumeration: each call becomes a numbered entry (name,
// value, dispatch id), read back by index once the enumeration is over.
// Parameters of one event are collected in a table of their own, a column
// per parameter. The table does not grow: a call past the size given to
// StartPropertyEnumeration fails, which ends the enumeration.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace designpad {

struct EnumeratedEntry {
    std::wstring Name;
    std::wstring Value;
    long Dispid = 0;
};

// One event parameter: rows 1 to 3 are its name, its type code in decimal
// and its enumeration type's name.
using EventParamColumn = std::array<std::wstring, 3>;

class clsEnumerator {
public:
    // The error of an index outside the table.
    static constexpr long kSubscriptOutOfRange = 9;

    // Filling: each stores one entry at the next index and advances it.
    bool EnumControls(const std::wstring& Name, const std::wstring& szClass);
    bool EnumProperties(const std::wstring& Name, const std::wstring& value);
    bool EnumEvents(const std::wstring& Name, const std::wstring& value, long dispid);
    bool EnumValuesForProperty(const std::wstring& value);
    // Only a class with data of its own is stored.
    void EnumClasses(const std::wstring& szClassName, const std::wstring& UserData, long UserId);
    // Parameter number sequence + 1 of the event being described.
    bool EnumEventParams(long sequence, const std::wstring& EventName, long EventType,
                         const std::wstring& EventEnumName);

    // Control and reading.
    void StartPropertyEnumeration(short nCount);
    long GetCount() const { return nextIndex_; }
    std::wstring GetName(long nIndex) const { return Entry(nIndex).Name; }
    std::wstring GetValue(long nIndex) const { return Entry(nIndex).Value; }
    long GetDispid(long nIndex) const { return Entry(nIndex).Dispid; }
    long CountWithoutUnderscore() const;
    long FindByName(const std::wstring& Name) const;
    void PrepareEnumParams();
    // The parameter table's columns 0 to ParamColumnCount (column 0 stays
    // empty); none while the count is 0.
    long ParamColumnCount() const { return paramColumnCount_; }
    const std::vector<EventParamColumn>& EventParams() const { return params_; }

private:
    const EnumeratedEntry& Entry(long nIndex) const;
    // The entry the next callback fills; past the size it is an index error.
    EnumeratedEntry& NextEntry();
    bool Store(EnumeratedEntry entry);

    std::vector<EnumeratedEntry> entries_;
    long nextIndex_ = 1;
    std::vector<EventParamColumn> params_;
    long paramColumnCount_ = 0;
};

}
