/*
 * Decides whether a text can be a C++ name, with one template for narrow and wide texts. It
 * refuses an empty text or a leading digit, then checks each character while building a narrow
 * copy, and last looks the copy up among the keywords. The copy lets a single table serve both
 * character types.
 */
#include "LegalCppName.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <string>

namespace velkast::codegen {
namespace {

// The keywords and alternative tokens of C++20: none of them names anything.
constexpr std::string_view kKeywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};

// Plain ranges keep the answer independent of the locale, so accented letters are refused.
bool IsNameLetter(unsigned long c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(unsigned long c)
{
    return c >= '0' && c <= '9';
}

template <typename Char>
bool IsLegal(std::basic_string_view<Char> text)
{
    if (text.empty() || IsDigit(static_cast<unsigned long>(text[0])))
        return false;
    std::string ascii;
    for (Char c : text) {
        // Going through the unsigned type first turns the char byte E9 into 233 and not into a
        // sign-extended number.
        auto code = static_cast<unsigned long>(static_cast<std::make_unsigned_t<Char>>(c));
        if (!IsNameLetter(code) && !IsDigit(code))
            return false;
        // Only ASCII gets this far, so the cast loses nothing.
        ascii += static_cast<char>(code);
    }
    // Whole words are compared, case included: "class" is refused, "Class" and "class1" pass.
    return std::find(std::begin(kKeywords), std::end(kKeywords), ascii) == std::end(kKeywords);
}

} // namespace

bool IsLegalCppName(std::string_view text)
{
    return IsLegal(text);
}

bool IsLegalCppName(std::wstring_view text)
{
    return IsLegal(text);
}

} // namespace velkast::codegen
