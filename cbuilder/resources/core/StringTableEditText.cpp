// String-table texts between the script's escapes and the edit box.
#include "StringTableEditText.h"

#include "QuotedText.h"

namespace cbuilder::resources {

namespace {

// Converts string-table texts in both directions by successive replacements. ReplaceAll resumes
// its search after each inserted text, so a replacement is never replaced again, and the quotes
// are handled last in either direction.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::string EditTextFromScript(std::string_view scriptText)
{
    std::string text = ReplaceAll(std::string(scriptText), "\\t", "\t");
    // The longer escape goes first; otherwise its "\n" half would be replaced alone and a literal
    // "\r" would stay before the line break.
    text = ReplaceAll(std::move(text), "\\r\\n", "\r\n");
    text = ReplaceAll(std::move(text), "\\n", "\r\n");
    return SingleQuotes(text);
}

std::string ScriptTextFromEdit(std::string_view editText)
{
    std::string text = ReplaceAll(std::string(editText), "\r\n", "\\n");
    text = ReplaceAll(std::move(text), "\t", "\\t");
    return DoubledQuotes(text);
}

} // namespace cbuilder::resources
