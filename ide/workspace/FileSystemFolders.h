// The folder walk's view of the file system: a folder's entries as the file
// system lists them, each subfolder with its volume and file index, and a
// folder's volume and file index.
#pragma once

#include "FolderWalk.h"

namespace velkast::workspace {

class FileSystemFolders : public FolderLister {
public:
    std::vector<FolderEntry> List(const std::wstring& folder) override;
    std::optional<FolderIdentity> Identity(const std::wstring& folder) override;
};

}
