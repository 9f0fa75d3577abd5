// The rules of a find-in-files search around the walk: the limit of hits, the
// first and last rows of the find pane, which project files are searched, and
// what the dialog proposes when it opens.
#pragma once

#include <string>

namespace velkast::workspace {

// A search stops after the first file (project) or folder that takes the
// number of hits past this.
inline constexpr long kHitLimit = 100;

inline constexpr wchar_t kSearchFinished[] = L"Search finished";
inline constexpr wchar_t kSearchAborted[] = L"More than 100 instances found; search aborted";

bool LimitPassed(long HitCount);
// "Search for '" + the text + "'".
std::wstring SearchStartMessage(const std::wstring& SearchText);
std::wstring SearchEndMessage(long HitCount);

// Project mode searches implementation (1) and definition (2) files only.
bool IsSearchedProjectFile(long FileType);

// The Where proposal: the project's folder, else the current folder, else
// "C:\", ending in a backslash.
std::wstring ProposedWhere(const std::wstring& projectFolder, const std::wstring& currentFolder);

// A code window's selection as the find text: CR, LF and tabs removed.
std::wstring FindTextFromSelection(std::wstring selection);

}
