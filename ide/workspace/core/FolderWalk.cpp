// The breadth-first folder walk of find in files.
#include "FolderWalk.h"

#include "ExtensionPatterns.h"

namespace velkast::workspace {

std::wstring WithBackslash(std::wstring folder)
{
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

FolderWalk::FolderWalk(FolderLister& lister, std::vector<std::wstring> ExtensionPatterns, bool subfolders)
    : lister_(lister), ExtensionPatterns_(std::move(ExtensionPatterns)), subfolders_(subfolders)
{
}

void FolderWalk::Run(const std::wstring& where, const WalkActions& actions)
{
    PendingFolders_.clear();
    queued_.clear();
    Queue(WithBackslash(where), std::nullopt);
    // Folders are marked done in the order they were queued, so the first
    // one not done is always the next one in the list.
    for (std::size_t next = 0; next < PendingFolders_.size(); ++next) {
        // A copy: queueing subfolders may move the list's records.
        const std::wstring folder = PendingFolders_[next].Folder;
        SearchFolder(folder, actions);
        if (actions.limitPassed())
            return;
        PendingFolders_[next].Done = true;
    }
}

void FolderWalk::SearchFolder(const std::wstring& dir, const WalkActions& actions)
{
    for (const FolderEntry& entry : lister_.List(dir)) {
        if (entry.isFolder) {
            if (subfolders_ && !entry.isReparsePoint && !entry.name.starts_with(L'.'))
                Queue(dir + entry.name + L'\\', entry.identity);
        } else if (NameMatchesPatterns(entry.name, ExtensionPatterns_)) {
            actions.searchFile(dir + entry.name);
        }
        actions.afterEntry();
    }
}

void FolderWalk::Queue(const std::wstring& folder, std::optional<FolderIdentity> identity)
{
    if (!identity)
        identity = lister_.Identity(folder);
    if (identity && !queued_.insert(*identity).second)
        return;
    PendingFolders_.push_back({folder, false});
}

}
