// A text's lines in a file's text, by the editor's loading and find rules.
#include "TextFileSearch.h"

#include "LineFind.h"
#include "LineStore.h"
#include "TextFile.h"

namespace velkast::hilitor {

// Splits the bytes into the editor's lines, expands their TABs and tests each against the find
// string, so a line is listed once however many matches it holds. An empty result means no match,
// none a refused file.
std::optional<std::vector<FoundLine>> FindLinesInFileText(std::string_view bytes, std::string_view findString,
                                                          bool matchWhole, bool matchCase)
{
    const TextFileLines file = SplitFileText(bytes);
    if (StoreLinesFor(file) > LineStore::kMaxLines)
        return std::nullopt;
    std::vector<FoundLine> found;
    std::string expanded;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        // One buffer serves each line in turn, so a hit takes a copy of it.
        ExpandTabsInto(expanded, file.lines[i]);
        if (FindInLineText(expanded, 0, std::string_view::npos, findString, matchWhole, matchCase))
            found.push_back({static_cast<int>(i + 1), expanded});
    }
    return found;
}

}  // namespace velkast::hilitor
