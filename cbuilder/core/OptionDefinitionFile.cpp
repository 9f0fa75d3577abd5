/*
 * Builds the categories of options from a definition file, reading each value through the profile
 * functions of OperatingSystem. PrepareStructures first counts the section headings in the raw
 * file and uses that count as the upper limit for the options, and ReadOption does the same for
 * the choices of a drop-down. DefinitionReader carries the file name through all the readers and
 * supplies the defaults for keys that are absent. An empty text ends a list: an empty switch ends
 * the switches, an empty group ends the options.
 */
#include "OptionDefinitionFile.h"

#include "OperatingSystem.h"
#include "UtilsText.h"

#include <algorithm>

namespace cbuilder {
namespace {

// Values are read through a buffer of this size, so 254 characters are kept.
constexpr std::uint32_t valueBufferSize = 255;
constexpr int maximumSwitches = 20;

// Keeps references to the system and the file name, not copies, so both must outlive the reader.
class DefinitionReader {
public:
    DefinitionReader(OperatingSystem& os, const std::string& file) : os_(os), file_(file) {}

    std::string Text(const std::string& section, const std::string& key)
    {
        return os_.ProfileString(file_, section, key, "", valueBufferSize);
    }
    int Number(const std::string& section, const std::string& key, int defaultValue)
    {
        return os_.ProfileInt(file_, section, key, defaultValue);
    }
    // "Switch", then "AlternativeSwitch2" to "AlternativeSwitch20", up to
    // the first empty one.
    std::vector<std::string> Switches(const std::string& section)
    {
        std::vector<std::string> switches;
        for (int number = 1; number <= maximumSwitches; ++number) {
            // The first switch has a key without a number and the next is "AlternativeSwitch2".
            // Because an empty value ends the loop, "AlternativeSwitch3" is not read when number 2
            // is absent.
            std::string key = number == 1 ? "Switch" : "AlternativeSwitch" + std::to_string(number);
            std::string value = Text(section, key);
            if (value.empty())
                break;
            switches.push_back(std::move(value));
        }
        return switches;
    }

private:
    OperatingSystem& os_;
    const std::string& file_;
};

// The number of lines of the file that open a section.
int SectionCount(OperatingSystem& os, const std::string& file)
{
    const std::optional<std::string> content = os.ReadFile(file);
    // A count of 0 cuts every number read from the file to 0 or less, so PrepareStructures returns
    // no categories.
    if (!content)
        return 0;
    int count = 0;
    std::size_t lineStart = 0;
    while (lineStart < content->size()) {
        std::size_t lineEnd = content->find_first_of("\r\n", lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = content->size();
        const std::string line = TrimBlanks(std::string_view(*content).substr(lineStart, lineEnd - lineStart));
        if (!line.empty() && line.front() == '[')
            ++count;
        // Only one line-end character is skipped. With "\r\n" the next round starts on the "\n"
        // and sees an empty line, which is not counted.
        lineStart = lineEnd + 1;
    }
    return count;
}

OptionChoice ReadChoice(DefinitionReader& reader, const std::string& section)
{
    OptionChoice choice;
    choice.display = reader.Text(section, "Display");
    choice.switches = reader.Switches(section);
    choice.caseSensitive = reader.Number(section, "CaseSensitive", 0) != 0;
    choice.isDefault = reader.Number(section, "Default", 0) != 0;
    return choice;
}

OptionEntry ReadOption(DefinitionReader& reader, const std::string& section, int sectionCount)
{
    OptionEntry option;
    option.display = reader.Text(section, "Display");
    option.type = OptionTypeOfText(reader.Text(section, "Type"));
    option.hasQuotes = reader.Number(section, "HasQuotes", 0) != 0;
    // An option is case-sensitive unless the file says otherwise, while a choice in ReadChoice is
    // not.
    option.caseSensitive = reader.Number(section, "CaseSensitive", 1) != 0;
    if (option.type == OptionTypeOptionList) {
        // The choices of section "C3" are read from "C3-1", "C3-2" and so on. A drop-down has no
        // switches of its own, they belong to its choices.
        const int choiceCount = std::min(reader.Number(section, "NumberOfOptions", 0), sectionCount);
        for (int number = 1; number <= choiceCount; ++number)
            option.choices.push_back(ReadChoice(reader, section + "-" + std::to_string(number)));
    } else {
        option.switches = reader.Switches(section);
        option.antiSwitch = reader.Text(section, "AntiSwitch");
    }
    return option;
}

} // namespace

OptionType OptionTypeOfText(const std::string& typeText)
{
    // The order must follow the OptionType numbers, since the type is the index plus one:
    // "StringSymbol" at index 3 becomes 4, OptionTypeStringSymbol.
    static const char* const texts[] = {"Checkbox",   "OptionList",      "ListOfSymbols",   "StringSymbol",
                                        "ListOfPaths", "AdditionalInput", "WordsUntilSwitch"};
    for (int index = 0; index < 7; ++index) {
        if (typeText == texts[index])
            return static_cast<OptionType>(index + 1);
    }
    return OptionTypeUnknown;
}

std::vector<OptionCategory> PrepareStructures(OperatingSystem& os, const std::string& defFile,
                                              const std::string& headerSection, const std::string& prefix)
{
    DefinitionReader reader(os, defFile);
    const int sectionCount = SectionCount(os, defFile);
    // A count of 5000 in a file with 40 sections is cut to 40. A negative count passes through and
    // the loop does not run.
    const int optionCount = std::min(reader.Number(headerSection, "NumberOfDefinedOptions", 0), sectionCount);
    std::vector<OptionCategory> categories;
    for (int number = 1; number <= optionCount; ++number) {
        const std::string section = prefix + std::to_string(number);
        std::string group = reader.Text(section, "Group");
        // An option without a group ends the reading, even when the header count promises more.
        if (group.empty())
            break;
        // Only the last category is compared: a group name that comes back
        // after another group starts a category of its own.
        if (categories.empty() || categories.back().name != group)
            categories.push_back(OptionCategory{std::move(group), {}, -1});
        // The last category is either the one just added or the one this option's group continues,
        // so file order is kept in both lists.
        categories.back().options.push_back(ReadOption(reader, section, sectionCount));
    }
    return categories;
}

} // namespace cbuilder
