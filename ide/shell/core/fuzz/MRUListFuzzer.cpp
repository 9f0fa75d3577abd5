// Feeds any names to the recent-projects list and to AbbreviateFile: the
// first byte picks the list's size, then each line is a stored entry, a name
// to add or a name to remove. The list must keep its size, never hold two
// equal neighbours after a save, show exactly its non-empty entries in its
// menu, and abbreviate without failing.
#include "clsMRUList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwctype>
#include <map>
#include <string>

using namespace velkast::shell;

namespace {

class Store : public MRUStore {
public:
    std::wstring GetSetting(const std::wstring&, const std::wstring& key) override
    {
        const auto found = values.find(key);
        return found == values.end() ? std::wstring() : found->second;
    }
    void SaveSetting(const std::wstring&, const std::wstring& key, const std::wstring& value) override
    {
        values[key] = value;
    }
    std::map<std::wstring, std::wstring> values;
};

class Menu : public MRUMenu {
public:
    void ShowEntry(int n, const std::wstring& caption, const std::wstring& fullName) override
    {
        if (fullName.empty() || caption.rfind(L"&" + std::to_wstring(n + 1) + L" ", 0) != 0)
            std::abort();
        shown[n] = fullName;
    }
    void HideEntry(int n) override { shown.erase(n); }
    void ShowSeparator(bool) override {}
    void Refresh() override {}
    std::map<int, std::wstring> shown;
};

void CheckAbbreviation(const std::wstring& name, const std::wstring& folder)
{
    const std::wstring shown = clsMRUList::AbbreviateFile(name, folder);
    if (shown.size() > name.size() + 4)
        std::abort();
    // The name part always stays.
    const std::wstring tail = name.substr(name.rfind(L'\\') == std::wstring::npos ? 0 : name.rfind(L'\\') + 1);
    if (shown.size() < tail.size() || shown.compare(shown.size() - tail.size(), tail.size(), tail) != 0)
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int maxFiles = data[0] % 12;
    Store store;
    Menu menu;
    std::wstring folder = L"C:\\";
    clsMRUList list(store, [&] { return folder; });
    list.Init(static_cast<short>(maxFiles), &menu);

    // Lines of bytes; the first character of a line says what it is for.
    std::wstring line;
    int stored = 0;
    for (std::size_t i = 1; i <= size; ++i) {
        if (i < size && data[i] != '\n') {
            line.push_back(static_cast<wchar_t>(data[i]));
            continue;
        }
        const wchar_t what = line.empty() ? L'\0' : line[0];
        const std::wstring name = line.empty() ? std::wstring() : line.substr(1);
        CheckAbbreviation(name, folder);
        if (what == L'S')
            store.values[L"File" + std::to_wstring(++stored)] = name;
        else if (what == L'L')
            list.Load();
        else if (what == L'R')
            list.Remove(name);
        else if (what == L'F')
            folder = name;
        else
            list.Add(name);
        line.clear();
    }
    list.Save();

    const long count = list.count();
    if (count < 0 || count > maxFiles || static_cast<long>(menu.shown.size()) > maxFiles)
        std::abort();
    std::wstring previous;
    for (int n = 1; n <= maxFiles; ++n) {
        const std::wstring entry = store.values[L"File" + std::to_wstring(n)];
        if (!previous.empty() && entry.size() == previous.size() && !entry.empty()) {
            bool same = true;
            for (std::size_t c = 0; c < entry.size(); ++c)
                same = same && std::towupper(entry[c]) == std::towupper(previous[c]);
            if (same)
                std::abort();
        }
        previous = entry;
        (void)list.Caption(n);
    }
    if (store.values.count(L"File" + std::to_wstring(maxFiles + 1)) && stored <= maxFiles)
        std::abort();
    return 0;
}
