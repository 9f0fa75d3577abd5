// Limit, pane messages, project file kinds and the dialog's proposals.
#include "SearchRules.h"

#include "FolderWalk.h"

#include <algorithm>

namespace velkast::workspace {

// Gives the find pane's texts, the project file filter and the dialog's proposals from their
// arguments alone; the end message uses this same test, so 100 hits still read as finished and 101
// as aborted.
bool LimitPassed(long HitCount)
{
    return HitCount > kHitLimit;
}

std::wstring SearchStartMessage(const std::wstring& SearchText)
{
    return L"Search for '" + SearchText + L"'";
}

std::wstring SearchEndMessage(long HitCount)
{
    return LimitPassed(HitCount) ? kSearchAborted : kSearchFinished;
}

bool IsSearchedProjectFile(long FileType)
{
    return FileType == 1 || FileType == 2;
}

std::wstring ProposedWhere(const std::wstring& projectFolder, const std::wstring& currentFolder)
{
    if (!projectFolder.empty())
        return WithBackslash(projectFolder);
    if (!currentFolder.empty())
        return WithBackslash(currentFolder);
    return L"C:\\";
}

std::wstring FindTextFromSelection(std::wstring selection)
{
    // Nothing replaces a removed line break, so "ab" and "cd" on two lines become "abcd".
    std::erase_if(selection, [](wchar_t c) { return c == L'\r' || c == L'\n' || c == L'\t'; });
    return selection;
}

}
