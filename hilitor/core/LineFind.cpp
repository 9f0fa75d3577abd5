// The first occurrence of a text in a part of a line.
#include "LineFind.h"

#include "SeparatorTable.h"
#include "SyntaxScheme.h"

#include <string>

namespace velkast::hilitor {

// Cuts the part out of the line, lowers both texts when case is ignored, takes the first hit and
// tests its two neighbours for the whole-word rule.
std::optional<int> FindInLineText(std::string_view text, std::size_t from, std::size_t count,
                                  std::string_view findString, bool matchWhole, bool matchCase)
{
    // substr throws when from lies past the end; from equal to the size only gives an empty part,
    // which matches nothing.
    if (findString.empty() || from > text.size())
        return std::nullopt;
    std::string_view part = text.substr(from, count);
    // Declared out here because part and wanted go on pointing into them after the folding block.
    std::string foldedPart, foldedWanted;
    std::string_view wanted = findString;
    if (!matchCase) {
        foldedPart = ToLower(part);
        foldedWanted = ToLower(findString);
        part = foldedPart;
        wanted = foldedWanted;
    }
    const std::size_t found = part.find(wanted);
    if (found == std::string_view::npos)
        return std::nullopt;
    if (matchWhole) {
        static const SeparatorTable separators;
        auto separator = [&](std::size_t k) { return separators.IsScanSeparator(static_cast<unsigned char>(part[k])); };
        const std::size_t after = found + wanted.size();
        if ((found > 0 && !separator(found - 1)) || (after < part.size() && !separator(after)))
            return std::nullopt;
    }
    // The hit counts from the start of the part: from 4 and a hit at 2 give 6.
    return static_cast<int>(from + found);
}

}  // namespace velkast::hilitor
