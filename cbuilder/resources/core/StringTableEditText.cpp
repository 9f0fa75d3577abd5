// String-table texts between the script's escapes and the edit box.
#include "StringTableEditText.h"

namespace cbuilder::resources {

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Whether the quote at `at` is escaped: an odd number of backslashes stands
// right before it.
bool EscapedByBackslash(std::string_view text, std::size_t at)
{
    std::size_t backslashes = 0;
    while (backslashes < at && text[at - 1 - backslashes] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

} // namespace

std::string EditTextFromScript(std::string_view scriptText)
{
    std::string text = ReplaceAll(std::string(scriptText), "\\t", "\t");
    text = ReplaceAll(std::move(text), "\\r\\n", "\r\n");
    text = ReplaceAll(std::move(text), "\\n", "\r\n");
    std::string shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        shown += text[at];
        if (text[at] == '"' && at + 1 < text.size() && text[at + 1] == '"' && !EscapedByBackslash(text, at))
            ++at;
    }
    return shown;
}

std::string ScriptTextFromEdit(std::string_view editText)
{
    std::string text = ReplaceAll(std::string(editText), "\r\n", "\\n");
    text = ReplaceAll(std::move(text), "\t", "\\t");
    std::string script;
    for (std::size_t at = 0; at < text.size(); ++at) {
        script += text[at];
        if (text[at] == '"' && !EscapedByBackslash(text, at))
            script += '"';
    }
    return script;
}

} // namespace cbuilder::resources
