/*
 * Fills placeholders and rewrites names for three destinations: string literals, comments and form
 * values. Each function returns a new string, and CppLiteralBody relies on OctalEscape to keep raw
 * percent signs out of literals.
 */
#include "GeneratedText.h"

namespace tabulo {

std::wstring ReplacePlaceholder(const std::wstring& text, const std::wstring& placeholder,
                                const std::wstring& replacement)
{
    // An empty placeholder would be found at the same spot forever, since from would never
    // advance.
    if (placeholder.empty())
        return text;
    std::wstring result;
    size_t from = 0;
    for (size_t at = text.find(placeholder); at != std::wstring::npos; at = text.find(placeholder, from)) {
        result.append(text, from, at - from);
        result += replacement;
        from = at + placeholder.size();
    }
    result.append(text, from, std::wstring::npos);
    return result;
}

namespace {

bool IsControl(wchar_t c)
{
    return c < 0x20 || c == 0x7f;
}

std::wstring OctalEscape(wchar_t c)
{
    // A percent sign, 0x25, becomes \045. Three digits are written every time, the most an octal
    // escape takes, so a digit that follows in the name stays separate.
    const unsigned value = unsigned(c) & 0xff;
    std::wstring escape = L"\\";
    escape += wchar_t(L'0' + ((value >> 6) & 7));
    escape += wchar_t(L'0' + ((value >> 3) & 7));
    escape += wchar_t(L'0' + (value & 7));
    return escape;
}

} // namespace

std::wstring CppLiteralBody(const std::wstring& name)
{
    std::wstring body;
    for (wchar_t c : name) {
        switch (c) {
        case L'\\': body += L"\\\\"; break;
        case L'"': body += L"\\\""; break;
        // Escaped so that question marks in a name cannot form a trigraph.
        case L'?': body += L"\\?"; break;
        case L'\n': body += L"\\n"; break;
        case L'\r': body += L"\\r"; break;
        case L'\t': body += L"\\t"; break;
        case L'%': body += OctalEscape(c); break;
        default:
            if (IsControl(c))
                body += OctalEscape(c);
            else
                body += c;
        }
    }
    return body;
}

std::wstring CppLiteral(const std::wstring& name)
{
    return L"\"" + CppLiteralBody(name) + L"\"";
}

std::wstring CommentText(const std::wstring& name)
{
    std::wstring text = name;
    for (wchar_t& c : text)
        if (IsControl(c))
            c = L' ';
    return text;
}

std::wstring FormValueText(const std::wstring& name)
{
    std::wstring text = name;
    for (wchar_t& c : text) {
        // CR and LF are control characters too, so they must be tested before IsControl turns them
        // into blanks.
        if (c == L'\r')
            c = wchar_t(0xFE);
        else if (c == L'\n')
            c = wchar_t(0xFD);
        else if (IsControl(c))
            c = L' ';
    }
    return text;
}

std::wstring Decimal(long value)
{
    return std::to_wstring(value);
}

} // namespace tabulo
