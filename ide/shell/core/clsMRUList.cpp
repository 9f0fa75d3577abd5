// The recent-projects list: entries, store, menu and abbreviated names.
#include "clsMRUList.h"

#include "HistoryList.h"

#include <algorithm>

namespace velkast::shell {

namespace {

// Drops every character of code 32 or below from both ends.
std::wstring TrimControls(const std::wstring& text)
{
    const auto visible = [](wchar_t c) { return c > 32; };
    const auto first = std::find_if(text.begin(), text.end(), visible);
    const auto last = std::find_if(text.rbegin(), text.rend(), visible).base();
    // In a text with nothing visible, first is the end and last the beginning; the comparison
    // keeps that reversed range from the constructor.
    return first < last ? std::wstring(first, last) : std::wstring();
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return HistoryTwin({a}, b) == 0;
}

// Names with fewer characters than this show whole; one of exactly 20 can already be shortened.
constexpr size_t kShortName = 20;

}

// The store is held by reference and must outlive the list. The folder function is called anew for
// each menu build and non-empty caption, so a change of folder takes effect there.
clsMRUList::clsMRUList(MRUStore& store, std::function<std::wstring()> currentFolder)
    : store_(store), currentFolder_(std::move(currentFolder))
{
}

// Sets the list's size and empties it without touching the store or the menu, so Load has to
// follow to bring the stored names in. A negative MaxFiles counts as 0, and Add then does nothing.
// The menu is not owned and must stay alive while the list uses it.
void clsMRUList::Init(short MaxFiles, MRUMenu* fForm)
{
    owner_ = fForm;
    entries_.assign(static_cast<size_t>(std::max<short>(MaxFiles, 0)), std::wstring());
}

void clsMRUList::Load()
{
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i] = TrimControls(store_.GetSetting(Section, L"File" + std::to_wstring(i + 1)));
    MakeMenu();
}

void clsMRUList::Save()
{
    // Only the second of two equal neighbours goes; the gap it leaves stays.
    for (size_t i = 0; i + 1 < entries_.size(); ++i) {
        // An emptied entry is skipped as the upper neighbour: "A", "a", "A" becomes "A", "", "A",
        // and the last one stays.
        if (!entries_[i].empty() && SameIgnoringCase(entries_[i], entries_[i + 1]))
            entries_[i + 1].clear();
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        store_.SaveSetting(Section, L"File" + std::to_wstring(i + 1), entries_[i]);
}

void clsMRUList::Add(const std::wstring& FileName)
{
    if (entries_.empty())
        return;
    const std::wstring name = TrimControls(FileName);
    const long found = HistoryTwin(entries_, name);
    if (found >= 0) {
        // The stored spelling is kept, whatever case the caller used.
        std::rotate(entries_.begin(), entries_.begin() + found, entries_.begin() + found + 1);
    } else {
        // Rotating backwards brings the oldest entry to the front, where the new name overwrites
        // it: A, B, C turns into C, A, B and then N, A, B.
        std::rotate(entries_.rbegin(), entries_.rbegin() + 1, entries_.rend());
        entries_.front() = name;
    }
    // Saving comes before the menu is built because it may empty a repeated entry, which the menu
    // must then leave out.
    Save();
    MakeMenu();
}

void clsMRUList::Remove(const std::wstring& FileName)
{
    const long found = HistoryTwin(entries_, FileName);
    if (found < 0)
        return;
    entries_.erase(entries_.begin() + found);
    // The empty entry at the end keeps the size set by Init, so Save also overwrites the last key
    // instead of leaving its old name in the store.
    entries_.emplace_back();
    Save();
    MakeMenu();
}

long clsMRUList::count()
{
    LastCount = static_cast<long>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const std::wstring& entry) { return !entry.empty(); }));
    return LastCount;
}

std::wstring clsMRUList::FileName(long Index) const
{
    // The list may have been made smaller since count was read.
    if (Index < 1 || Index > LastCount || Index > static_cast<long>(entries_.size()))
        return {};
    return entries_[static_cast<size_t>(Index - 1)];
}

std::wstring clsMRUList::Caption(long Index) const
{
    const std::wstring entry = FileName(Index);
    return entry.empty() ? std::wstring() : AbbreviateFile(entry, CurrentFolderWithBackslash());
}

std::wstring clsMRUList::CurrentFolderWithBackslash() const
{
    std::wstring folder = currentFolder_();
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

void clsMRUList::MakeMenu()
{
    const std::wstring currentFolder = CurrentFolderWithBackslash();
    if (!owner_)
        return;
    // The separator starts hidden and each entry shown turns it on again, so an empty list has
    // none.
    owner_->ShowSeparator(false);
    int n = 0;
    for (const std::wstring& entry : entries_) {
        if (entry.empty())
            continue;
        // n counts the entries shown, not their places in the list, so a gap does not interrupt
        // the numbering: "A", "", "B" appear as 1 and 2.
        owner_->ShowEntry(n, L"&" + std::to_wstring(n + 1) + L" " + AbbreviateFile(entry, currentFolder), entry);
        owner_->ShowSeparator(true);
        ++n;
    }
    // The bound is inclusive: with four entries, element 4 is hidden even when the list is full,
    // so the menu has to accept an index equal to the list's size.
    for (int hidden = n; hidden <= static_cast<int>(entries_.size()); ++hidden)
        owner_->HideEntry(hidden);
    owner_->Refresh();
}

std::wstring clsMRUList::AbbreviateFile(const std::wstring& FileName, const std::wstring& szCurDir)
{
    if (FileName.size() < kShortName)
        return FileName;
    const size_t lastBackslash = FileName.rfind(L'\\');
    const size_t folderLength = lastBackslash == std::wstring::npos ? 0 : lastBackslash + 1;
    const std::wstring folder = FileName.substr(0, folderLength);
    const std::wstring name = FileName.substr(folderLength);
    // The folders are compared exactly, letter case included, and both must end in a backslash to
    // be equal.
    if (folder == szCurDir)
        return name;
    // A file in the root of a drive or of a share, or a bare name, has no
    // folder between its head and its name to leave out: it shows whole.
    const std::wstring path = folderLength ? folder.substr(0, folderLength - 1) : std::wstring();
    if (path.size() <= 2 || path.find(L'\\', 2) == std::wstring::npos)
        return FileName;
    std::wstring head = path.substr(0, 2);
    const std::wstring rest = path.substr(2);
    // After a drive such as "C:" the rest starts with a backslash, giving the head "C:\"; for a
    // share the head takes in the server's name, as in "\\srv\".
    if (rest.front() == L'\\')
        head += L'\\';
    else
        head += rest.substr(0, rest.find(L'\\') + 1);
    const std::wstring lastFolder = path.substr(path.rfind(L'\\') + 1);
    // "C:\Work\Sub\Main\app.prj" becomes "C:\...\Main\app.prj". With a single folder nothing is
    // left out, and the result is four characters longer than the full name.
    return head + L"...\\" + lastFolder + L"\\" + name;
}

}
