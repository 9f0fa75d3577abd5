// LineRecord: one line of the editor's text with its colour runs, its
// block-comment status and its bookmark.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velkast::hilitor {

using Colour = std::uint32_t;  // 0x00BBGGRR

// A coloured stretch of a line: start is a 0-based character index.
struct ColourRun {
    std::int32_t start = -1;
    std::int32_t length = 0;
    Colour colour = 0;
};

// Block-comment status of a line, as left by the line scan.
enum LineStatus : std::int32_t {
    kStatusPlain = 0,
    kStatusOpensBlock = 1,
    kStatusClosesBlock = 2,
    kStatusInsideBlock = 4,
    kStatusClosesAndOpens = 8,
};

inline constexpr int kMaxRuns = 32;
inline constexpr Colour kDefaultCommentColour = 0x008000;

struct LineRecord {
    std::int32_t status = kStatusPlain;
    std::int32_t length = 0;
    std::array<ColourRun, kMaxRuns> runs{};
    int runCount = 0;
    Colour commentColour = kDefaultCommentColour;
    bool bookmark = false;
    bool needsScan = false;
    std::string text;

    // Stores a new text: the old runs no longer apply and the line must be
    // scanned again.
    void SetText(std::string newText)
    {
        text = std::move(newText);
        length = static_cast<std::int32_t>(text.size());
        ClearRuns();
        needsScan = true;
    }

    // Makes the record an empty plain line again, as a new one is; the
    // runs past the first are left, as no run count reaches them.
    void Reset()
    {
        status = kStatusPlain;
        length = 0;
        ClearRuns();
        commentColour = kDefaultCommentColour;
        bookmark = false;
        needsScan = false;
        text.clear();
    }

    void ClearRuns()
    {
        runCount = 0;
        runs[0] = ColourRun{};
    }
};

}  // namespace velkast::hilitor
