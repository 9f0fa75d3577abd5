// SeparatorTable: which character codes end a word, for the line scan, the
// whole-word search and the word steps of the caret.
#pragma once

#include <array>

namespace velkast::hilitor {

class SeparatorTable {
public:
    SeparatorTable();

    // Line scan and whole-word matching: codes below 32 count as a space and
    // codes above 128 as code 128, which ends words.
    bool IsScanSeparator(unsigned char c) const;
    // Word steps and word selection: codes above 128 belong to words.
    bool IsWordStepSeparator(unsigned char c) const;

private:
    std::array<bool, 129> separator_{};
};

}  // namespace velkast::hilitor
