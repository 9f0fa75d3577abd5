// Entries, keys and saving of the history combo box.
#include "HistoryList.h"

#include <algorithm>
#include <cwctype>

namespace velkast::shell {

namespace {

bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    // The lengths are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
        return std::towupper(x) == std::towupper(y);
    });
}

}

std::wstring HistoryKey(int number)
{
    return L"History_" + std::to_wstring(number);
}

std::vector<HistoryEntry> ReadHistory(const std::function<std::wstring(const std::wstring& key)>& readKey)
{
    std::vector<HistoryEntry> entries;
    for (int i = 1; i <= kHistoryKeysRead; ++i) {
        std::wstring text = readKey(HistoryKey(i));
        // An empty key is skipped and does not end the reading; each entry keeps its key's number,
        // so keys 1 and 3 alone give entries numbered 1 and 3.
        if (!text.empty())
            entries.push_back({std::move(text), i});
    }
    return entries;
}

long HistoryTwin(const std::vector<std::wstring>& entries, const std::wstring& text)
{
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [&](const std::wstring& entry) { return SameTextIgnoringCase(entry, text); });
    return same == entries.end() ? -1 : static_cast<long>(same - entries.begin());
}

bool AddToHistory(std::vector<std::wstring>& entries, const std::wstring& text)
{
    if (text.empty())
        return false;
    const long twin = HistoryTwin(entries, text);
    // The old entry goes before the new one is put in front, so the new spelling wins: adding "b"
    // to A, B, C gives b, A, C.
    if (twin >= 0)
        entries.erase(entries.begin() + twin);
    entries.insert(entries.begin(), text);
    return true;
}

std::vector<HistoryValue> SavedHistory(const std::vector<std::wstring>& entries)
{
    std::vector<HistoryValue> saved;
    // AddToHistory puts the newest entry first, so the cut drops the oldest ones.
    const std::size_t count = std::min<std::size_t>(entries.size(), kHistoryKeysSaved);
    // Keys are numbered afresh from 1 by position, without gaps, whatever numbers the entries were
    // read under.
    for (std::size_t k = 0; k < count; ++k)
        saved.push_back({HistoryKey(static_cast<int>(k + 1)), entries[k]});
    return saved;
}

}
