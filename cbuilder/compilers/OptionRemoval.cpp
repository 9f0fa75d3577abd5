// The option-removal rule of the back-ends.
#include "OptionRemoval.h"

#include "AnsiText.h"
#include "UtilsText.h"

namespace cbuilder {

// Edits switches in command lines for a change of project type. ReplaceTypeSwitches cuts the old
// switches through RemoveTheOption, then appends the new type's. Cutting "/subsystem" from
// "/nologo /subsystem:windows /debug" leaves "/nologo /debug".
void RemoveTheOption(std::string& sz, std::string_view szSearch)
{
    for (std::size_t at = FindIgnoringCase(sz, szSearch); at != std::string::npos;
         at = FindIgnoringCase(sz, szSearch)) {
        std::size_t blank = sz.find(' ', at);
        sz.erase(at, blank == std::string::npos ? std::string::npos : blank - at);
        sz = RemoveString(std::move(sz), "  ");
    }
}

std::string RemoveString(std::string szString, std::string_view szSearch)
{
    // Replacing a blank by a blank, or finding the empty text, would never end.
    if (szSearch.empty() || szSearch == " ")
        return szString;
    // Searches from the start each time, because a replacement can form a new match: three blanks
    // become two, then one.
    for (std::size_t at = szString.find(szSearch); at != std::string::npos; at = szString.find(szSearch))
        szString.replace(at, szSearch.size(), " ");
    return szString;
}

std::string ReplaceTypeSwitches(std::string line, std::initializer_list<std::string_view> removed,
                                const std::string& newProjectType, const TypeSwitches& appended)
{
    for (std::string_view option : removed)
        RemoveTheOption(line, option);
    // The appended switches can bring their own leading blank.
    line = TrimBlanks(line);
    if (newProjectType == "EXE")
        line += appended.exe;
    else if (newProjectType == "DLL")
        line += appended.dll;
    else if (newProjectType == "CON")
        line += appended.con;
    return line;
}

} // namespace cbuilder
