// The rows of the output window: the text a printed line becomes, the hit
// rows of find in files, and the reading of a row that names a file and line.
#pragma once

#include <optional>
#include <string>

namespace velkast::shell {

// A printed line as the Build pane shows it: leading control characters
// dropped, and four blanks in their place when the line began with a tab.
std::wstring OutputRowText(const std::wstring& szString);

// A hit of find in files: the path, " line ", the number, " : ", eight more
// blanks, and the line's text unchanged.
std::wstring HitRow(const std::wstring& FileName, long FileLine, const std::wstring& FileLineText);

// A Build row of the shape "Found in * line * :*" (any run for each "*",
// letters compared exactly) gives the text to jump with: the row less its
// leading "Found in ". Any other row gives nothing (it goes to the add-in).
std::optional<std::wstring> FoundInRowTarget(const std::wstring& row);

// The file and line a row names: the file is the text before the first
// "line ", blanks trimmed; the line the number after it (blanks skipped,
// 0 when there is none). Nothing when the row holds no "line ".
struct JumpTarget {
    std::wstring file;
    long line = 0;
    bool operator==(const JumpTarget&) const = default;
};
std::optional<JumpTarget> ReadJumpTarget(const std::wstring& szLine);

}
