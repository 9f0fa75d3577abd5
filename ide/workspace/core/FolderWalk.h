// The folder walk of find in files: breadth-first from the Where folder, in
// the order the file system lists entries and folders are found, over a
// folder lister that the Windows side answers from the file system and tests
// answer from a table.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velkast::workspace {

// What tells two names of one folder apart: its volume and file index.
struct FolderIdentity {
    std::uint32_t volume = 0;
    std::uint64_t fileIndex = 0;
    auto operator<=>(const FolderIdentity&) const = default;
};

struct FolderEntry {
    std::wstring name;
    bool isFolder = false;
    bool isReparsePoint = false;  // a link or junction
    // A folder's identity, when the listing tells it (saving the walk from
    // asking for it).
    std::optional<FolderIdentity> identity;
};

class FolderLister {
public:
    virtual ~FolderLister() = default;
    // The entries of a folder (ending in "\"), "." and ".." included, in the
    // file system's order; nothing when it cannot be listed.
    virtual std::vector<FolderEntry> List(const std::wstring& folder) = 0;
    // The folder's identity, when the file system tells it; asked for a
    // folder whose listed entry did not tell it.
    virtual std::optional<FolderIdentity> Identity(const std::wstring& folder) = 0;
};

struct PendingFolder {
    std::wstring Folder;  // ends in "\"
    bool Done = false;
};

// What the walk does with what it finds.
struct WalkActions {
    std::function<void(const std::wstring& file)> searchFile;
    // Asked after each folder: whether the hit limit is passed (stop).
    std::function<bool()> limitPassed;
    // After each folder entry: lets pending window messages run.
    std::function<void()> afterEntry;
};

class FolderWalk {
public:
    FolderWalk(FolderLister& lister, std::vector<std::wstring> ExtensionPatterns, bool subfolders);

    // Searches where (a trailing "\" is added when missing) and, when wanted,
    // its subfolders. Folders are never searched as files; a link or junction
    // is not entered and a folder already queued under another name (through a
    // link the file system does not report as one) is not queued again, so
    // the walk always ends.
    void Run(const std::wstring& where, const WalkActions& actions);

    const std::vector<PendingFolder>& PendingFolders() const { return PendingFolders_; }

private:
    void SearchFolder(const std::wstring& dir, const WalkActions& actions);
    void Queue(const std::wstring& folder, std::optional<FolderIdentity> identity);

    FolderLister& lister_;
    std::vector<std::wstring> ExtensionPatterns_;
    bool subfolders_;
    std::vector<PendingFolder> PendingFolders_;
    std::set<FolderIdentity> queued_;
};

// A folder path with its trailing backslash.
std::wstring WithBackslash(std::wstring folder);

}
