// The byte search in both modes against a plain scan, on random texts and
// patterns over a small alphabet (so that matches and near-matches are common).
#include "HeapText.h"
#include "scanrep/core/TextSearch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace scanrep {
namespace {

// Letters in both cases, bytes from 0x80 up, a zero byte and a blank.
constexpr char alphabet[] = {'a', 'b', 'A', 'B', '\xE9', '\xC9', '\x80', '\0', ' '};

std::int32_t NaiveFind(std::string_view text, std::string_view pattern, std::int32_t start,
                       bool foldCase)
{
    const auto n = static_cast<std::int32_t>(text.size());
    const auto m = static_cast<std::int32_t>(pattern.size());
    if (n == 0 || start < 0)
        return -1;
    if (m == 0)
        return start >= 1 && start <= n ? start : -1;
    auto same = [&](char x, char y) {
        if (!foldCase)
            return x == y;
        return FoldCase(static_cast<unsigned char>(x)) == FoldCase(static_cast<unsigned char>(y));
    };
    for (std::int32_t at = start; at + m <= n; ++at) {
        std::int32_t k = 0;
        while (k < m && same(text[at + k], pattern[k]))
            ++k;
        if (k == m)
            return at;
    }
    return -1;
}

class RandomTexts {
public:
    std::string Text(std::size_t maxLength)
    {
        std::string text(Below(maxLength + 1), ' ');
        for (char& c : text)
            c = alphabet[Below(sizeof alphabet)];
        return text;
    }

    // Half of the patterns are cut from the text, so that most of those match.
    std::string Pattern(const std::string& text)
    {
        if (text.empty() || Below(2) == 0)
            return Text(5);
        const std::size_t from = Below(text.size());
        return text.substr(from, Below(6));
    }

    std::int32_t Start(std::size_t textLength)
    {
        return static_cast<std::int32_t>(Below(textLength + 7)) - 3;
    }

private:
    std::size_t Below(std::size_t bound)
    {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(engine_);
    }

    std::mt19937 engine_{20240229};
};

TEST(TextSearchProperty, BothModesAgreeWithAPlainScan)
{
    RandomTexts random;
    SkipTable foldTable{};
    for (int i = 0; i < 4000; ++i) {
        const std::string textBytes = random.Text(40);
        const test::HeapText text(textBytes);
        const std::string pattern = random.Pattern(textBytes);
        const std::int32_t start = random.Start(textBytes.size());

        ASSERT_EQ(FindBytes(text.view(), pattern, start), NaiveFind(textBytes, pattern, start, false))
            << "case " << i << " start " << start;
        ASSERT_EQ(FindFolded(text.view(), FoldCase(pattern), start, foldTable),
                  NaiveFind(textBytes, pattern, start, true))
            << "case " << i << " start " << start;
    }
}

} // namespace
} // namespace scanrep
