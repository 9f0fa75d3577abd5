// The parameter tip's text work.
#include "TipLayout.h"

#include "BasicText.h"

#include <cmath>

namespace velkast::workspace {

using namespace text;

// Finds the caret's argument by counting commas, and prepares the tip for drawing: DisplayedTip
// cleans the text, WrapTip breaks it into lines and TipLinesWithBold cuts out one parameter. The
// last two work on a TipState whose lines and nLines are already filled, and bolding reads the
// lines as wrapping left them. Positions from InStr count from 1, with 0 for not found.
long CountParams(const std::wstring& szLine, const std::wstring& sFunc)
{
    const long p = sFunc.empty() ? 1 : InStr(szLine, sFunc);
    if (p == 0)
        return -1;
    const std::wstring call = Mid(szLine, p);
    const size_t open = call.find(L'(');
    if (open == std::wstring::npos)
        return -1;
    long depth = 1, count = 0;
    bool quoted = false;
    for (size_t i = open + 1; i < call.size(); ++i) {
        const wchar_t c = call[i];
        if (c == L'"' || c == L'\'') {
            quoted = !quoted;
        } else if (c == L'\\') {
            // Skips the escaped character, so that \" does not end a literal.
            ++i;
        } else if (!quoted) {
            // In "Foo(a, Bar(b, c), " the comma after b is at depth 2 and does not count, so the
            // result is 2.
            if (c == L',' && depth == 1) {
                ++count;
            } else if (c == L'(') {
                if (depth == -1)
                    break;
                ++depth;
            } else if (c == L')') {
                --depth;
            }
        }
    }
    return quoted ? -1 : count;
}

std::wstring DisplayedTip(const std::wstring& sTip)
{
    std::wstring s = sTip;
    for (wchar_t& c : s)
        if (c == L'\t')
            c = L' ';
    const size_t scope = s.find(L"::");
    return scope == std::wstring::npos ? s : s.substr(scope + 2);
}

namespace {

// Splits line k once when it is too wide and has a comma from a third of its
// length on; false when it stays as it is.
bool SplitLine(TipState& tip, int k, const std::function<long(const std::wstring&)>& widthOf, long maxWidth)
{
    const std::wstring& line = tip.sLines[static_cast<size_t>(k)];
    if (widthOf(line) <= maxWidth || k >= TipState::kMaxLines || tip.nLines >= TipState::kMaxLines)
        return false;
    // A line of 30 characters is searched from position 10, which avoids a very short first part.
    const long from = std::lround(static_cast<double>(line.size()) / 3.0);
    const long comma = InStr(std::max(from, 1L), line, L",");
    if (comma == 0)
        return false;
    // Copied first, because line refers to the slot that the next statement shortens.
    const std::wstring rest = Mid(line, comma + 1);
    tip.sLines[static_cast<size_t>(k)] = Left(line, comma);
    // Runs from the end downwards, so that no line is overwritten before it has moved; the test
    // above left slot nLines + 1 free.
    for (int i = tip.nLines; i > k; --i)
        tip.sLines[static_cast<size_t>(i + 1)] = tip.sLines[static_cast<size_t>(i)];
    tip.sLines[static_cast<size_t>(k + 1)] = rest;
    ++tip.nLines;
    return true;
}

}

void WrapTip(TipState& tip, const std::function<long(const std::wstring&)>& widthOf, long maxWidth)
{
    bool split = true;
    while (split) {
        split = false;
        for (int k = 1; k <= tip.nLines && !split; ++k)
            split = SplitLine(tip, k, widthOf, maxWidth);
    }
}

std::vector<TipLineParts> TipLinesWithBold(const TipState& tip)
{
    std::vector<TipLineParts> lines;
    long l = 0;
    bool boldDone = tip.nParam == 0;
    for (int k = 1; k <= tip.nLines; ++k) {
        const std::wstring s = Trim(tip.sLines[static_cast<size_t>(k)]);
        TipLineParts parts{s, L"", L""};
        if (!boldDone) {
            long c = 0, from = 1;
            while (l < tip.nParam) {
                const long comma = InStr(from, s, L",");
                if (comma == 0)
                    break;
                ++l;
                c = comma;
                from = comma + 1;
            }
            // The last parameter has no comma after it, so its end is taken as the last character
            // but one. For "Foo (int a, int b)" and nParam 2, c is 17, the bold part " int b" and
            // the rest ")". An nParam beyond the last parameter also ends here.
            if (l < tip.nParam && k == tip.nLines) {
                c = static_cast<long>(s.size()) - 1;
                l = tip.nParam;
            }
            if (l >= tip.nParam) {
                boldDone = true;
                if (c > 0) {
                    // Walks back to the comma or parenthesis before the parameter. When c is a
                    // comma, that comma belongs to the bold part.
                    long start = c - 1;
                    while (start > 0 && CharAt(s, start) != L',' && CharAt(s, start) != L'(')
                        --start;
                    parts = {Left(s, start), Mid(s, start + 1, c - start), Mid(s, c + 1)};
                }
            }
        }
        lines.push_back(parts);
    }
    return lines;
}

}
