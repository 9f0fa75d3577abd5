// What the "Change GUID" dialog accepts.
#include "GuidAnswer.h"

#include "ComExportNameCheck.h"

namespace cbuilder::comexport {

namespace {

constexpr std::string_view kGuidPattern = "{*,*,*{*,*,*,*,*,*,*,*}*}";

// Whether text matches pattern, in which "*" stands for any run of
// characters (none included) and every other character for itself. A star
// that fails is only ever moved on by one character from the last star's
// place, so the match takes no more than the product of the two lengths.
bool IsLike(std::string_view text, std::string_view pattern)
{
    std::size_t t = 0, p = 0;
    std::size_t starAt = std::string_view::npos, resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            t = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool MatchesGuidPattern(std::string_view text)
{
    return IsLike(text, kGuidPattern);
}

bool IsAcceptedGuidAnswer(std::string_view text)
{
    return MatchesGuidPattern(text) && IsGuidInitializerText(text);
}

} // namespace cbuilder::comexport
