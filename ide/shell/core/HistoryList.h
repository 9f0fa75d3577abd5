// The rules of a combo box that remembers what was typed into it across
// runs: which stored keys fill it, where a new entry goes and which entries
// are saved under which keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velkast::shell {

// The stored keys read when the box is filled: History_1 to History_20.
constexpr int kHistoryKeysRead = 20;
// The entries saved from the top of the box: History_1 to History_10.
constexpr int kHistoryKeysSaved = 10;

// "History_" followed by the entry's number, counted from 1.
std::wstring HistoryKey(int number);

struct HistoryEntry {
    std::wstring text;
    long itemData; // the number of the key it was read from
};

// The entries of a box filled from the store: every non-empty value of
// History_1 to History_20 in key order, each with its key's number.
std::vector<HistoryEntry> ReadHistory(const std::function<std::wstring(const std::wstring& key)>& readKey);

// The index of the first entry equal to text without regard to case; -1 for none.
long HistoryTwin(const std::vector<std::wstring>& entries, const std::wstring& text);

// Records text as the newest entry: the first entry equal to it without
// regard to case is removed and text goes to the top. An empty text changes
// nothing; answers whether the list changed.
bool AddToHistory(std::vector<std::wstring>& entries, const std::wstring& text);

struct HistoryValue {
    std::wstring key;
    std::wstring text;
};

// The keys and values saved for the entries, at most the first ten.
std::vector<HistoryValue> SavedHistory(const std::vector<std::wstring>& entries);

}
