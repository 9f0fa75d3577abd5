/*
 * Turns stored option text into switches and whole numbers. Each reader goes through NumberOf,
 * which trims the text and checks its whole shape before wcstod converts it, so "1x" is no number
 * instead of 1. The readers part ways on other text: NumericSwitch answers false, BooleanSwitch
 * tries its two words, and WholeNumber raises the error at once.
 */
#include "SettingValues.h"

#include "RuntimeError.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>

namespace tracewin {

namespace {

std::wstring Trimmed(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Whether the text is a decimal number: a sign, digits with at most one
// point, an exponent.
bool IsDecimalNumber(const std::wstring& number)
{
    size_t at = 0;
    if (at < number.size() && (number[at] == L'+' || number[at] == L'-'))
        ++at;
    bool digits = false, point = false;
    for (; at < number.size() && (IsDigit(number[at]) || (number[at] == L'.' && !point)); ++at) {
        digits = digits || IsDigit(number[at]);
        point = point || number[at] == L'.';
    }
    // Text such as "", "." or "e1" stops here, as it has no digit before the exponent.
    if (!digits)
        return false;
    if (at < number.size() && (number[at] == L'e' || number[at] == L'E')) {
        ++at;
        if (at < number.size() && (number[at] == L'+' || number[at] == L'-'))
            ++at;
        const size_t exponentStart = at;
        while (at < number.size() && IsDigit(number[at]))
            ++at;
        if (at == exponentStart)
            return false;
    }
    return at == number.size();
}

// The value of the text, blanks round it aside, when it is a number.
std::optional<double> NumberOf(const std::wstring& text)
{
    const std::wstring number = Trimmed(text);
    if (!IsDecimalNumber(number))
        return std::nullopt;
    return std::wcstod(number.c_str(), nullptr);
}

[[noreturn]] void TypeMismatch()
{
    throw velkast::errors::RuntimeError(13, "Type mismatch");
}

bool EqualsIgnoringCase(const std::wstring& text, const wchar_t* word)
{
    // Only the text is lowered, so word must be given in lower case. The final length check
    // refuses "trues".
    size_t at = 0;
    for (; word[at]; ++at) {
        if (at >= text.size() || std::towlower(static_cast<wint_t>(text[at])) != static_cast<wint_t>(word[at]))
            return false;
    }
    return at == text.size();
}

} // namespace

bool NumericSwitch(const std::wstring& text)
{
    const std::optional<double> number = NumberOf(text);
    return number && *number != 0;
}

bool BooleanSwitch(const std::wstring& text)
{
    if (const std::optional<double> number = NumberOf(text))
        return *number != 0;
    const std::wstring word = Trimmed(text);
    if (EqualsIgnoringCase(word, L"true"))
        return true;
    if (EqualsIgnoringCase(word, L"false"))
        return false;
    TypeMismatch();
}

long WholeNumber(const std::wstring& text)
{
    const std::optional<double> number = NumberOf(text);
    // The range is checked before lround, whose result is unspecified when it does not fit a long.
    // "1e40" is a valid number but stops here, and so does -2147483648, since the limit is the
    // same on both sides.
    if (!number || !std::isfinite(*number) || std::fabs(*number) > 2147483647.0)
        TypeMismatch();
    return std::lround(*number);
}

} // namespace tracewin
