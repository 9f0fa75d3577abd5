// Which names a makefile can carry.
#include "MakefileNames.h"

namespace cbuilder {

namespace {

// Decides character by character whether a name can stand in a makefile, and words the message
// that refuses it. Both public checks stop at the first bad character and pass it to Refusal, so
// the user sees one cause at a time; an empty name passes.
std::string Describe(char c)
{
    const unsigned char code = static_cast<unsigned char>(c);
    if (c == ' ')
        return "a blank";
    if (c == '\t')
        return "a TAB";
    if (code < 32 || code == 127)
        return "the control character " + std::to_string(code);
    return std::string("the character ") + c;
}

std::string Refusal(std::string_view name, char c)
{
    return "The name " + std::string(name) + " holds " + Describe(c) +
           ", which a makefile can not carry.\r\nMakefile not created!";
}

// Two marks depend on their place. A leading "-" would read as a switch, and a colon counts only
// as a drive's: "C:\src" passes, "a:b" does not. Bytes from 0x80 up pass.
bool CarriedInFileName(std::string_view name, std::size_t at)
{
    const unsigned char c = static_cast<unsigned char>(name[at]);
    if (c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    switch (c) {
    case '_': case '.': case '+': case '@': case '\\': case '/':
        return true;
    case '-':
        return at != 0;
    case ':':
        return at == 1 && name.size() > 2 && (name[2] == '\\' || name[2] == '/');
    default:
        return false;
    }
}

} // namespace

std::optional<std::string> RefusedInFileName(std::string_view name)
{
    for (std::size_t at = 0; at < name.size(); ++at)
        if (!CarriedInFileName(name, at))
            return Refusal(name, name[at]);
    return std::nullopt;
}

std::optional<std::string> RefusedInConfigurationName(std::string_view name)
{
    for (char c : name) {
        const unsigned char code = static_cast<unsigned char>(c);
        // Blanks pass, since the name stands in double quotes.
        if (code < 32 || code == 127 || c == '"' || c == '\'' || c == '`' || c == '$' || c == '#' || c == '\\')
            return Refusal(name, c);
    }
    return std::nullopt;
}

} // namespace cbuilder
