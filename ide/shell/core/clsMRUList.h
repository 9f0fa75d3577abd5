// The recent-projects list: a fixed number of full file names, newest first,
// kept in the settings store after every change and shown as numbered
// entries of its owner's menu. The store, the current folder and the menu
// are handed in, so that the list itself needs no window.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velkast::shell {

// Where the list keeps its entries: one text per section and key, "" for a
// key that is missing.
class MRUStore {
public:
    virtual ~MRUStore() = default;
    virtual std::wstring GetSetting(const std::wstring& section, const std::wstring& key) = 0;
    virtual void SaveSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value) = 0;
};

// The owner form's menu elements that show the list: element n (from 0) and
// the separator below them.
class MRUMenu {
public:
    virtual ~MRUMenu() = default;
    virtual void ShowEntry(int n, const std::wstring& caption, const std::wstring& fullName) = 0;
    virtual void HideEntry(int n) = 0;
    virtual void ShowSeparator(bool visible) = 0;
    // Redraws the decorated menu after a rebuild.
    virtual void Refresh() = 0;
};

class clsMRUList {
public:
    // currentFolder answers the process's current folder.
    clsMRUList(MRUStore& store, std::function<std::wstring()> currentFolder);

    std::wstring Section = L"MRU List";

    // Room for MaxFiles empty entries; fForm shows them (null: no menu).
    void Init(short MaxFiles, MRUMenu* fForm);
    // Reads the entries from the store, then rebuilds the menu.
    void Load();
    // Writes every key of the list, the empty ones too, after emptying an
    // entry that repeats the one above it.
    void Save();
    // Puts the name (trimmed) at the top: an entry equal to it without regard
    // to case moves up with its own letter case, else the oldest drops out.
    void Add(const std::wstring& FileName);
    // Takes the first entry equal to the name without regard to case out;
    // nothing happens, and nothing is written, when there is none.
    void Remove(const std::wstring& FileName);

    // The number of non-empty entries; reading it sets the bound of FileName
    // and Caption.
    long count();
    // Entry Index (from 1); "" outside 1 to the last count read.
    std::wstring FileName(long Index) const;
    // Entry Index abbreviated for the current folder; "" where FileName is.
    std::wstring Caption(long Index) const;

    // How the menu shows a name: whole when short, without its folder when
    // that is the current folder (szCurDir ends in "\"), else the head of
    // the path, "...\", the last folder and the name.
    static std::wstring AbbreviateFile(const std::wstring& FileName, const std::wstring& szCurDir);

private:
    void MakeMenu();
    std::wstring CurrentFolderWithBackslash() const;

    MRUStore& store_;
    std::function<std::wstring()> currentFolder_;
    std::vector<std::wstring> entries_;
    MRUMenu* owner_ = nullptr;
    long LastCount = 0;
};

}
