/*
 * Replaces variable paths in braces with text obtained from the caller's lookup. One function
 * makes a single replacement and leaves the inserted value alone; the other rescans its own result
 * until no complete placeholder remains, and throws PlaceholderLoop once its limit is reached.
 */
#include "WizardPlaceholders.h"

namespace velkast::codegen {
namespace {

// The what() text of a runtime_error is narrow, so characters outside printable ASCII become "?";
// Message() keeps the wide original.
std::string NarrowForWhat(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    return "Placeholder loop in " + narrow;
}

} // namespace

PlaceholderLoop::PlaceholderLoop(std::wstring text) : std::runtime_error(NarrowForWhat(text)), text_(std::move(text)) {}

std::wstring PlaceholderLoop::Message() const
{
    return L"Placeholder loop in " + text_;
}

std::wstring ExpandDefaultPlaceholder(std::wstring_view text, const VariableLookup& lookup)
{
    std::size_t open = text.find(L'{');
    if (open == std::wstring_view::npos)
        return std::wstring(text);
    std::size_t close = text.find(L'}', open + 1);
    if (close == std::wstring_view::npos)
        return std::wstring(text);
    std::wstring result(text.substr(0, open));
    // The value is appended and not searched again, so braces inside it stay in the result.
    result += lookup(text.substr(open + 1, close - open - 1));
    result += text.substr(close + 1);
    return result;
}

std::wstring ExpandPlaceholders(std::wstring_view text, const VariableLookup& lookup)
{
    std::wstring result(text);
    for (int replacements = 0;; ++replacements) {
        std::size_t open = result.find(L'{');
        if (open == std::wstring::npos)
            return result;
        std::size_t close = result.find(L'}', open + 1);
        if (close == std::wstring::npos)
            return result;
        // Tested only after another complete placeholder is found, so a text needing exactly 1000
        // replacements still succeeds. The exception carries the original text, not the partly
        // expanded one.
        if (replacements == kMaxPlaceholderReplacements)
            throw PlaceholderLoop(std::wstring(text));
        // The path is a view into result, so the lookup must finish before replace changes that
        // buffer. With A holding "{B}" and B holding "x", "{A}" becomes "{B}", then "x".
        std::wstring value = lookup(std::wstring_view(result).substr(open + 1, close - open - 1));
        result.replace(open, close - open + 1, value);
    }
}

} // namespace velkast::codegen
