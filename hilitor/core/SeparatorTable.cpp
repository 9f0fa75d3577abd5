// SeparatorTable: space and punctuation end words; letters, digits, '@' and
// the control codes do not (control codes are looked up as a space).
#include "SeparatorTable.h"

namespace velkast::hilitor {

namespace {

void MarkRange(std::array<bool, 129>& table, int first, int last)
{
    for (int c = first; c <= last; ++c)
        table[c] = true;
}

}  // namespace

SeparatorTable::SeparatorTable()
{
    MarkRange(separator_, 32, 47);
    MarkRange(separator_, 58, 63);
    MarkRange(separator_, 91, 96);
    MarkRange(separator_, 123, 128);
}

bool SeparatorTable::IsScanSeparator(unsigned char c) const
{
    if (c < 32)
        return separator_[32];
    return separator_[c > 128 ? 128 : c];
}

bool SeparatorTable::IsWordStepSeparator(unsigned char c) const
{
    if (c < 32)
        return separator_[32];
    return separator_[c > 128 ? 'A' : c];
}

}  // namespace velkast::hilitor
