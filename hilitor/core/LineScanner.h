// The line scan: turns one line's text into coloured runs (keywords, strings,
// comments) and tells how the line stands towards block comments.
#pragma once

#include "LineRecord.h"
#include "SyntaxScheme.h"

namespace velkast::hilitor {

enum ScanResult {
    kScanNotScanned = 0,       // nothing changed, or colouring is off
    kScanPlain = 1,            // also a line ending in a single-line comment
    kScanOpensBlock = 2,       // opens a block comment that does not close
    kScanClosesBlock = 3,      // a block comment closes in the line
    kScanClosesAndOpens = 4,   // one closes, then another opens and stays open
};

// Words longer than this are never looked up; no keyword is that long.
inline constexpr std::size_t kMaxWordLength = 1023;

ScanResult ScanLineRecord(LineRecord& line, const SyntaxScheme& scheme, bool matchCase);

}  // namespace velkast::hilitor
