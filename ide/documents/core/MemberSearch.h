// Which class and member of a file hold the caret line: the search behind
// the code window's class and member lists.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velkast::documents {

// A class of the file and the lines of its members, in the member list's order.
struct ClassMembers {
    std::string name;
    std::vector<long> memberLines;
};

struct MemberSearchResult {
    // The class the search ended in (the selected one when none was chosen).
    std::optional<std::size_t> classIndex;
    // The member of that class holding the caret, when the search settled.
    std::optional<std::size_t> memberIndex;
    // False when the search gave up after its bound of rounds; the lists
    // are then left as they are.
    bool settled = true;
};

// Rounds of class changes one search may make.
inline constexpr int kMemberSearchRounds = 100;

// The member on the caret line, else the one with the largest line still
// above it, first in the selected class. When there are several classes (or
// none is selected) another class is chosen when it has a member on the
// caret line or one nearer above it than the best so far, and the search
// starts again from the first class.
MemberSearchResult FindMemberAtCaret(const std::vector<ClassMembers>& classes,
                                     std::optional<std::size_t> selectedClass, long caretLine);

// Counts the caret moves made while the member list is stale (the text
// modified since the list was filled): the list is read again on the first
// of every eight such moves.
class StaleListCounter {
public:
    // True when the file must be read again from the editor now.
    bool ShouldReread(bool textModified, bool listFilledFromModel);

private:
    long count_ = 0;
};

}
