// The caret's member among the classes of a file.
#include "MemberSearch.h"

#include <climits>

namespace velkast::documents {

namespace {

// The member on the line, else the one with the largest line below it.
std::optional<std::size_t> BestMember(const ClassMembers& members, long caretLine)
{
    // The lines may come in any sequence, so the whole list is scanned unless a member sits
    // exactly on the caret line.
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < members.memberLines.size(); ++i) {
        const long line = members.memberLines[i];
        if (line == caretLine)
            return i;
        if (line < caretLine && (!best || line > members.memberLines[*best]))
            best = i;
    }
    return best;
}

bool BeatsBest(const ClassMembers& members, long bestLine, long caretLine)
{
    for (long line : members.memberLines) {
        if (line == caretLine || (line > bestLine && line < caretLine))
            return true;
    }
    return false;
}

}

MemberSearchResult FindMemberAtCaret(const std::vector<ClassMembers>& classes,
                                     std::optional<std::size_t> selectedClass, long caretLine)
{
    MemberSearchResult result;
    // An index past the end counts as no selection, so the indexing below stays in range.
    if (selectedClass && *selectedClass >= classes.size())
        selectedClass.reset();
    result.classIndex = selectedClass;
    if (selectedClass)
        result.memberIndex = BestMember(classes[*selectedClass], caretLine);
    if (classes.size() < 2 && selectedClass)
        return result;
    for (int round = 0;; ++round) {
        // LONG_MIN lets any member above the caret win while nothing has been found.
        const long bestLine =
            result.memberIndex ? classes[*result.classIndex].memberLines[*result.memberIndex] : LONG_MIN;
        std::optional<std::size_t> better;
        for (std::size_t c = 0; c < classes.size() && !better; ++c) {
            if (c != result.classIndex && BeatsBest(classes[c], bestLine, caretLine))
                better = c;
        }
        if (!better)
            return result;
        // Two classes that both have a member on the caret line beat each other in turn, so the
        // search needs this bound to end.
        if (round == kMemberSearchRounds) {
            result.memberIndex.reset();
            result.settled = false;
            return result;
        }
        result.classIndex = better;
        result.memberIndex = BestMember(classes[*better], caretLine);
    }
}

bool StaleListCounter::ShouldReread(bool textModified, bool listFilledFromModel)
{
    if (!textModified || listFilledFromModel) {
        count_ = 0;
        return false;
    }
    // Counts 0, 8 and 16 answer true; the reset above makes the first stale move reread at once.
    return count_++ % 8 == 0;
}

}
